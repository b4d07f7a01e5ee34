///////////////////////////////////////////////////////////////////////////////
// Name:        maskmodel.cpp
// Purpose:     wxMaskModel: mask grammar, content and validation without a window.
///////////////////////////////////////////////////////////////////////////////

#include "maskmodel.h"

#include "asciichars.h"

#include <algorithm>
#include <string>

namespace
{

// Elements hold 8-bit characters; a mask character beyond that range cannot be shown by one,
// so it is replaced rather than silently truncated into some other character.
unsigned char ToElementChar(int code)
{
    return code >= 0 && code <= 255 ? static_cast<unsigned char>(code) : '?';
}

// An element's character is a code from 0 to 255, not a byte in the locale's encoding.
wxUniChar ElementChar(const wxMaskData& element)
{
    return wxUniChar(static_cast<unsigned>(element.m_char));
}

MaskDateField DateFieldOfLetter(int code)
{
    switch (code)
    {
    case 'd':
        return DateFieldDay;
    case 'm':
        return DateFieldMonth;
    case 'y':
        return DateFieldYear;
    case 'h':
        return DateFieldHour;
    case 'n':
        return DateFieldMinute;
    case 's':
        return DateFieldSecond;
    default:
        return DateFieldNone;
    }
}

// A date or time letter makes a digit only as part of a run: two-letter fields need exactly one
// equal neighbour (so 'ddd' is digit, literal, digit), the year needs at least one. An escaped
// letter before it is a literal, not part of the run.
bool IsDateFieldLetter(const wxString& mask, size_t i, MaskDateField field, bool afterEscape)
{
    const wxUniChar letter = mask[i];
    const bool before = i > 0 && !afterEscape && mask[i - 1] == letter;
    const bool after = i + 1 < mask.length() && mask[i + 1] == letter;
    if (field == DateFieldYear)
        return before || after;
    return before != after;
}

int DaysInMonth(int month, int year)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// Far beyond any valid field value; keeps the reading of an oddly repeated field from overflowing.
constexpr int FieldNumberCeiling = 100000000;

int AppendDigit(int number, int digit)
{
    return number >= FieldNumberCeiling ? number : number * 10 + digit;
}

// What validation reads from one date or time field.
struct FieldReading
{
    bool present = false;
    long first = 0;
    long end = 0; // one past the field's last element
    int number = 0;
    int typedDigits = 0;
};

// Reads every date and time field's number, and counts the digit elements that are filled.
int ReadDateFields(const wxMaskModel& model, FieldReading* fields)
{
    int filledDigits = 0;
    const long count = model.GetCount();
    for (long pos = 0; pos < count; ++pos)
    {
        const wxMaskData& element = model.GetElement(pos);
        if (element.m_type != MaskDigit)
            continue;
        const bool filled = element.m_char != model.GetPlaceholder();
        if (filled)
            ++filledDigits;
        if (element.m_dateField == DateFieldNone)
            continue;
        FieldReading& field = fields[element.m_dateField];
        if (!field.present)
        {
            field.present = true;
            field.first = pos;
        }
        field.end = pos + 1;
        if (element.m_dateField == DateFieldYear)
        {
            // Every typed year digit counts, wherever the empty ones stand.
            if (filled)
            {
                field.number = AppendDigit(field.number, element.m_char - '0');
                ++field.typedDigits;
            }
            continue;
        }
        if (!filled)
            continue;
        // Two-letter fields are read in pairs: a typed digit takes its right neighbour of the same
        // field with it, an empty neighbour counting as 0, so '1_' reads 10 and '_5' reads 5.
        field.number = AppendDigit(field.number, element.m_char - '0');
        if (pos + 1 < count && model.GetElement(pos + 1).m_type == MaskDigit &&
            model.GetElement(pos + 1).m_dateField == element.m_dateField)
        {
            ++pos;
            const wxMaskData& partner = model.GetElement(pos);
            const bool partnerFilled = partner.m_char != model.GetPlaceholder();
            if (partnerFilled)
                ++filledDigits;
            field.number = AppendDigit(field.number, partnerFilled ? partner.m_char - '0' : 0);
            field.end = pos + 1;
        }
    }
    return filledDigits;
}

// Writes the digits into the field's positions from the left, one per position.
void WriteField(wxMaskModel& model, const FieldReading& field, const std::string& digits)
{
    for (size_t i = 0; i < digits.size() && field.first + static_cast<long>(i) < field.end; ++i)
        model.SetCharAt(field.first + static_cast<long>(i), digits[i]);
}

void WriteTwoDigits(wxMaskModel& model, const FieldReading& field)
{
    if (!field.present)
        return;
    std::string digits = std::to_string(field.number);
    if (digits.size() < 2)
        digits.insert(0, 1, '0');
    WriteField(model, field, digits);
}

// Completes a short year from the current one and writes it back, four digits at least and
// right-aligned, so that a two-position field keeps the last two.
void CompleteAndWriteYear(wxMaskModel& model, FieldReading& year, int currentYear)
{
    if (year.typedDigits < 3 && year.number < 100)
    {
        if (year.typedDigits == 0)
            year.number = currentYear;
        else
            year.number += currentYear / 1000 * 1000;
    }
    const size_t width = static_cast<size_t>(year.end - year.first);
    std::string digits = std::to_string(year.number);
    const size_t padded = std::max<size_t>(width, 4);
    if (digits.size() < padded)
        digits.insert(0, padded - digits.size(), '0');
    WriteField(model, year, digits.substr(digits.size() - width));
}

bool CheckAndTidyDate(wxMaskModel& model, FieldReading* fields, int currentYear)
{
    const FieldReading& day = fields[DateFieldDay];
    const FieldReading& month = fields[DateFieldMonth];
    FieldReading& year = fields[DateFieldYear];
    if (!day.present && !month.present && !year.present)
        return true;
    // Out-of-range fields are left exactly as typed.
    if ((day.present && (day.number == 0 || day.number > 31)) ||
        (month.present && (month.number == 0 || month.number > 12)))
        return false;
    if (year.present)
        CompleteAndWriteYear(model, year, currentYear);
    WriteTwoDigits(model, month);
    WriteTwoDigits(model, day);
    if (!day.present)
        return true;
    const int monthNumber = month.present ? month.number : 1;
    const int yearNumber = year.present ? year.number : currentYear;
    return day.number <= DaysInMonth(monthNumber, yearNumber);
}

bool CheckAndTidyTime(wxMaskModel& model, const FieldReading* fields)
{
    const FieldReading& hour = fields[DateFieldHour];
    const FieldReading& minute = fields[DateFieldMinute];
    const FieldReading& second = fields[DateFieldSecond];
    if (!hour.present && !minute.present && !second.present)
        return true;
    if ((hour.present && hour.number > 23) || (minute.present && minute.number > 59) ||
        (second.present && second.number > 59))
        return false;
    WriteTwoDigits(model, hour);
    WriteTwoDigits(model, minute);
    WriteTwoDigits(model, second);
    return true;
}

} // namespace

