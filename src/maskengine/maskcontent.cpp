///////////////////////////////////////////////////////////////////////////////
// Name:        maskcontent.cpp
// Purpose:     MaskModel: the content, the position searches, values and editing.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "radixmorph/maskmodel.h"

#include "asciichars.h"
#include "commonends.h"

#include <algorithm>
#include <vector>

namespace
{

// An element's character is a code from 0 to 255, not a byte in the locale's encoding.
wxUniChar ElementChar(const wxMaskData& element)
{
    return wxUniChar(static_cast<unsigned>(element.m_char));
}

// Whether typing ch onto an editable element is taken: a character of its kind, or the
// placeholder, which empties it.
bool Takes(const wxMaskData& element, int ch, int placeholder)
{
    return ch == placeholder || element.IsValidChar(ch);
}

// For each position of `text`, how many characters from there on run as `prefix` does from its
// start (the Z-function of prefix, a separator and text).
std::vector<size_t> RunsOfPrefix(const std::vector<wxUniChar>& prefix,
                                 const std::vector<wxUniChar>& text)
{
    // No character is the separator: it is compared by its place.
    const size_t separator = prefix.size();
    const size_t count = prefix.size() + 1 + text.size();
    const auto at = [&](size_t i) -> const wxUniChar&
    { return i < separator ? prefix[i] : text[i - separator - 1]; };
    const auto same = [&](size_t i, size_t j)
    { return i != separator && j != separator && at(i) == at(j); };
    std::vector<size_t> runs(count, 0);
    for (size_t i = 1, left = 0, right = 0; i < count; ++i)
    {
        if (i < right)
            runs[i] = std::min(right - i, runs[i - left]);
        while (i + runs[i] < count && same(runs[i], i + runs[i]))
            ++runs[i];
        if (i + runs[i] > right)
        {
            left = i;
            right = i + runs[i];
        }
    }
    return std::vector<size_t>(runs.begin() + separator + 1, runs.end());
}

} // namespace

wxString MaskModel::GetDisplayText() const
{
    wxString text;
    text.reserve(m_elements.size());
    for (const wxMaskData& element : m_elements)
    {
        if (element.m_char != 0)
            text += ElementChar(element);
    }
    return text;
}

wxString MaskModel::GetPlainValue() const
{
    wxString value;
    for (const wxMaskData& element : m_elements)
    {
        if (element.IsEditable())
            value += ElementChar(element);
    }
    return value;
}

bool MaskModel::SetPlaceholder(int ch)
{
    if (!AsciiIsPrintable(ch))
        return false;
    for (wxMaskData& element : m_elements)
    {
        if (IsEmptyElement(element))
            element.m_char = static_cast<unsigned char>(ch);
    }
    m_placeholder = static_cast<unsigned char>(ch);
    return true;
}

bool MaskModel::IsEmptyElement(const wxMaskData& element) const
{
    return element.IsEditable() && element.m_char == m_placeholder;
}

bool MaskModel::IsEditablePosition(long pos) const
{
    if (m_elements.empty())
        return true;
    return pos >= 0 && pos < GetCount() && m_elements[pos].IsEditable();
}

long MaskModel::NextEditablePosition(long pos) const
{
    if (pos < 0)
        pos = 0;
    const long count = GetCount();
    if (pos >= count)
        return pos;
    while (pos < count && !m_elements[pos].IsEditable())
        ++pos;
    return pos;
}

long MaskModel::PrevEditablePosition(long pos) const
{
    const long start = pos < 0 ? 0 : pos;
    if (start >= GetCount())
        return start;
    for (long i = start; i >= 0; --i)
    {
        if (m_elements[i].IsEditable())
            return i == start ? start : i + 1;
    }
    return NextEditablePosition(pos);
}

long MaskModel::LastEditableBefore(long pos) const
{
    for (long i = std::min(pos, GetCount()) - 1; i >= 0; --i)
    {
        if (m_elements[i].IsEditable())
            return i;
    }
    return -1;
}

bool MaskModel::IsMaskEmpty() const
{
    for (const wxMaskData& element : m_elements)
    {
        if (element.IsEditable() && !IsEmptyElement(element))
            return false;
    }
    return true;
}

void MaskModel::MarkChanged()
{
    m_dirty = true;
    m_valid = false;
}

