///////////////////////////////////////////////////////////////////////////////
// Name:        maskdata.cpp
// Purpose:     wxMaskData: character classes of the mask element types.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "radixmorph/maskdata.h"

#include "asciichars.h"

// Decides for a single mask element which typed characters it takes and in which letter case it
// keeps them. IsValidChar is the test and ApplyCase the conversion, with StoredCase choosing its
// direction from the element's type. ApplyCase tests nothing itself and narrows to one byte, so a
// code has to pass IsValidChar first.
wxIMPLEMENT_DYNAMIC_CLASS(wxMaskData, wxObject);

wxMaskData::wxMaskData(MaskElementType type, MaskDateField dateField, unsigned char ch)
    : m_type(type), m_dateField(dateField), m_char(ch)
{
}

bool wxMaskData::IsValidChar(int code) const
{
    switch (m_type)
    {
    case MaskDigit:
        return AsciiIsDigit(code);
    case MaskHexDigit:
        return AsciiIsHexDigit(code);
    case MaskAlphanumeric:
        return AsciiIsDigit(code) || AsciiIsLetter(code);
    // Either case passes here, since ApplyCase sets it afterwards: 'q' typed at a '>' position is
    // taken and kept as 'Q'.
    case MaskLetter:
    case MaskUpperLetter:
    case MaskLowerLetter:
        return AsciiIsLetter(code);
    case MaskAnyChar:
        return IsStorable(code);
    // Literals, separators and escaped characters take no input.
    default:
        return false;
    }
}

wxMaskData::Case wxMaskData::StoredCase() const
{
    switch (m_type)
    {
    case MaskHexDigit:
    case MaskUpperLetter:
        return Case::Upper;
    case MaskLowerLetter:
        return Case::Lower;
    default:
        return Case::None;
    }
}

unsigned char wxMaskData::ApplyCase(int code) const
{
    switch (StoredCase())
    {
    case Case::Upper:
        return static_cast<unsigned char>(AsciiToUpper(code));
    case Case::Lower:
        return static_cast<unsigned char>(AsciiToLower(code));
    case Case::None:
        break;
    }
    return static_cast<unsigned char>(code);
}
