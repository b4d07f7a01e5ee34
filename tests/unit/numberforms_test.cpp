// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// The converter's three text forms and the lenient 32-bit parsing of its fields.

#include "numberforms.h"

#include <gtest/gtest.h>

namespace
{

struct FormCase
{
    uint32_t value;
    const char* hex;
    const char* decimal;
    const char* bytes[4]; // byte 3 first
};

// Zero has an empty decimal form, unlike its hexadecimal and binary ones. The other rows cover the
// lowest and highest bit, all bits set, and a leading zero digit that the hexadecimal text must
// keep.
const FormCase formCases[] = {
    {0u, "00  00  00  00", "", {"00000000", "00000000", "00000000", "00000000"}},
    {1u, "00  00  00  01", "1", {"00000000", "00000000", "00000000", "00000001"}},
    {0x80000000u, "80  00  00  00", "2147483648", {"10000000", "00000000", "00000000", "00000000"}},
    {0xDEADBEEFu, "DE  AD  BE  EF", "3735928559", {"11011110", "10101101", "10111110", "11101111"}},
    {0xFFFFFFFFu, "FF  FF  FF  FF", "4294967295", {"11111111", "11111111", "11111111", "11111111"}},
    {0x0AFF0012u, "0A  FF  00  12", "184483858", {"00001010", "11111111", "00000000", "00010010"}},
};

TEST(NumberForms, FormatsEveryFormOfTheNumber)
{
    for (const FormCase& c : formCases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatHexNumber(c.value), c.hex);
        EXPECT_EQ(FormatDecimalNumber(c.value), c.decimal);
        // Byte 0 is the least significant while the table lists byte 3 first, hence 3 - byte. For
        // 0x80000000, byte 3 is 10000000 and is found at index 0.
        for (unsigned byte = 0; byte < 4; ++byte)
            EXPECT_EQ(FormatByteBits(c.value, byte), c.bytes[3 - byte]) << "byte " << byte;
    }
}

// The field's mask and the formatted text come from one shape: every digit of the text stands
// where the mask takes a hexadecimal digit, and every other character is the mask's own.
TEST(NumberForms, TheHexTextFitsTheFieldsMask)
{
    const wxString mask = HexFieldMask();
    EXPECT_EQ(mask, "XX  XX  XX  XX");
    for (const FormCase& c : formCases)
    {
        const wxString text = FormatHexNumber(c.value);
        // Stops the test on a length mismatch, because the loop below uses the mask's length to
        // index the text.
        ASSERT_EQ(text.length(), mask.length()) << c.hex;
        for (size_t i = 0; i < mask.length(); ++i)
        {
            // The lookup holds capitals only, so a formatter that wrote lower-case digits would
            // fail here.
            if (mask[i] == 'X')
                EXPECT_NE(wxString("0123456789ABCDEF").Find(text[i]), wxNOT_FOUND)
                    << c.hex << " at " << i;
            else
                EXPECT_EQ(text[i], mask[i]) << c.hex << " at " << i;
        }
    }
}

TEST(NumberForms, FormsParseBackToTheirNumber)
{
    for (const FormCase& c : formCases)
    {
        wxString digits = c.hex;
        // The gaps have to go first: parsing ends at the first character that is no digit, so DE
        // AD  BE  EF would give only 0xDE.
        digits.Replace(" ", "");
        EXPECT_EQ(ParseHexNumber(digits), c.value);
        // Zero also makes the round trip, since its empty decimal text parses as 0.
        EXPECT_EQ(ParseDecimalNumber(c.decimal), c.value);
    }
}

struct ParseCase
{
    const char* text;
    uint32_t value;
};

// A minus sign negates modulo 2 to the 32nd, so -1 gives 4294967295 and -4294967295 gives 1. A
// magnitude that does not fit is held at 4294967295 whatever the sign, as for -4294967296. Leading
// white space and one sign are skipped, but a space or second sign after the sign leaves no digits
// and gives 0. In 0x10 the x ends the number after its first 0.
TEST(NumberForms, DecimalParsingFollowsStrtoulHeldTo32Bits)
{
    const ParseCase cases[] = {
        {"", 0u},
        {"0", 0u},
        {"007", 7u},
        {"-1", 4294967295u},
        {"-0", 0u},
        {"-2", 4294967294u},
        {"-4294967295", 1u},
        {"-4294967296", 4294967295u},
        {"+7", 7u},
        {"  12", 12u},
        {"\t\n\v\f\r 5", 5u},
        {"12abc", 12u},
        {"abc", 0u},
        {"+", 0u},
        {"- 5", 0u},
        {"+-5", 0u},
        {"4294967295", 4294967295u},
        {"4294967296", 4294967295u},
        {"9999999999", 4294967295u},
        {"99999999999999999999", 4294967295u},
        {"00000000000000000000042", 42u},
        {"0x10", 0u},
        {"1 2", 1u},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(ParseDecimalNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberForms, DecimalParsingKnowsOnlyAsciiDigitsAndSpaces)
{
    // Fullwidth digits and an ideographic space are not ASCII, whatever the locale says.
    EXPECT_EQ(ParseDecimalNumber(wxString::FromUTF8("\xef\xbc\x91\xef\xbc\x92")), 0u);
    // The literal is split so that the 5 does not become part of the hexadecimal escape before it.
    // The wide space is not skipped, so parsing ends before reaching the 5.
    EXPECT_EQ(ParseDecimalNumber(wxString::FromUTF8("\xe3\x80\x80"
                                                    "5")),
              0u);
    // The digits read before a foreign one still count, so the result is 7 and not 0.
    EXPECT_EQ(ParseDecimalNumber(wxString::FromUTF8("7\xef\xbc\x91")), 7u);
}

// The 0x prefix is optional and counts only with a hexadecimal digit behind it; in 0xg just the
// leading 0 is read. The limit is eight significant digits: 100000000 is one more than FFFFFFFF
// and is held at that value.
TEST(NumberForms, HexParsingFollowsStrtoulHeldTo32Bits)
{
    const ParseCase cases[] = {
        {"DEADBEEF", 0xDEADBEEFu},
        {"deadbeef", 0xDEADBEEFu},
        {"00000000", 0u},
        {"0x1F", 0x1Fu},
        {"0X1f", 0x1Fu},
        {"0x", 0u},
        {"0xg", 0u},
        {"-1", 0xFFFFFFFFu},
        {"  ff", 0xFFu},
        {"FFFFFFFF", 0xFFFFFFFFu},
        {"100000000", 0xFFFFFFFFu},
        {"12G4", 0x12u},
        {"", 0u},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(ParseHexNumber(c.text), c.value) << '"' << c.text << '"';
}

} // namespace