bool MaskModel::IsTypeable(int code)
{
    return wxMaskData::IsStorable(code);
}

MaskModel::Change::Change(MaskModel& model) : m_model(model)
{
    ++m_model.m_changeDepth;
}

MaskModel::Change::~Change()
{
    if (--m_model.m_changeDepth > 0 || !m_model.m_laid)
        return;
    m_model.m_laid = false;
    m_model.CheckInvariants();
    if (m_model.m_listener)
        m_model.m_listener->OnMaskValueLaid();
}

void MaskModel::MarkLaid()
{
    MarkChanged();
    m_laid = true;
}

void MaskModel::CheckInvariants() const
{
    // One character for every element in the display text (the only one that shows nothing is a
    // backslash that ends the mask) and one for every editable element in the plain value:
    // each element holds one character, and only the last may hold none.
    for (size_t pos = 0; pos < m_elements.size(); ++pos)
    {
        const wxMaskData& element = m_elements[pos];
        wxASSERT_MSG(element.m_char != 0 || (pos + 1 == m_elements.size() && !element.IsEditable()),
                     "an element shows nothing");
        wxASSERT_MSG(!element.IsEditable() || element.m_char == m_placeholder ||
                         (element.IsValidChar(element.m_char) &&
                          element.ApplyCase(element.m_char) == element.m_char),
                     "an editable element holds a character it does not take");
        wxUnusedVar(element);
    }
}

std::vector<long> MaskModel::EditablePositions() const
{
    std::vector<long> positions;
    for (long pos = 0; pos < GetCount(); ++pos)
    {
        if (m_elements[pos].IsEditable())
            positions.push_back(pos);
    }
    return positions;
}

MaskModel::TextEdit MaskModel::EditBetween(const wxString& before, const wxString& after) const
{
    const CommonEnds shown = CommonEndsOf(before, after);
    TextEdit edit;
    edit.removedFrom = edit.insertedFrom = static_cast<long>(shown.prefix);
    edit.removedTo = static_cast<long>(before.length() - shown.suffix);
    edit.insertedTo = static_cast<long>(after.length() - shown.suffix);

    // A shift along the editable places is only seen where both texts are this mask's (every
    // element shown) with the fixed characters unchanged, and only pays where at least two
    // characters differ.
    const size_t count = m_elements.size();
    if (before.length() != count || after.length() != count ||
        edit.insertedTo - edit.insertedFrom < 2)
        return edit;
    for (size_t pos = 0; pos < count; ++pos)
    {
        if (!m_elements[pos].IsEditable() && before[pos] != after[pos])
            return edit;
    }
    const std::vector<long> places = EditablePositions();
    std::vector<wxUniChar> was, is;
    for (long pos : places)
    {
        was.push_back(before[pos]);
        is.push_back(after[pos]);
    }
    const size_t editable = places.size();
    const CommonEnds held = CommonEndsOf(was, is);
    const size_t first = held.prefix;
    const size_t differing = editable - held.suffix - first;
    if (differing < 2)
        return edit;
    // From the first difference on: a shift by s inserted when `is` from s on runs as `was` from
    // its start to the end, and deleted when `was` from s on runs as `is`. One pass over each
    // finds every shift that holds, however long the mask.
    const std::vector<wxUniChar> wasOn(was.begin() + first, was.end());
    const std::vector<wxUniChar> isOn(is.begin() + first, is.end());
    const std::vector<size_t> inserted = RunsOfPrefix(wasOn, isOn);
    const std::vector<size_t> deleted = RunsOfPrefix(isOn, wasOn);
    const size_t length = editable - first;
    // The span of places [from, to), as a range of the text.
    const auto span = [&places](size_t from, size_t to, long* start, long* end)
    {
        *start = places[from];
        *end = places[to - 1] + 1;
    };
    for (size_t shift = 1; shift < differing; ++shift)
    {
        if (inserted[shift] >= length - shift)
        {
            span(editable - shift, editable, &edit.removedFrom, &edit.removedTo);
            span(first, first + shift, &edit.insertedFrom, &edit.insertedTo);
            return edit;
        }
        if (deleted[shift] >= length - shift)
        {
            span(first, first + shift, &edit.removedFrom, &edit.removedTo);
            span(editable - shift, editable, &edit.insertedFrom, &edit.insertedTo);
            return edit;
        }
    }
    return edit;
}

