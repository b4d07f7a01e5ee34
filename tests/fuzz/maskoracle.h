// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// The mask rules as the masked control promises them, written out plainly and apart from the
// engine: the grammar, laying values in, the position searches, editing one character at a time
// and the date and time checks, each step as the rule states it, with no regard for speed. The
// mask fuzzer holds the engine against it. Where the engine mends a rule (deciding a typed key
// before anything is deleted, emptying instead of closing a gap that would drop characters),
// this model has the mend as well, said where it is.

#ifndef RADIXMORPH_MASKORACLE_H
#define RADIXMORPH_MASKORACLE_H

#include <string>
#include <vector>

class MaskOracle
{
public:
    struct Typed
    {
        long from, to;
        size_t taken;
        bool refused;
    };

    void Parse(const std::u32string& mask);
    // Takes content and a validation's result from elsewhere: after validating a mask whose
    // date fields the rules leave open.
    void Adopt(const std::u32string& plain, bool valid);

    long Count() const { return static_cast<long>(m_cells.size()); }
    std::u32string Display() const;
    std::u32string Plain() const;
    bool Dirty() const { return m_dirty; }
    bool Valid() const { return m_valid; }
    // How often the content was laid anew (what the engine tells its listener), and how often
    // a validation tidied the fields.
    int laid = 0;
    int tidied = 0;
    // Whether every date and time field is one run of the width the rules give it (two, or two
    // to four for a year); how other masks validate is left open.
    bool DateFieldsWellFormed() const;

    bool Editable(long pos) const;
    long NextEditable(long pos) const;
    long PrevEditable(long pos) const;
    long LastEditableBefore(long pos) const;
    bool HasEditableIn(long from, long to) const;
    bool Empty() const;

    std::u32string StripLiterals(const std::u32string& value) const;
    bool LayValue(const std::u32string& value);
    bool SetPlaceholder(int ch);
    long SetCharAt(long pos, int ch);
    int DeleteRange(long from, long to);
    long InsertCharAt(long pos, int ch);
    long DeleteForward(long from, long to);
    long DeleteBackward(long from, long to);
    bool AcceptsTyping(long from, long to, int ch, bool insert) const;
    Typed TypeText(long from, long to, const std::u32string& text, bool insert);
    Typed MoveText(long from, long to, long at, const std::u32string& text, bool insert);
    bool Validate(int currentYear);

private:
    struct Cell
    {
        // For an editable cell the mask character that made it ('#', 'X', 'A', '?', '>', '<',
        // '&', or 'd', 'm', 'y', 'h', 'n', 's' for a date or time digit); 0 for a fixed one.
        int kind = 0;
        int ch = 0;
    };

    static bool Takes(int kind, int ch);
    static int Cased(int kind, int ch);
    bool IsEmpty(const Cell& cell) const { return cell.kind != 0 && cell.ch == m_placeholder; }
    void Changed();
    // Lays the value without telling anybody; false when a character was dropped.
    bool Fill(const std::u32string& value);
    bool TypeOne(long* from, long* to, int ch, bool insert);

    std::vector<Cell> m_cells;
    int m_placeholder = '_';
    bool m_dirty = true;
    bool m_valid = false;
    bool m_closedGap = false;
};

#endif // RADIXMORPH_MASKORACLE_H
