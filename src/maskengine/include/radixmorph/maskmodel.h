///////////////////////////////////////////////////////////////////////////////
// Name:        maskmodel.h
// Purpose:     The window-free part of the masked text control: the parsed mask and its
//              content, edited and validated.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_MASKMODEL_H
#define RADIXMORPH_MASKMODEL_H

#include "maskdata.h"

#include <wx/string.h>

#include <vector>

/// Told about the two moments at which the content is written back as a whole, so that a
/// control can rewrite its text there, in the same order as the model changes. The model is
/// always whole when it tells: an operation that makes several changes tells once, at its end,
/// and never from inside a change.
class MaskModelListener
{
public:
    /// After every LayValue (and so after every DeleteRange and InsertCharAt, which lay the
    /// content anew, after typing a text, and after a key's insertion): the caret belongs on the
    /// first editable position.
    virtual void OnMaskValueLaid() = 0;
    /// After a validation that tidied the fields: the caret stays where it is.
    virtual void OnMaskFieldsTidied() = 0;

protected:
    ~MaskModelListener() = default;
};

/// The elements of a mask (one per displayed character; a position is an element's index and
/// its character's index in the text) and what they hold. The implementation is in three parts:
/// the grammar (maskgrammar.cpp), the content and its editing (maskcontent.cpp) and the date and
/// time validation (maskvalidation.cpp).
///
/// "Notifies" below means the listener hears OnMaskValueLaid; nothing else notifies but Validate.
/// Every operation that can change the content marks it for the next validation.
///
/// What holds whenever the listener hears from the model, and is checked then: each editable
/// element holds the placeholder or a character it accepts, in the form it stores it in (upper
/// case for a hexadecimal digit); the display text has a character for every element but one
/// that shows nothing, and the plain value one for every editable element.
class MaskModel
{
public:
    /// What typing a text did: the selection afterwards (from = to for a caret), how many of
    /// the characters were taken, and whether any was refused.
    struct TypingOutcome
    {
        long from = 0;
        long to = 0;
        size_t taken = 0;
        bool refused = false;
    };

    /// One text turned into another, as the characters a user's edit took out of the first
    /// ([removedFrom, removedTo)) and put into the second ([insertedFrom, insertedTo)).
    struct TextEdit
    {
        long removedFrom = 0;
        long removedTo = 0;
        long insertedFrom = 0;
        long insertedTo = 0;
    };

    /// Characters the elements can hold at all: printable ASCII and the rest of Latin-1.
    static bool IsTypeable(int code);

    MaskModel() = default;

    void SetListener(MaskModelListener* listener) { m_listener = listener; }

    /// The grammar (maskgrammar.cpp).

    /// Whether every character of the mask can be shown by an element: elements hold 8-bit
    /// characters, one each, so NUL and characters beyond Latin-1 cannot be.
    static bool IsShowableMask(const wxString& mask);
    /// Replaces the elements by those of the mask, all empty, and returns true; a mask that is not
    /// showable is refused (false, with a debug message) and the elements stay as they were.
    /// Does not notify.
    bool ParseMask(const wxString& mask);

    /// The elements, and the content read from them (maskcontent.cpp).

    bool HasElements() const { return !m_elements.empty(); }
    long GetCount() const { return static_cast<long>(m_elements.size()); }
    const wxMaskData& GetElement(long pos) const { return m_elements[pos]; }
    /// Every element's character in order (the control's text at rest).
    wxString GetDisplayText() const;
    /// The editable characters only, placeholders included.
    wxString GetPlainValue() const;
    int GetPlaceholder() const { return m_placeholder; }
    /// Makes ch the placeholder, and empty positions show it. Returns false, changing nothing,
    /// when ch is not printable ASCII. Does not notify.
    bool SetPlaceholder(int ch);
    /// Whether every editable position is empty (holds the placeholder).
    bool IsMaskEmpty() const;

    /// Position searches; none changes anything.

    /// With no elements true; else whether pos is an editable element.
    bool IsEditablePosition(long pos) const;
    /// The first editable position at or after pos, or the element count if none (a negative pos
    /// counts as 0, one at or beyond the count is returned as it is).
    long NextEditablePosition(long pos) const;
    /// Where the caret goes leftwards from pos: pos itself when editable, else just after the
    /// last editable position before it, else forwards as NextEditablePosition.
    long PrevEditablePosition(long pos) const;
    /// The last editable position before pos, or -1 when there is none.
    long LastEditableBefore(long pos) const;
    /// Whether [from, to) holds an editable position; false for an empty or inverted range and
    /// for one outside the elements.
    bool HasEditableIn(long from, long to) const;

    /// Values and editing.

