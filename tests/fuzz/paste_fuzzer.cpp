// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// Fuzzes what the digits-only field makes of pasted text: whatever arrives, the field shows no
// invisible character, every script's digits come out as the ASCII digits of the same value and
// in the same order, nothing else is changed or moved, and a second pass changes nothing.

#include "numericinput.h"

#include <glib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

void Fail(const char* what)
{
    std::fprintf(stderr, "paste normaliser: %s\n", what);
    std::abort();
}

// Characters that show nothing, or break a line, listed by hand rather than by the Unicode
// category the normaliser asks for.
bool IsKnownInvisible(uint32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

bool IsAsciiDigit(uint32_t c)
{
    return c >= '0' && c <= '9';
}

void Check(const wxString& pasted)
{
    const wxString shown = PastedNumberText(pasted);
    std::vector<int> digitsPasted;
    for (wxUniChar c : pasted)
    {
        const int value = g_unichar_digit_value(static_cast<gunichar>(c.GetValue()));
        if (value >= 0)
            digitsPasted.push_back(value);
    }
    std::vector<int> digitsShown;
    size_t next = 0; // where in the pasted text the next kept character must come from
    for (wxUniChar ch : shown)
    {
        const uint32_t c = ch.GetValue();
        if (IsKnownInvisible(c))
            Fail("an invisible character is shown");
        if (IsAsciiDigit(c))
        {
            digitsShown.push_back(static_cast<int>(c - '0'));
            continue;
        }
        if (g_unichar_digit_value(static_cast<gunichar>(c)) >= 0)
            Fail("a digit of another script is shown as it came");
        while (next < pasted.length() && pasted[next].GetValue() != c)
            ++next;
        if (next == pasted.length())
            Fail("a character is shown that was not pasted, or out of order");
        ++next;
    }
    if (digitsShown != digitsPasted)
        Fail("the digits shown are not the digits pasted");
    if (PastedNumberText(shown) != shown)
        Fail("a second pass changes the text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // UTF-8 for the scripts and marks; every four bytes as one code point as well, to reach all
    // of Unicode.
    Check(wxString::FromUTF8(reinterpret_cast<const char*>(data), size));
    wxString codes;
    for (size_t i = 0; i + 4 <= size; i += 4)
    {
        uint32_t c = (uint32_t(data[i]) | uint32_t(data[i + 1]) << 8 | uint32_t(data[i + 2]) << 16 |
                      uint32_t(data[i + 3]) << 24) %
                     0x110000;
        if (c >= 0xD800 && c <= 0xDFFF)
            c -= 0x800;
        codes += wxUniChar(c);
    }
    Check(codes);
    return 0;
}