wxString MaskModel::StripLiterals(const wxString& value) const
{
    // One pass: the value is copied up to each run of fixed characters that stands exactly at its
    // place, and that run is left out.
    wxString stripped;
    stripped.reserve(value.length());
    size_t copied = 0;
    wxString run;
    size_t runStart = 0;
    const size_t count = m_elements.size();
    for (size_t j = 0; j < count && (j == 0 || j < value.length()); ++j)
    {
        const wxMaskData& element = m_elements[j];
        if (!element.IsEditable())
        {
            if (run.empty())
                runStart = j;
            run += ElementChar(element);
            continue;
        }
        if (run.empty())
            continue;
        // Only a run standing exactly at its place is display form; anything else is content.
        if (runStart + run.length() <= value.length() &&
            value.compare(runStart, run.length(), run) == 0)
        {
            stripped.append(value, copied, runStart - copied);
            copied = runStart + run.length();
        }
        run.clear();
    }
    if (copied < value.length())
        stripped.append(value, copied, wxString::npos);
    return stripped;
}

bool MaskModel::FillEditable(std::vector<wxMaskData>& elements, const wxString& value) const
{
    bool ok = true;
    wxString::const_iterator next = value.begin();
    for (wxMaskData& element : elements)
    {
        if (!element.IsEditable())
            continue;
        element.m_char = m_placeholder;
        while (next != value.end())
        {
            const int code = static_cast<int>((*next).GetValue());
            ++next;
            // Placeholders are stored as they are, so that a plain value lays back exactly even
            // when the placeholder is a letter that the element would change the case of.
            if (code == m_placeholder)
                break;
            if (element.IsValidChar(code))
            {
                element.m_char = element.ApplyCase(code);
                break;
            }
            ok = false;
        }
    }
    return ok;
}

bool MaskModel::LayValue(const wxString& value)
{
    const Change change(*this);
    MarkLaid();
    return FillEditable(m_elements, value);
}

long MaskModel::SetCharAt(long pos, int ch)
{
    if (pos < 0)
        return pos;
    MarkChanged();
    if (pos >= GetCount())
        return -1;
    wxMaskData& element = m_elements[pos];
    if (!element.IsEditable())
        return pos;
    if (!Takes(element, ch, m_placeholder))
        return -1;
    element.m_char = ch == m_placeholder ? m_placeholder : element.ApplyCase(ch);
    return pos;
}

int MaskModel::RemoveEditable(long from, long to, bool* closedGap)
{
    wxString kept;
    wxString emptied;
    int removed = 0;
    for (long pos = 0; pos < GetCount(); ++pos)
    {
        const wxMaskData& element = m_elements[pos];
        if (!element.IsEditable())
            continue;
        if (pos >= from && pos < to)
        {
            ++removed;
            emptied += wxUniChar(m_placeholder);
            continue;
        }
        kept += ElementChar(element);
        emptied += ElementChar(element);
    }
    // Closing the gap moves every later character into an earlier position; in a mask of mixed
    // kinds one of them may not fit there ('AB-12' with Backspace on the B would drop both
    // digits). Then only the deleted positions are emptied and nothing else moves.
    std::vector<wxMaskData> trial = m_elements;
    *closedGap = FillEditable(trial, kept);
    MarkLaid();
    m_elements.swap(trial);
    if (!*closedGap)
        FillEditable(m_elements, emptied);
    return removed;
}

int MaskModel::DeleteRange(long from, long to)
{
    const Change change(*this);
    bool closedGap = false;
    return RemoveEditable(from, to, &closedGap);
}

long MaskModel::InsertCharAt(long pos, int ch)
{
    const Change change(*this);
    MarkChanged();
    wxString shifted;
    long used = -1;
    for (long i = 0; i < GetCount(); ++i)
    {
        const wxMaskData& element = m_elements[i];
        if (!element.IsEditable())
            continue;
        if (used < 0 && i >= pos)
        {
            used = i;
            shifted += wxUniChar(ch);
        }
        shifted += ElementChar(element);
    }
    // Some character would move onto a position that refuses it: the insertion is refused as a
    // whole, before anything has changed.
    std::vector<wxMaskData> trial = m_elements;
    if (!FillEditable(trial, shifted))
        return -1;
    MarkLaid();
    m_elements.swap(trial);
    return used;
}

