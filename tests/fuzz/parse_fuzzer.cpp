// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// Fuzzes the lenient parsing of the decimal and hexadecimal fields against an independent model
// of the same 32-bit rules, computed in 128-bit arithmetic.

#include "numberforms.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

int ModelDigit(uint32_t c)
{
    if (c >= '0' && c <= '9')
        return int(c - '0');
    if (c >= 'a' && c <= 'z')
        return int(c - 'a' + 10);
    if (c >= 'A' && c <= 'Z')
        return int(c - 'A' + 10);
    return 99;
}

uint32_t ModelParse(const std::vector<uint32_t>& text, int base)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    if (base == 16 && i + 2 < text.size() + 0 && text[i] == '0' &&
        (text[i + 1] == 'x' || text[i + 1] == 'X') && ModelDigit(text[i + 2]) < 16)
        i += 2;
    unsigned __int128 value = 0;
    bool digits = false;
    for (; i < text.size() && ModelDigit(text[i]) < base; ++i)
    {
        digits = true;
        value = value * unsigned(base) + unsigned(ModelDigit(text[i]));
        if (value > (unsigned __int128)1 << 100)
            value = (unsigned __int128)1 << 100;
    }
    if (!digits)
        return 0;
    if (value > 0xFFFFFFFFu)
        return 0xFFFFFFFFu;
    const unsigned __int128 modulus = (unsigned __int128)1 << 32;
    return uint32_t(negative ? (modulus - value) % modulus : value);
}

void Check(const wxString& text)
{
    std::vector<uint32_t> codes;
    for (wxUniChar c : text)
        codes.push_back(c.GetValue());
    const uint32_t decimal = ParseDecimalNumber(text);
    const uint32_t hex = ParseHexNumber(text);
    if (decimal != ModelParse(codes, 10) || hex != ModelParse(codes, 16))
    {
        std::fprintf(stderr, "parse mismatch: decimal %u model %u, hex %u model %u\n", decimal,
                     ModelParse(codes, 10), hex, ModelParse(codes, 16));
        std::abort();
    }
    // What is formatted parses back.
    if (ParseDecimalNumber(FormatDecimalNumber(decimal)) != decimal)
        std::abort();
    wxString digits = FormatHexNumber(hex);
    digits.Replace(" ", "");
    if (ParseHexNumber(digits) != hex)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Each byte as the code point of the same value (Latin-1); a wxUniChar made from an unsigned
    // char would decode it in the locale's encoding instead.
    wxString latin1;
    for (size_t i = 0; i < size; ++i)
        latin1 += wxUniChar(static_cast<unsigned>(data[i]));
    Check(latin1);
    Check(wxString::FromUTF8(reinterpret_cast<const char*>(data), size));
    return 0;
}