void wxMaskModel::AppendElement(MaskElementType type, MaskDateField field, unsigned char ch)
{
    m_elements.emplace_back(type, field, ch);
}

void wxMaskModel::ParseMask(const wxString& mask)
{
    m_elements.clear();
    const size_t length = mask.length();
    bool afterEscape = false;
    for (size_t i = 0; i < length; ++i)
    {
        const int code = static_cast<int>(mask[i].GetValue());
        const bool escapedBefore = afterEscape;
        afterEscape = false;
        switch (code)
        {
        case '.':
            AppendElement(MaskDecimalSeparator, DateFieldNone, m_decimalSeparator);
            break;
        case ',':
            AppendElement(MaskThousandsSeparator, DateFieldNone, m_thousandsSeparator);
            break;
        case ':':
            AppendElement(MaskTimeSeparator, DateFieldNone, m_timeSeparator);
            break;
        case '/':
            AppendElement(MaskDateSeparator, DateFieldNone, m_dateSeparator);
            break;
        case '#':
            AppendElement(MaskDigit, DateFieldNone, m_placeholder);
            break;
        case 'X':
            AppendElement(MaskHexDigit, DateFieldNone, m_placeholder);
            break;
        case 'A':
            AppendElement(MaskAlphanumeric, DateFieldNone, m_placeholder);
            break;
        case '?':
            AppendElement(MaskLetter, DateFieldNone, m_placeholder);
            break;
        case '>':
            AppendElement(MaskUpperLetter, DateFieldNone, m_placeholder);
            break;
        case '<':
            AppendElement(MaskLowerLetter, DateFieldNone, m_placeholder);
            break;
        case '&':
            AppendElement(MaskAnyChar, DateFieldNone, m_placeholder);
            break;
        case '\\':
            // A trailing backslash escapes nothing; it still takes an element, one that shows no
            // character and so occupies no text position.
            if (i + 1 < length)
            {
                ++i;
                afterEscape = true;
                AppendElement(MaskEscaped, DateFieldNone,
                              ToElementChar(static_cast<int>(mask[i].GetValue())));
            }
            else
            {
                AppendElement(MaskLiteral, DateFieldNone, 0);
            }
            break;
        default:
        {
            const MaskDateField field = DateFieldOfLetter(code);
            if (field != DateFieldNone && IsDateFieldLetter(mask, i, field, escapedBefore))
                AppendElement(MaskDigit, field, m_placeholder);
            else
                AppendElement(MaskLiteral, DateFieldNone, ToElementChar(code));
            break;
        }
        }
    }
    MarkChanged();
}