bool MaskModel::HasEditableIn(long from, long to) const
{
    const long end = std::min(to, GetCount());
    return from < end && NextEditablePosition(from) < end;
}

long MaskModel::DeleteSelection(long from, long to)
{
    DeleteRange(from, to);
    return NextEditablePosition(from);
}

long MaskModel::DeleteForward(long from, long to)
{
    const Change change(*this);
    if (from != to && HasEditableIn(from, to))
        return DeleteSelection(from, to);
    const long at = NextEditablePosition(to);
    if (at >= GetCount())
        return -1;
    DeleteRange(at, at + 1);
    // From where moving a selection of fixed positions right one position at a time until it
    // holds an editable one leaves its start; for a caret, the deleted position.
    return NextEditablePosition(from == to ? at : from + at - to + 1);
}

long MaskModel::DeleteBackward(long from, long to)
{
    const Change change(*this);
    if (from != to && HasEditableIn(from, to))
        return DeleteSelection(from, to);
    const long at = LastEditableBefore(from);
    if (at < 0)
        return -1;
    DeleteRange(at, at + 1);
    return at;
}

bool MaskModel::AcceptsTyping(long from, long to, int ch, bool insertMode) const
{
    // Typing on a fixed position, or over fixed positions only, takes nothing: the caret moves
    // on instead.
    if (from == to ? !IsEditablePosition(from) : !HasEditableIn(from, to))
        return false;
    // The character lands on the first editable position at or after from: one that refuses it
    // settles the matter without a trial (a long paste of letters into digits stays quick).
    const long at = NextEditablePosition(from);
    if (at < GetCount() && !Takes(m_elements[at], ch, m_placeholder))
        return false;
    MaskModel trial(*this);
    trial.m_listener = nullptr;
    if (from != to)
        return trial.DeleteRange(from, to) > 0 && trial.InsertCharAt(from, ch) >= 0;
    return (insertMode ? trial.InsertCharAt(from, ch) : trial.SetCharAt(from, ch)) >= 0;
}

namespace
{

// Typing at a caret in insert mode, one character after another without laying the whole content
// anew for each: the characters typed so far stand before the caret, and the characters that
// stood from the caret on (the tail) have moved right by as many positions. Each insertion
// moves the tail once more, and is taken only if every character of the tail still fits where
// it lands, as the insertion of a single character demands.
//
// A single insertion lays every tail character into the next position in that position's case,
// so on its way a letter takes the case of each position that has one; where that makes it the
// placeholder (a letter placeholder), it is an empty position's from then on, which fits
// anywhere and takes no case.
class InsertionRun
{
public:
    InsertionRun(const std::vector<wxMaskData>& elements, const std::vector<long>& editable,
                 size_t start, int placeholder)
        : m_elements(elements), m_editable(editable), m_start(start), m_placeholder(placeholder)
    {
        const size_t count = editable.size();
        m_lastCased.assign(count, -1);
        std::vector<size_t> nextUpper(count + 1, count);
        std::vector<size_t> nextLower(count + 1, count);
        for (size_t i = start; i < count; ++i)
        {
            m_lastCased[i] = CaseAt(i) != wxMaskData::Case::None
                                 ? static_cast<long>(i)
                                 : (i > start ? m_lastCased[i - 1] : -1);
        }
        for (size_t i = count; i-- > start;)
        {
            nextUpper[i] = CaseAt(i) == wxMaskData::Case::Upper ? i : nextUpper[i + 1];
            nextLower[i] = CaseAt(i) == wxMaskData::Case::Lower ? i : nextLower[i + 1];
        }
        for (size_t i = start; i < count; ++i)
        {
            const unsigned char ch = elements[editable[i]].m_char;
            m_tail.push_back(ch);
            size_t emptied = count;
            if (ch == m_placeholder)
                emptied = i;
            // The first position of each case that would make it the placeholder.
            for (size_t cased : {nextUpper[i + 1], nextLower[i + 1]})
            {
                if (cased < count && elements[editable[cased]].ApplyCase(ch) == m_placeholder)
                    emptied = std::min(emptied, cased);
            }
            m_emptiedAt.push_back(emptied);
        }
        // Where every character of the tail fits every kind of position that it can land on, no
        // move of the tail needs a look: the usual case, and what keeps a long paste linear.
        std::vector<int32_t> kinds;
        for (size_t i = start + 1; i < count; ++i)
        {
            if (std::find(kinds.begin(), kinds.end(), KindAt(i)) == kinds.end())
                kinds.push_back(KindAt(i));
        }
        m_tailAlwaysFits = true;
        for (unsigned char ch : m_tail)
        {
            for (int32_t kind : kinds)
            {
                if (!Takes(wxMaskData(static_cast<MaskElementType>(kind), DateFieldNone, 0), ch,
                           m_placeholder))
                    m_tailAlwaysFits = false;
            }
        }
    }