    /// A value in display form ('0A  FF  00  12') without the runs of fixed characters that stand
    /// exactly at their places; anything else is left in. Changes nothing.
    wxString StripLiterals(const wxString& value) const;
    /// Distributes the value over the editable positions in order, dropping what a position
    /// refuses; the rest become empty. Returns false when a character was dropped. Notifies.
    bool LayValue(const wxString& value);
    /// Stores ch at pos if the element takes it. Returns pos (also for a fixed element, which is
    /// left alone, and for a negative pos, where nothing happens), or -1 when refused or beyond
    /// the elements. Does not notify.
    long SetCharAt(long pos, int ch);
    /// Removes the editable characters of [from, to); the later ones close the gap, or, where
    /// that would drop one (mixed masks), only the deleted positions are emptied. Returns how
    /// many editable positions the range held. Notifies, also when it held none.
    int DeleteRange(long from, long to);
    /// Inserts ch at the first editable position at or after pos, pushing the rest right.
    /// Returns that position, or -1 when there is none or the insertion does not fit; the
    /// insertion is tried on a copy, so a refused one changes nothing and notifies nobody.
    /// Notifies once otherwise.
    long InsertCharAt(long pos, int ch);
    /// What Delete and Backspace do with the selection [from, to) (from = to for a caret): the
    /// selected editable characters go, or else the nearest editable one after the selection
    /// (Delete) or before it (Backspace), found in one search. Returns the editable position the
    /// caret then belongs on (or the end), or -1 when there was nothing to delete; then nothing
    /// changed and nobody is told. Notifies once otherwise.
    long DeleteForward(long from, long to);
    long DeleteBackward(long from, long to);
    /// Whether typing ch would be taken, from an editable position or over a range holding one:
    /// over the range [from, to) when it is not empty (its editable characters removed, then ch
    /// inserted at from), else inserted or overwritten at from. Decided on a copy, so nothing
    /// changes and nobody is told.
    bool AcceptsTyping(long from, long to, int ch, bool insertMode) const;
    /// Types the characters one after another from the selection [from, to), each exactly as a
    /// key would: over the selection, then at the caret that typing leaves, inserting or
    /// overwriting; a character that is not taken is passed over, and typing ends where no
    /// editable position is left. One pass through the mask, however long the text: notifies
    /// once when anything was taken.
    TypingOutcome TypeText(long from, long to, const wxString& text, bool insertMode);
    /// Types one key's character at the selection [from, to) as TypeText does, but tells each of
    /// its steps that lays the content anew as it happens: the removal of a selection, then the
    /// insertion (overwriting in place tells nothing), as a key's display shows them.
    TypingOutcome TypeKey(long from, long to, int code, bool insertMode);
    /// A text dragged within the field: the editable characters of [from, to) go as a deletion
    /// does, and the text is typed where the drop at `at` lands once they have gone (before the
    /// character that was at `at`). All or nothing: when some character would not be taken,
    /// nothing changes and the outcome says so (taken 0, refused). Notifies once otherwise.
    TypingOutcome MoveText(long from, long to, long at, const wxString& text, bool insertMode);

    /// How the display text `before` became `after` as a user made the change: where the
    /// editable characters from one place on moved along by some places, the characters that
    /// came in there and those that went at the end (or, for a deletion, those that went there
    /// and the placeholders that came in at the end), when that is fewer than the characters
    /// that differ; else the characters that differ. Changes nothing.
    TextEdit EditBetween(const wxString& before, const wxString& after) const;

    /// Validation (maskvalidation.cpp).

    /// Checks and tidies the date and time fields, when the content changed since the last
    /// validation (else returns the last result). currentYear completes short years and decides
    /// February where the mask has no year. Tells OnMaskFieldsTidied when it tidied anything.
    bool Validate(int currentYear);

    bool IsDirty() const { return m_dirty; }
    bool IsValid() const { return m_valid; }

private:
    /// Holds the listener back while an operation changes the content, and tells it once the
    /// outermost operation is over, when the content was laid anew.
    class Change
    {
    public:
        explicit Change(MaskModel& model);
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

    private:
        MaskModel& m_model;
    };

    void MarkChanged();
    void MarkLaid();
    void CheckInvariants() const;
    /// DeleteRange's work; tells whether the later characters closed the gap (else the deleted
    /// positions were only emptied).
    int RemoveEditable(long from, long to, bool* closedGap);
    /// The typing of TypeText and TypeKey, which differ only in how often they tell.
    TypingOutcome Type(long from, long to, const wxString& text, bool insertMode);
    /// Positions of the editable elements, in order.
    std::vector<long> EditablePositions() const;
    void AppendElement(MaskElementType type, MaskDateField field, unsigned char ch);
    bool IsEmptyElement(const wxMaskData& element) const;
    /// Deletes a selection that holds editable positions; returns where the caret belongs.
    long DeleteSelection(long from, long to);
    /// Lays the value into the editable ones of these elements; false when a character was
    /// dropped.
    bool FillEditable(std::vector<wxMaskData>& elements, const wxString& value) const;

    std::vector<wxMaskData> m_elements;
    MaskModelListener* m_listener = nullptr;
    unsigned char m_placeholder = '_';
    unsigned char m_decimalSeparator = '.';
    unsigned char m_thousandsSeparator = ',';
    unsigned char m_timeSeparator = ':';
    unsigned char m_dateSeparator = '/';
    bool m_dirty = true;
    bool m_valid = false;
    int m_changeDepth = 0;
    bool m_laid = false;
};

#endif // RADIXMORPH_MASKMODEL_H