wxString wxMaskModel::GetDisplayText() const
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

wxString wxMaskModel::GetPlainValue() const
{
    wxString value;
    for (const wxMaskData& element : m_elements)
    {
        if (element.IsEditable())
            value += ElementChar(element);
    }
    return value;
}

bool wxMaskModel::SetPlaceholder(int ch)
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

bool wxMaskModel::IsEmptyElement(const wxMaskData& element) const
{
    return element.IsEditable() && element.m_char == m_placeholder;
}

bool wxMaskModel::IsEditablePosition(long pos) const
{
    if (m_elements.empty())
        return true;
    return pos >= 0 && pos < GetCount() && m_elements[pos].IsEditable();
}

long wxMaskModel::NextEditablePosition(long pos) const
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

long wxMaskModel::PrevEditablePosition(long pos) const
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

long wxMaskModel::LastEditableBefore(long pos) const
{
    for (long i = std::min(pos, GetCount()) - 1; i >= 0; --i)
    {
        if (m_elements[i].IsEditable())
            return i;
    }
    return -1;
}

bool wxMaskModel::IsMaskEmpty() const
{
    for (const wxMaskData& element : m_elements)
    {
        if (element.IsEditable() && !IsEmptyElement(element))
            return false;
    }
    return true;
}

void wxMaskModel::MarkChanged()
{
    m_dirty = true;
    m_valid = false;
}

wxString wxMaskModel::StripLiterals(const wxString& value) const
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

bool wxMaskModel::FillEditable(std::vector<wxMaskData>& elements, const wxString& value) const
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

bool wxMaskModel::LayValue(const wxString& value)
{
    MarkChanged();
    const bool ok = FillEditable(m_elements, value);
    if (m_listener)
        m_listener->OnMaskValueLaid();
    return ok;
}

long wxMaskModel::SetCharAt(long pos, int ch)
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

int wxMaskModel::DeleteRange(long from, long to)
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

long wxMaskModel::InsertCharAt(long pos, int ch)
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

long wxMaskModel::DeleteForward(long from, long to)
{
    if (from != to && NextEditablePosition(from) < to)
    {
        DeleteRange(from, to);
        return NextEditablePosition(from);
    }
    const long at = NextEditablePosition(to);
    if (at >= GetCount())
        return -1;
    DeleteRange(at, at + 1);
    // From where moving a selection of fixed positions right one position at a time until it
    // holds an editable one leaves its start; for a caret, the deleted position.
    return NextEditablePosition(from == to ? at : from + at - to + 1);
}

long wxMaskModel::DeleteBackward(long from, long to)
{
    if (from != to && NextEditablePosition(from) < to)
    {
        DeleteRange(from, to);
        return NextEditablePosition(from);
    }
    const long at = LastEditableBefore(from);
    if (at < 0)
        return -1;
    DeleteRange(at, at + 1);
    return at;
}

bool wxMaskModel::AcceptsTyping(long from, long to, int ch, bool insertMode) const
{
    // The character lands on the first editable position at or after from: one that refuses it
    // settles the matter without a trial (a long paste of letters into digits stays quick).
    const long at = NextEditablePosition(from);
    if (at < GetCount() && ch != m_placeholder && !m_elements[at].IsValidChar(ch))
        return false;
    wxMaskModel trial(*this);
    trial.m_listener = nullptr;
    if (from != to)
        return trial.DeleteRange(from, to) > 0 && trial.InsertCharAt(from, ch) >= 0;
    return (insertMode ? trial.InsertCharAt(from, ch) : trial.SetCharAt(from, ch)) >= 0;
}

bool wxMaskModel::Validate(int currentYear)
{
    if (!m_dirty)
        return m_valid;
    FieldReading fields[DateFieldCount];
    const int filledDigits = ReadDateFields(*this, fields);
    m_dirty = false;
    if (filledDigits == 0)
    {
        // An empty date is valid, and left as it is.
        m_valid = true;
        return true;
    }
    const bool dateValid = CheckAndTidyDate(*this, fields, currentYear);
    const bool timeValid = CheckAndTidyTime(*this, fields);
    if (m_listener)
        m_listener->OnMaskFieldsTidied();
    m_valid = dateValid && timeValid;
    m_dirty = false;
    return m_valid;
}
