///////////////////////////////////////////////////////////////////////////////
// Name:        numberforms.cpp
// Purpose:     Formatting and lenient 32-bit parsing of the converter's number.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "numberforms.h"

#include "asciichars.h"

namespace
{

int CodeOf(wxUniChar ch)
{
    return static_cast<int>(ch.GetValue());
}

// The value of a digit in any base up to 36, as strtoul reads it; 36 for anything else.
int DigitValue(wxUniChar ch)
{
    const int code = CodeOf(ch);
    if (AsciiIsDigit(code))
        return code - '0';
    if (AsciiIsLetter(code))
        return AsciiToLower(code) - 'a' + 10;
    return 36;
}

uint32_t ParseNumber(const wxString& text, unsigned base)
{
    wxString::const_iterator it = text.begin();
    const wxString::const_iterator end = text.end();
    while (it != end && AsciiIsSpace(CodeOf(*it)))
        ++it;
    bool negative = false;
    if (it != end && (*it == '+' || *it == '-'))
    {
        negative = *it == '-';
        ++it;
    }
    // As with strtoul, "0x" counts as a prefix only when a hexadecimal digit follows it;
    // otherwise the 0 alone is the number.
    if (base == 16 && it != end && *it == '0')
    {
        wxString::const_iterator x = it + 1;
        if (x != end && (*x == 'x' || *x == 'X') && x + 1 != end && DigitValue(*(x + 1)) < 16)
            it = x + 1;
    }
    uint64_t magnitude = 0;
    bool overflow = false;
    for (; it != end; ++it)
    {
        const int digit = DigitValue(*it);
        if (digit >= static_cast<int>(base))
            break;
        magnitude = magnitude * base + static_cast<unsigned>(digit);
        if (magnitude > MaxNumber)
        {
            overflow = true;
            magnitude = MaxNumber;
        }
    }
    if (overflow)
        return MaxNumber;
    const uint32_t value = static_cast<uint32_t>(magnitude);
    return negative ? 0u - value : value;
}

template <typename ByteText> wxString InHexShape(ByteText byteText)
{
    wxString text;
    for (unsigned byte = ByteCount; byte-- > 0;)
    {
        if (byte != ByteCount - 1)
            text += HexByteSeparator;
        text += byteText(byte);
    }
    return text;
}

} // namespace

wxString HexFieldMask()
{
    return InHexShape([](unsigned) { return wxString("XX"); });
}

wxString FormatHexNumber(uint32_t value)
{
    return InHexShape([value](unsigned byte)
                      { return wxString::Format("%02X", (value >> (8 * byte)) & 0xFFu); });
}

wxString FormatDecimalNumber(uint32_t value)
{
    return value == 0 ? wxString() : wxString::Format("%u", value);
}

wxString FormatByteBits(uint32_t value, unsigned byte)
{
    wxString bits;
    for (int bit = static_cast<int>(byte) * 8 + 7; bit >= static_cast<int>(byte) * 8; --bit)
        bits += (value >> bit) & 1u ? '1' : '0';
    return bits;
}

uint32_t ParseDecimalNumber(const wxString& text)
{
    return ParseNumber(text, 10);
}

uint32_t ParseHexNumber(const wxString& text)
{
    return ParseNumber(text, 16);
}