    // The editable index the next character goes to.
    size_t Next() const { return m_start + m_typed.size(); }
    bool AtEnd() const { return Next() >= m_editable.size(); }

    bool TryInsert(int ch)
    {
        const wxMaskData& element = m_elements[m_editable[Next()]];
        if (!Takes(element, ch, m_placeholder))
            return false;
        if (!m_tailAlwaysFits && !TailFitsMovedBy(m_typed.size() + 1))
            return false;
        m_typed.push_back(ch == m_placeholder ? static_cast<unsigned char>(ch)
                                              : element.ApplyCase(ch));
        return true;
    }

    size_t Typed() const { return m_typed.size(); }

    // Writes the typed characters and the moved tail into the elements.
    void WriteInto(std::vector<wxMaskData>& elements) const
    {
        size_t index = m_start;
        for (unsigned char ch : m_typed)
            elements[m_editable[index++]].m_char = ch;
        for (size_t i = 0; index < m_editable.size(); ++i, ++index)
        {
            const unsigned char ch = m_tail[i];
            unsigned char moved = ch;
            if (m_emptiedAt[i] <= index)
                moved = static_cast<unsigned char>(m_placeholder);
            else if (m_lastCased[index] > static_cast<long>(m_start + i))
                moved = m_elements[m_editable[m_lastCased[index]]].ApplyCase(ch);
            elements[m_editable[index]].m_char = moved;
        }
    }

private:
    int32_t KindAt(size_t index) const { return m_elements[m_editable[index]].m_type; }
    wxMaskData::Case CaseAt(size_t index) const
    {
        return m_elements[m_editable[index]].StoredCase();
    }

    bool TailFitsMovedBy(size_t shift) const
    {
        for (size_t i = 0; m_start + i + shift < m_editable.size(); ++i)
        {
            const size_t landing = m_start + i + shift;
            if (m_emptiedAt[i] < landing)
                continue;
            const unsigned char ch = m_tail[i];
            if (!Takes(m_elements[m_editable[landing]], ch, m_placeholder))
                return false;
        }
        return true;
    }

    const std::vector<wxMaskData>& m_elements;
    const std::vector<long>& m_editable;
    size_t m_start;
    int m_placeholder;
    std::vector<unsigned char> m_tail;
    std::vector<unsigned char> m_typed;
    // For each editable index, the last one up to it that changes the case of what it holds.
    std::vector<long> m_lastCased;
    // For each tail character, the editable index at which it takes the placeholder's form.
    std::vector<size_t> m_emptiedAt;
    bool m_tailAlwaysFits;
};

} // namespace

MaskModel::TypingOutcome MaskModel::TypeText(long from, long to, const wxString& text,
                                             bool insertMode)
{
    // A text's steps are laid once, at its end, whatever they changed.
    const Change change(*this);
    const TypingOutcome outcome = Type(from, to, text, insertMode);
    if (outcome.taken > 0)
        MarkLaid();
    return outcome;
}

MaskModel::TypingOutcome MaskModel::TypeKey(long from, long to, int code, bool insertMode)
{
    // A key's steps are told one by one, as each lays the content anew.
    return Type(from, to, wxString(wxUniChar(static_cast<unsigned>(code))), insertMode);
}

