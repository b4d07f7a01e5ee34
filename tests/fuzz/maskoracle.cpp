// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// The mask rules written out plainly; see maskoracle.h.

#include "maskoracle.h"

#include <algorithm>
#include <cstdio>

namespace
{

// Models a mask as a row of cells, each either a literal to show or an editable position that
// takes one kind of character. Parse builds the row. Inserting and deleting then rebuild the plain
// value and lay it back through Fill, which is how characters shift across literals. Changes go
// through Changed, which drops the last verdict, and Validate works out a new one and pads the
// date and time fields. The laid and tidied counters stand for what a listener would be told, so
// compound edits run on a copy or correct the count afterwards.
bool IsDigit(int ch)
{
    return ch >= '0' && ch <= '9';
}

bool IsLetter(int ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

bool IsDateLetter(int ch)
{
    return ch == 'd' || ch == 'm' || ch == 'y' || ch == 'h' || ch == 'n' || ch == 's';
}

// Control codes and 127 are out, and so are 0 and anything above 255.
bool Typeable(int ch)
{
    return (ch >= 32 && ch <= 126) || (ch >= 128 && ch <= 255);
}

} // namespace

// A literal has kind 0 and falls to the default, so it takes nothing. Date and time letters take
// any digit here; their ranges are checked only in Validate.
bool MaskOracle::Takes(int kind, int ch)
{
    switch (kind)
    {
    case '#':
    case 'd':
    case 'm':
    case 'y':
    case 'h':
    case 'n':
    case 's':
        return IsDigit(ch);
    case 'X':
        return IsDigit(ch) || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
    case 'A':
        return IsDigit(ch) || IsLetter(ch);
    case '?':
    case '>':
    case '<':
        return IsLetter(ch);
    case '&':
        return Typeable(ch);
    default:
        return false;
    }
}

// Expects a character that Takes has already accepted: under 'X' an 'a' becomes 'A', under '<' an
// 'A' becomes 'a', and other kinds keep the case as typed.
int MaskOracle::Cased(int kind, int ch)
{
    if ((kind == 'X' || kind == '>') && ch >= 'a' && ch <= 'z')
        return ch - 'a' + 'A';
    if (kind == '<' && ch >= 'A' && ch <= 'Z')
        return ch - 'A' + 'a';
    return ch;
}

void MaskOracle::Parse(const std::u32string& mask)
{
    m_cells.clear();
    bool shownByBackslash = false;
    for (size_t i = 0; i < mask.size(); ++i)
    {
        const int c = static_cast<int>(mask[i]);
        // Remembered for one step only, so that the date letter rule below can tell a shown letter
        // from a field letter. In "\ddd" the first d is a literal and the other two form a pair.
        const bool previousShown = shownByBackslash;
        shownByBackslash = false;
        Cell cell;
        if (c == '\\')
        {
            // A backslash shows the next character; at the very end it shows nothing.
            cell.ch = i + 1 < mask.size() ? static_cast<int>(mask[++i]) : 0;
            shownByBackslash = true;
        }
        else if (c == '#' || c == 'X' || c == 'A' || c == '?' || c == '>' || c == '<' || c == '&')
        {
            cell.kind = c;
        }
        else if (IsDateLetter(c))
        {
            // Mended: a letter that a backslash shows is no neighbour of the letter after it.
            const bool before = i > 0 && !previousShown && static_cast<int>(mask[i - 1]) == c;
            const bool after = i + 1 < mask.size() && static_cast<int>(mask[i + 1]) == c;
            // A year letter needs at least one equal neighbour, so a run of two or more is all
            // editable. The others need exactly one: "dd" is a field, a lone "d" is a literal, and
            // in "ddd" the middle one is a literal between two editable cells.
            if (c == 'y' ? before || after : before != after)
                cell.kind = c;
            else
                cell.ch = c;
        }
        else
        {
            cell.ch = c;
        }
        // Mended: a character an element cannot hold is shown as '?'.
        if (cell.ch > 255)
            cell.ch = '?';
        // Editable cells start out empty, which is shown by holding the placeholder itself.
        if (cell.kind != 0)
            cell.ch = m_placeholder;
        m_cells.push_back(cell);
    }
    m_dirty = true;
    m_valid = false;
}

// Takes over content and verdict from outside, for masks whose date fields these rules do not
// settle. It calls Fill directly, so laid does not move.
void MaskOracle::Adopt(const std::u32string& plain, bool valid)
{
    Fill(plain);
    m_dirty = false;
    m_valid = valid;
}

std::u32string MaskOracle::Display() const
{
    std::u32string text;
    for (const Cell& cell : m_cells)
    {
        // The cell left by a backslash at the end of the mask holds 0: it counts as a position but
        // adds nothing to the text, so the text can be shorter than Count().
        if (cell.ch != 0)
            text += static_cast<char32_t>(cell.ch);
    }
    return text;
}

// Empty cells contribute their placeholder, so the text has one character for each editable cell
// and Fill can put each back where it was.
std::u32string MaskOracle::Plain() const
{
    std::u32string text;
    for (const Cell& cell : m_cells)
    {
        if (cell.kind != 0)
            text += static_cast<char32_t>(cell.ch);
    }
    return text;
}

// Says whether Validate's rules apply as written: each field in one unbroken run, of two cells, or
// two to four for a year.
bool MaskOracle::DateFieldsWellFormed() const
{
    for (int field : {'d', 'm', 'y', 'h', 'n', 's'})
    {
        long first = -1, last = -1, cells = 0;
        for (long pos = 0; pos < Count(); ++pos)
        {
            if (m_cells[pos].kind != field)
                continue;
            if (first < 0)
                first = pos;
            last = pos;
            ++cells;
        }
        if (cells == 0)
            continue;
        // For "dd/dd" the span is 5 but only 4 cells belong to it, so the field is split.
        if (last - first + 1 != cells)
            return false;
        if (field == 'y' ? cells < 2 || cells > 4 : cells != 2)
            return false;
    }
    return true;
}

bool MaskOracle::Editable(long pos) const
{
    // Without a mask every position counts as editable, even a negative one.
    if (m_cells.empty())
        return true;
    return pos >= 0 && pos < Count() && m_cells[pos].kind != 0;
}

long MaskOracle::NextEditable(long pos) const
{
    if (pos < 0)
        pos = 0;
    // A position at or past the end comes back as it is, not cut to Count(). Callers read any
    // result of Count() or more as nothing left to edit.
    if (pos >= Count())
        return pos;
    for (long p = pos; p < Count(); ++p)
    {
        if (m_cells[p].kind != 0)
            return p;
    }
    return Count();
}

// Gives a caret position, not a cell: on a literal it is the place just after the nearest editable
// cell to the left. In "##--" position 3 gives 2. With nothing editable on the left it looks to
// the right instead.
long MaskOracle::PrevEditable(long pos) const
{
    const long s = pos < 0 ? 0 : pos;
    if (s >= Count())
        return s;
    for (long i = s; i >= 0; --i)
    {
        if (m_cells[i].kind != 0)
            return i == s ? s : i + 1;
    }
    return NextEditable(pos);
}

// Looks strictly before pos and gives the cell itself, or -1 when there is none.
long MaskOracle::LastEditableBefore(long pos) const
{
    for (long i = std::min(pos, Count()) - 1; i >= 0; --i)
    {
        if (m_cells[i].kind != 0)
            return i;
    }
    return -1;
}

// Mended: an empty range, or one outside the elements, holds nothing.
bool MaskOracle::HasEditableIn(long from, long to) const
{
    for (long p = std::max(from, 0L); p < std::min(to, Count()); ++p)
    {
        if (m_cells[p].kind != 0)
            return true;
    }
    return false;
}

// A mask with no editable cell is empty too.
bool MaskOracle::Empty() const
{
    for (const Cell& cell : m_cells)
    {
        if (cell.kind != 0 && !IsEmpty(cell))
            return false;
    }
    return true;
}

// Removes each run of literals that stands in the value where the mask has it. With the mask "(##)
// ##", "(12) 34" loses "(" and then ") ", leaving "1234". A run that does not match stays, and so
// does one with no editable cell after it.
std::u32string MaskOracle::StripLiterals(const std::u32string& value) const
{
    std::u32string s = value;
    size_t removed = 0;
    std::u32string run;
    long runStart = -1;
    // The bound is the length of the value as given, not of the shrinking copy, because j counts
    // mask positions.
    for (long j = 0; j < Count() && (j == 0 || j < static_cast<long>(value.size())); ++j)
    {
        if (m_cells[j].kind == 0)
        {
            if (runStart < 0)
                runStart = j;
            run += static_cast<char32_t>(m_cells[j].ch);
            continue;
        }
        if (runStart >= 0)
        {
            // Mask positions run ahead of the copy by what has been erased: in the example ") "
            // starts at 3 in the mask but at 2 once "(" is gone.
            const size_t at = static_cast<size_t>(runStart) - removed;
            // The length test comes first because compare throws when its start lies past the end.
            if (at + run.size() <= s.size() && s.compare(at, run.size(), run) == 0)
            {
                s.erase(at, run.size());
                removed += run.size();
            }
        }
        run.clear();
        runStart = -1;
    }
    return s;
}

void MaskOracle::Changed()
{
    m_dirty = true;
    m_valid = false;
}

// Deals the value out to the editable cells in order. A character that a cell cannot take is
// skipped and makes the result false, but filling goes on: "1a2" in "##" gives "12" and false.
// Characters left over after the last cell are dropped without making it false.
bool MaskOracle::Fill(const std::u32string& value)
{
    bool ok = true;
    size_t next = 0;
    for (Cell& cell : m_cells)
    {
        if (cell.kind == 0)
            continue;
        cell.ch = m_placeholder;
        while (next < value.size())
        {
            const int c = static_cast<int>(value[next++]);
            // Tested before Takes, so that the placeholder leaves a cell empty even where the kind
            // would accept it as a character.
            if (c == m_placeholder)
                break;
            if (Takes(cell.kind, c))
            {
                cell.ch = Cased(cell.kind, c);
                break;
            }
            ok = false;
        }
    }
    return ok;
}

// Counts as laid even when characters were skipped; callers that undo the laying must put laid
// back themselves.
bool MaskOracle::LayValue(const std::u32string& value)
{
    Changed();
    ++laid;
    return Fill(value);
}

bool MaskOracle::SetPlaceholder(int ch)
{
    if (ch < 32 || ch > 126)
        return false;
    for (Cell& cell : m_cells)
    {
        if (IsEmpty(cell))
            cell.ch = ch;
    }
    // Replaced only after the loop, so the cells are tested while the old placeholder still holds.
    m_placeholder = ch;
    return true;
}

// Gives pos when the character was written or the cell is a literal, which stays as it is, and -1
// when it was refused. A negative pos comes straight back, so callers test for a result of at
// least 0.
long MaskOracle::SetCharAt(long pos, int ch)
{
    if (pos < 0)
        return pos;
    // The verdict is dropped even when nothing is written in the end; only a negative position
    // leaves it alone.
    Changed();
    if (pos >= Count())
        return -1;
    Cell& cell = m_cells[pos];
    if (cell.kind == 0)
        return pos;
    if (ch == m_placeholder || Takes(cell.kind, ch))
    {
        cell.ch = ch == m_placeholder ? ch : Cased(cell.kind, ch);
        return pos;
    }
    return -1;
}

// Gives the number of editable cells in the range, whether or not they were filled. What follows
// moves left across literals: deleting the first cell of "12-34" in "##-##" gives "23-4_" with '_'
// as placeholder.
int MaskOracle::DeleteRange(long from, long to)
{
    Changed();
    std::u32string kept;
    int removed = 0;
    for (long p = 0; p < Count(); ++p)
    {
        if (m_cells[p].kind == 0)
            continue;
        if (p >= from && p < to)
            ++removed;
        else
            kept += static_cast<char32_t>(m_cells[p].ch);
    }
    // Mended: where closing the gap would drop a character, the deleted positions are only
    // emptied.
    const std::vector<Cell> before = m_cells;
    // In "#?" holding "1b", deleting the 1 would offer b to the digit cell, so the fallback gives
    // "_b". MoveText reads m_closedGap to know whether characters moved. Either way laid has gone
    // up once.
    m_closedGap = LayValue(kept);
    if (!m_closedGap)
    {
        m_cells = before;
        for (long p = std::max(from, 0L); p < std::min(to, Count()); ++p)
        {
            if (m_cells[p].kind != 0)
                m_cells[p].ch = m_placeholder;
        }
    }
    return removed;
}

// Puts ch in front of the first editable cell at or after pos and pushes the rest right; what
// passes the last cell falls off. Gives the cell where ch landed, or -1 when there was no such
// cell or some character no longer fits its cell.
long MaskOracle::InsertCharAt(long pos, int ch)
{
    const std::u32string before = Plain();
    std::u32string shifted;
    long noted = -1;
    for (long i = 0; i < Count(); ++i)
    {
        if (m_cells[i].kind == 0)
            continue;
        if (noted < 0 && i >= pos)
        {
            noted = i;
            shifted += static_cast<char32_t>(ch);
        }
        shifted += static_cast<char32_t>(m_cells[i].ch);
    }
    const int laidBefore = laid;
    // Inserting 5 at the start of "12" in "##" gives "51" and succeeds, since Fill does not mind a
    // leftover. In "#?" holding "1b" it fails, because the 1 would have to go into the letter
    // cell.
    if (LayValue(shifted))
        return noted;
    // Undone as a whole; mended: decided before anything shows, so nobody is told.
    Fill(before);
    laid = laidBefore;
    return -1;
}

// Gives the caret position after the deletion, or -1 when there was nothing to delete.
long MaskOracle::DeleteForward(long from, long to)
{
    if (from == to)
    {
        // The first position from the caret on that holds an editable character goes.
        for (long p = from; p < Count(); ++p)
        {
            if (HasEditableIn(p, p + 1))
            {
                DeleteRange(p, p + 1);
                return NextEditable(p);
            }
        }
        return -1;
    }
    if (HasEditableIn(from, to))
    {
        DeleteRange(from, to);
        return NextEditable(from);
    }
    // The selection slides right until it holds an editable position.
    for (long shift = 1; to + shift <= Count(); ++shift)
    {
        if (HasEditableIn(from + shift, to + shift))
        {
            DeleteRange(from + shift, to + shift);
            return NextEditable(from + shift);
        }
    }
    return -1;
}

long MaskOracle::DeleteBackward(long from, long to)
{
    // A selection of literals only is treated like a caret at from: the nearest editable cell on
    // its left goes.
    if (from != to && HasEditableIn(from, to))
    {
        DeleteRange(from, to);
        return NextEditable(from);
    }
    for (long p = std::min(from, Count()) - 1; p >= 0; --p)
    {
        if (m_cells[p].kind != 0)
        {
            DeleteRange(p, p + 1);
            return p;
        }
    }
    return -1;
}

// Plays the edit on a copy, so content, flags and counters here stay untouched. Over a selection
// the character is always inserted, whatever insert says, because the cells there have just been
// deleted.
bool MaskOracle::AcceptsTyping(long from, long to, int ch, bool insert) const
{
    MaskOracle trial = *this;
    if (from != to)
        return trial.DeleteRange(from, to) > 0 && trial.InsertCharAt(from, ch) >= 0;
    return (insert ? trial.InsertCharAt(from, ch) : trial.SetCharAt(from, ch)) >= 0;
}

// One typed character, as a key types it; false when it is not taken.
bool MaskOracle::TypeOne(long* from, long* to, int ch, bool insert)
{
    if (!Typeable(ch))
        return false;
    // A caret on a literal only moves to the next editable cell; the character is used up without
    // being typed.
    if (*from == *to ? !Editable(*from) : !HasEditableIn(*from, *to))
    {
        *from = *to = NextEditable(*from);
        return false;
    }
    // Mended: decided before anything is deleted, so that a refused character over a
    // selection leaves it.
    if (!AcceptsTyping(*from, *to, ch, insert))
        return false;
    // The same steps have just succeeded on a copy, so typedAt is a real position here.
    long typedAt;
    if (*from != *to)
    {
        DeleteRange(*from, *to);
        typedAt = InsertCharAt(*from, ch);
    }
    else
    {
        typedAt = insert ? InsertCharAt(*from, ch) : SetCharAt(*from, ch);
    }
    *from = *to = NextEditable(typedAt + 1);
    return true;
}

// Types the characters one by one, going on after a refused one, and reports where the caret or
// selection ends up.
MaskOracle::Typed MaskOracle::TypeText(long from, long to, const std::u32string& text, bool insert)
{
    Typed typed{from, to, 0, false};
    const int laidBefore = laid;
    for (char32_t c : text)
    {
        // Nothing editable is left from the caret on, so the rest of the text is not tried.
        if (typed.from == typed.to && NextEditable(typed.from) >= Count())
        {
            typed.refused = true;
            break;
        }
        if (TypeOne(&typed.from, &typed.to, static_cast<int>(c), insert))
            ++typed.taken;
        else
            typed.refused = true;
    }
    // However many characters, the content is told once.
    laid = laidBefore + (typed.taken > 0 ? 1 : 0);
    return typed;
}

// Moves all or nothing: deletion and typing happen on a copy, which replaces this object only if
// the whole text was taken. A drop inside the selection or on its edges is refused.
MaskOracle::Typed MaskOracle::MoveText(long from, long to, long at, const std::u32string& text,
                                       bool insert)
{
    const Typed refused{from, to, 0, true};
    if (!HasEditableIn(from, to) || (at >= from && at <= to))
        return refused;
    MaskOracle trial = *this;
    const int removed = trial.DeleteRange(from, to);
    long landing = at;
    if (at > to && trial.m_closedGap)
    {
        // Before the character that stood at the drop point, which has moved left by as many
        // editable positions as went.
        std::vector<long> editable;
        for (long p = 0; p < Count(); ++p)
        {
            if (m_cells[p].kind != 0)
                editable.push_back(p);
        }
        long index = 0;
        while (index < long(editable.size()) && editable[index] < at)
            ++index;
        // Moving the 1 of "12-34" to position 4 first leaves "23-4_". The 4 was in editable cell
        // 3, counted from 0, and is now in cell 2, at position 3, so the result is "23-14". A drop
        // past the last editable cell keeps its position.
        if (index < long(editable.size()))
            landing = editable[index - removed];
    }
    const Typed typed = trial.TypeText(landing, landing, text, insert);
    if (typed.taken != text.size())
        return refused;
    // Deleting and typing each counted on the copy, but a move is told once.
    trial.laid = laid + 1;
    *this = trial;
    return typed;
}

// Reads the digits into fields, checks their ranges, writes them back padded and stores the
// verdict. Until the next change it gives that verdict again without touching anything.
bool MaskOracle::Validate(int currentYear)
{
    if (!m_dirty)
        return m_valid;
    // Indexed by the field's letter; end is one past its last cell. typed is counted for the year
    // alone.
    struct Field
    {
        bool present = false;
        long first = -1, end = -1;
        long number = 0;
        int typed = 0;
    } fields[128];
    int filled = 0;
    for (long pos = 0; pos < Count(); ++pos)
    {
        const Cell& cell = m_cells[pos];
        const bool digit = cell.kind == '#' || IsDateLetter(cell.kind);
        if (!digit)
            continue;
        const bool has = cell.ch != m_placeholder;
        // Digits in '#' cells count here too, though they belong to no field.
        filled += has;
        if (cell.kind == '#')
            continue;
        Field& field = fields[cell.kind];
        if (!field.present)
        {
            field.present = true;
            field.first = pos;
        }
        field.end = pos + 1;
        if (cell.kind == 'y')
        {
            // Gaps in a year are passed over, and typed tells how many digits there were.
            if (has)
            {
                field.number = field.number * 10 + (cell.ch - '0');
                ++field.typed;
            }
            continue;
        }
        if (!has)
            continue;
        field.number = field.number * 10 + (cell.ch - '0');
        // The pair is read in one go, with an empty second cell as 0: "1_" is 10. With the first
        // cell empty, the second is read by itself, so "_1" is 1 and is later written as "01".
        if (pos + 1 < Count() && m_cells[pos + 1].kind == cell.kind)
        {
            ++pos;
            const bool partner = m_cells[pos].ch != m_placeholder;
            filled += partner;
            field.number = field.number * 10 + (partner ? m_cells[pos].ch - '0' : 0);
            field.end = pos + 1;
        }
    }
    m_dirty = false;
    // With no digit entered there is nothing to check: valid, with no padding and no tidied count.
    if (filled == 0)
    {
        m_valid = true;
        return true;
    }
    auto write = [this](const Field& field, const std::string& digits)
    {
        // Stops at the end of the field, so surplus digits cannot spill into the next cells.
        for (size_t i = 0; i < digits.size() && field.first + long(i) < field.end; ++i)
            SetCharAt(field.first + long(i), digits[i]);
    };
    auto two = [](long number)
    {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%02ld", number);
        return std::string(buffer);
    };
    Field& day = fields[int{'d'}];
    Field& month = fields[int{'m'}];
    Field& year = fields[int{'y'}];
    bool dateValid = true;
    if (day.present || month.present || year.present)
    {
        // An empty day or month reads as 0 and fails, even if the only digits are in other fields.
        // Nothing is written then, and passing keeps the month within the table of days below.
        if ((day.present && (day.number == 0 || day.number > 31)) ||
            (month.present && (month.number == 0 || month.number > 12)))
        {
            dateValid = false;
        }
        else
        {
            if (year.present)
            {
                // With 2026 as the current year, "26" becomes 2026 and an empty year becomes 2026,
                // while three or four typed digits stand as they are.
                if (year.typed < 3 && year.number < 100)
                    year.number =
                        year.typed == 0 ? currentYear : year.number + currentYear / 1000 * 1000;
                char buffer[32];
                std::snprintf(buffer, sizeof buffer, "%04ld", year.number);
                const std::string digits = buffer;
                const size_t width = static_cast<size_t>(year.end - year.first);
                // Keeps the last digits that fit: 2026 in "yy" is written as "26". The year must
                // span no more than four cells, or the start would fall below zero.
                write(year, digits.substr(digits.size() - width));
            }
            if (month.present)
                write(month, two(month.number));
            if (day.present)
            {
                write(day, two(day.number));
                // Without a month the day is measured against January's 31 days, and without a
                // year February follows the current one.
                const long m = month.present ? month.number : 1;
                const long y = year.present ? year.number : currentYear;
                const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
                static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
                // The fields are already padded by now, so 31 February is tidied and still found
                // invalid.
                dateValid = day.number <= (m == 2 && leap ? 29 : days[m - 1]);
            }
        }
    }
    bool timeValid = true;
    const Field& hour = fields[int{'h'}];
    const Field& minute = fields[int{'n'}];
    const Field& second = fields[int{'s'}];
    if (hour.present || minute.present || second.present)
    {
        // Unlike a day or month, an empty time field is a valid 0: "1_:__" becomes "10:00". If one
        // field is out of range, none of them is rewritten.
        if ((hour.present && hour.number > 23) || (minute.present && minute.number > 59) ||
            (second.present && second.number > 59))
        {
            timeValid = false;
        }
        else
        {
            for (const Field* field : {&hour, &minute, &second})
            {
                if (field->present)
                    write(*field, two(field->number));
            }
        }
    }
    // Counted once for each check that found digits, whether or not they were valid.
    ++tidied;
    // Set after the writing, because SetCharAt marks the content as changed; otherwise the next
    // call would run the whole check again.
    m_valid = dateValid && timeValid;
    m_dirty = false;
    return m_valid;
}
