///////////////////////////////////////////////////////////////////////////////
// Name:        maskdata.h
// Purpose:     One element of an input mask: what a position shows and accepts.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_MASKDATA_H
#define RADIXMORPH_MASKDATA_H

#include <wx/object.h>

#include <cstdint>

/// The values are part of the mask model: the editable types form one contiguous range, so that
/// every editability test is a range test.
enum MaskElementType
{
    MaskDecimalSeparator = 0,
    MaskThousandsSeparator = 1,
    MaskTimeSeparator = 2,
    MaskDateSeparator = 3,
    MaskDigit = 4,
    MaskHexDigit = 5,
    MaskAlphanumeric = 6,
    MaskLetter = 7,
    MaskUpperLetter = 8,
    MaskLowerLetter = 9,
    MaskAnyChar = 10,
    MaskEscaped = 11,
    MaskLiteral = 12,

    MaskFirstEditable = MaskDigit,
    MaskLastEditable = MaskAnyChar
};

enum MaskDateField
{
    DateFieldNone = 0,
    DateFieldDay = 1,
    DateFieldMonth = 2,
    DateFieldYear = 3,
    DateFieldHour = 4,
    DateFieldMinute = 5,
    DateFieldSecond = 6,

    DateFieldCount
};

class wxMaskData : public wxObject
{
public:
    wxMaskData() = default;
    wxMaskData(MaskElementType type, MaskDateField dateField, unsigned char ch);

    /// The characters an element can hold at all, and so the ones that can be typed into a
    /// mask: printable ASCII and the rest of Latin-1 (from 128 to 255).
    static bool IsStorable(int code)
    {
        return (code >= 32 && code <= 126) || (code >= 128 && code <= 255);
    }

    /// Whether a character code fits this element's type. Codes are those of the toolkit's
    /// characters; everything from 128 up is neither a digit nor a letter.
    bool IsValidChar(int code) const;

    /// The case this element stores letters in: upper for hexadecimal digits and '>', lower for
    /// '<', none for the rest.
    enum class Case
    {
        None,
        Upper,
        Lower
    };
    Case StoredCase() const;

    /// The form in which an accepted character is stored, in the element's case.
    unsigned char ApplyCase(int code) const;

    bool IsEditable() const { return m_type >= MaskFirstEditable && m_type <= MaskLastEditable; }

    int32_t m_type = MaskLiteral;
    int32_t m_dateField = DateFieldNone;
    unsigned char m_char = 0;

private:
    wxDECLARE_DYNAMIC_CLASS(wxMaskData);
};

#endif // RADIXMORPH_MASKDATA_H