MaskModel::TypingOutcome MaskModel::Type(long from, long to, const wxString& text, bool insertMode)
{
    TypingOutcome outcome;
    outcome.from = from;
    outcome.to = to;
    wxString::const_iterator next = text.begin();
    const wxString::const_iterator end = text.end();
    const long count = GetCount();

    // Until a character is taken (or lands on a fixed position), each one is typed over the
    // selection, as a key would be.
    for (; next != end && outcome.from != outcome.to; ++next)
    {
        const int code = static_cast<int>((*next).GetValue());
        if (!IsTypeable(code))
        {
            outcome.refused = true;
        }
        else if (!HasEditableIn(outcome.from, outcome.to))
        {
            outcome.refused = true;
            outcome.from = outcome.to = NextEditablePosition(outcome.from);
        }
        else if (!AcceptsTyping(outcome.from, outcome.to, code, insertMode))
        {
            outcome.refused = true;
        }
        else
        {
            DeleteRange(outcome.from, outcome.to);
            const long typedAt = InsertCharAt(outcome.from, code);
            outcome.from = outcome.to = NextEditablePosition(typedAt + 1);
            ++outcome.taken;
        }
    }

    // At a caret: where no editable position is left typing ends; a caret on a fixed position
    // moves on with the first character typed there, which is not taken.
    for (; next != end; ++next)
    {
        if (NextEditablePosition(outcome.from) >= count)
        {
            outcome.refused = true;
            return outcome;
        }
        if (outcome.from >= 0 && m_elements[outcome.from].IsEditable())
            break;
        outcome.refused = true;
        if (IsTypeable(static_cast<int>((*next).GetValue())))
            outcome.from = outcome.to = NextEditablePosition(outcome.from);
    }
    if (next == end)
        return outcome;

    // Then at the caret.
    const std::vector<long> editable = EditablePositions();
    const size_t start = static_cast<size_t>(
        std::lower_bound(editable.begin(), editable.end(), outcome.from) - editable.begin());
    if (!insertMode)
    {
        size_t index = start;
        for (; next != end; ++next)
        {
            if (index >= editable.size())
            {
                outcome.refused = true;
                break;
            }
            const int code = static_cast<int>((*next).GetValue());
            // Decided before anything is stored, as for a key. Overwriting in place moves no
            // other character, so it lays nothing anew.
            if (IsTypeable(code) && Takes(m_elements[editable[index]], code, m_placeholder))
            {
                SetCharAt(editable[index], code);
                ++index;
                ++outcome.taken;
            }
            else
            {
                outcome.refused = true;
            }
        }
        outcome.from = outcome.to = index < editable.size() ? editable[index] : count;
        return outcome;
    }
    InsertionRun run(m_elements, editable, start, m_placeholder);
    for (; next != end; ++next)
    {
        if (run.AtEnd())
        {
            outcome.refused = true;
            break;
        }
        const int code = static_cast<int>((*next).GetValue());
        if (IsTypeable(code) && run.TryInsert(code))
            ++outcome.taken;
        else
            outcome.refused = true;
    }
    if (run.Typed() > 0)
    {
        const Change step(*this);
        run.WriteInto(m_elements);
        MarkLaid();
    }
    outcome.from = outcome.to = run.AtEnd() ? count : editable[run.Next()];
    return outcome;
}

MaskModel::TypingOutcome MaskModel::MoveText(long from, long to, long at, const wxString& text,
                                             bool insertMode)
{
    TypingOutcome refused;
    refused.from = from;
    refused.to = to;
    refused.refused = true;
    if (!HasEditableIn(from, to) || (at >= from && at <= to))
        return refused;

    MaskModel trial(*this);
    trial.m_listener = nullptr;
    bool closedGap = false;
    const int removed = trial.RemoveEditable(from, to, &closedGap);
    long landing = at;
    if (at > to && closedGap)
    {
        // The character that was at the drop point has moved left by as many editable
        // positions as went.
        const std::vector<long> editable = EditablePositions();
        const size_t index = static_cast<size_t>(
            std::lower_bound(editable.begin(), editable.end(), at) - editable.begin());
        if (index < editable.size())
            landing = editable[index - removed];
    }
    const TypingOutcome typed = trial.TypeText(landing, landing, text, insertMode);
    if (typed.taken != text.length())
        return refused;

    const Change change(*this);
    m_elements.swap(trial.m_elements);
    MarkLaid();
    return typed;
}
