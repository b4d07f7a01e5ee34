///////////////////////////////////////////////////////////////////////////////
// Name:        maskcontent.cpp
// Purpose:     MaskModel: the content, the position searches, values and editing.
///////////////////////////////////////////////////////////////////////////////

#include "maskmodel.h"

#include "asciichars.h"

#include <algorithm>

namespace
{

// An element's character is a code from 0 to 255, not a byte in the locale's encoding.
wxUniChar ElementChar(const wxMaskData& element)
{
    return wxUniChar(static_cast<unsigned>(element.m_char));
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
    MarkChanged();
    const bool ok = FillEditable(m_elements, value);
    if (m_listener)
        m_listener->OnMaskValueLaid();
    return ok;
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
    if (ch == m_placeholder)
    {
        element.m_char = m_placeholder;
        return pos;
    }
    if (!element.IsValidChar(ch))
        return -1;
    element.m_char = element.ApplyCase(ch);
    return pos;
}

int MaskModel::DeleteRange(long from, long to)
{
    MarkChanged();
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
    LayValue(FillEditable(trial, kept) ? kept : emptied);
    return removed;
}

long MaskModel::InsertCharAt(long pos, int ch)
{
    const wxString before = GetPlainValue();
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
    if (LayValue(shifted))
        return used;
    // Some character would have moved onto a position that refuses it: undo the whole insertion.
    LayValue(before);
    return -1;
}

bool MaskModel::HasEditableIn(long from, long to) const
{
    return NextEditablePosition(from) < to;
}

long MaskModel::DeleteSelection(long from, long to)
{
    DeleteRange(from, to);
    return NextEditablePosition(from);
}

long MaskModel::DeleteForward(long from, long to)
{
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
    // The character lands on the first editable position at or after from: one that refuses it
    // settles the matter without a trial (a long paste of letters into digits stays quick).
    const long at = NextEditablePosition(from);
    if (at < GetCount() && ch != m_placeholder && !m_elements[at].IsValidChar(ch))
        return false;
    MaskModel trial(*this);
    trial.m_listener = nullptr;
    if (from != to)
        return trial.DeleteRange(from, to) > 0 && trial.InsertCharAt(from, ch) >= 0;
    return (insertMode ? trial.InsertCharAt(from, ch) : trial.SetCharAt(from, ch)) >= 0;
}
