///////////////////////////////////////////////////////////////////////////////
// Name:        maskvalidation.cpp
// Purpose:     MaskModel::Validate: checking and tidying the date and time fields.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "radixmorph/maskmodel.h"

#include <wx/datetime.h>

#include <algorithm>
#include <string>

namespace
{

// The toolkit's calendar is the Gregorian one, carried back before 1582 as the fields' years
// 0000 to 9999 need it; wx 3.2 takes no other, whatever its calendar argument says.
int DaysInMonth(int month, int year)
{
    return wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(month - 1), year);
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
int ReadDateFields(const MaskModel& model, FieldReading* fields)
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
void WriteField(MaskModel& model, const FieldReading& field, const std::string& digits)
{
    for (size_t i = 0; i < digits.size() && field.first + static_cast<long>(i) < field.end; ++i)
        model.SetCharAt(field.first + static_cast<long>(i), digits[i]);
}

void WriteTwoDigits(MaskModel& model, const FieldReading& field)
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
void CompleteAndWriteYear(MaskModel& model, FieldReading& year, int currentYear)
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

bool CheckAndTidyDate(MaskModel& model, FieldReading* fields, int currentYear)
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

bool CheckAndTidyTime(MaskModel& model, const FieldReading* fields)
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

bool MaskModel::Validate(int currentYear)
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
    // The fields were written back through SetCharAt, which marks the content changed: the
    // validation's own tidying leaves it checked.
    m_dirty = false;
    return m_valid;
}
