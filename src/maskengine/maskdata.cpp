///////////////////////////////////////////////////////////////////////////////
// Name:        maskdata.cpp
// Purpose:     wxMaskData: character classes of the mask element types.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "radixmorph/maskdata.h"

#include "asciichars.h"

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
    case MaskLetter:
    case MaskUpperLetter:
    case MaskLowerLetter:
        return AsciiIsLetter(code);
    case MaskAnyChar:
        return (code >= 32 && code <= 126) || (code >= 128 && code <= 255);
    default:
        return false;
    }
}

unsigned char wxMaskData::ApplyCase(int code) const
{
    switch (m_type)
    {
    case MaskHexDigit:
    case MaskUpperLetter:
        return static_cast<unsigned char>(AsciiToUpper(code));
    case MaskLowerLetter:
        return static_cast<unsigned char>(AsciiToLower(code));
    default:
        return static_cast<unsigned char>(code);
    }
}
