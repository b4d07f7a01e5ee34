///////////////////////////////////////////////////////////////////////////////
// Name:        maskgrammar.cpp
// Purpose:     MaskModel::ParseMask: the mask characters and the elements they make.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "radixmorph/maskmodel.h"

#include <wx/log.h>

namespace
{

// Only for the characters of a showable mask.
unsigned char ToElementChar(int code)
{
    return static_cast<unsigned char>(code);
}

// The mask characters that make an editable element showing the placeholder.
MaskElementType EditableTypeOf(int code)
{
    switch (code)
    {
    case '#':
        return MaskDigit;
    case 'X':
        return MaskHexDigit;
    case 'A':
        return MaskAlphanumeric;
    case '?':
        return MaskLetter;
    case '>':
        return MaskUpperLetter;
    case '<':
        return MaskLowerLetter;
    case '&':
        return MaskAnyChar;
    default:
        return MaskLiteral;
    }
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

} // namespace

void MaskModel::AppendElement(MaskElementType type, MaskDateField field, unsigned char ch)
{
    m_elements.emplace_back(type, field, ch);
}

bool MaskModel::IsShowableMask(const wxString& mask)
{
    for (const wxUniChar c : mask)
    {
        if (c.GetValue() == 0 || c.GetValue() > 255)
            return false;
    }
    return true;
}

bool MaskModel::ParseMask(const wxString& mask)
{
    if (!IsShowableMask(mask))
    {
        wxLogDebug("MaskModel: refused the mask \"%s\": it holds NUL or a character beyond "
                   "Latin-1, which no element can show",
                   mask);
        return false;
    }
    m_elements.clear();
    const size_t length = mask.length();
    bool afterEscape = false;
    for (size_t i = 0; i < length; ++i)
    {
        const int code = static_cast<int>(mask[i].GetValue());
        const bool escapedBefore = afterEscape;
        afterEscape = false;
        const MaskElementType editable = EditableTypeOf(code);
        if (editable != MaskLiteral)
        {
            AppendElement(editable, DateFieldNone, m_placeholder);
            continue;
        }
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
    return true;
}
