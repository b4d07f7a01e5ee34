///////////////////////////////////////////////////////////////////////////////
// Name:        asciichars.h
// Purpose:     Locale-independent ASCII character classes.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_ASCIICHARS_H
#define RADIXMORPH_ASCIICHARS_H

// The C library's classification follows the locale and is undefined for most codes outside
// unsigned char; these take any code and know nothing but ASCII.
constexpr bool AsciiIsDigit(int code)
{
    return code >= '0' && code <= '9';
}
constexpr bool AsciiIsUpper(int code)
{
    return code >= 'A' && code <= 'Z';
}
constexpr bool AsciiIsLower(int code)
{
    return code >= 'a' && code <= 'z';
}
constexpr bool AsciiIsLetter(int code)
{
    return AsciiIsUpper(code) || AsciiIsLower(code);
}
constexpr bool AsciiIsHexDigit(int code)
{
    return AsciiIsDigit(code) || (code >= 'A' && code <= 'F') || (code >= 'a' && code <= 'f');
}
constexpr bool AsciiIsSpace(int code)
{
    return code == ' ' || (code >= '\t' && code <= '\r');
}
constexpr bool AsciiIsPrintable(int code)
{
    return code >= 32 && code <= 126;
}
constexpr int AsciiToUpper(int code)
{
    return AsciiIsLower(code) ? code - 'a' + 'A' : code;
}
constexpr int AsciiToLower(int code)
{
    return AsciiIsUpper(code) ? code - 'A' + 'a' : code;
}

#endif // RADIXMORPH_ASCIICHARS_H
