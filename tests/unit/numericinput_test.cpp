// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// What the digits-only field makes of pasted text: it shows the number the text reads as, with
// nothing invisible in it.

#include "numericinput.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

wxString Utf8(const char* text)
{
    return wxString::FromUTF8(text);
}

TEST(PastedNumberText, ShowsTheNumberTheTextReadsAsAndNothingInvisible)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1234", "1234"},
        {"", ""},
        // The decimal digits of other scripts become the ASCII ones of the same value.
        {"\xef\xbc\x91\xef\xbc\x92", "12"},         // fullwidth
        {"\xd9\xa1\xd9\xa2\xd9\xa3", "123"},        // Arabic-Indic
        {"\xdb\xb4\xdb\xb5", "45"},                 // extended Arabic-Indic
        {"\xe0\xa5\xa7\xe0\xa5\xa6", "10"},         // Devanagari
        {"\xe0\xb9\x99", "9"},                      // Thai
        {"\xf0\x9d\x9f\x8e\xf0\x9d\x9f\x97", "09"}, // mathematical bold
        // Bidirectional marks, zero-width characters and the byte order mark go.
        {"\xe2\x80\x8f"
         "12\xe2\x80\x8e",
         "12"}, // RLM, LRM
        {"\xe2\x80\xae"
         "34\xe2\x80\xac",
         "34"}, // RLO ... PDF
        {"\xe2\x81\xa6"
         "56\xe2\x81\xa9",
         "56"}, // LRI ... PDI
        {"1\xe2\x80\x8b"
         "2\xe2\x80\x8d"
         "3\xe2\x81\xa0",
         "123"}, // ZWSP, ZWJ, word joiner
        {"\xef\xbb\xbf"
         "7",
         "7"}, // BOM
        {"\xc2\xad"
         "8",
         "8"}, // soft hyphen
        // Line breaks and other control characters go.
        {"12\n34\r\n", "1234"},
        {"1\t2\x01"
         "3",
         "123"},
        {"4\xe2\x80\xa8"
         "5\xe2\x80\xa9",
         "45"}, // line, paragraph separator
        {"\xc2\x85"
         "6",
         "6"}, // NEL
        // Everything else stays as it came: the owner reads it.
        {"-12", "-12"},
        {"+3", "+3"},
        {" 4 5 ", " 4 5 "},
        {"1\xc2\xa0"
         "000",
         "1\xc2\xa0"
         "000"}, // no-break space
        {"12abc", "12abc"},
        {"\xe2\x85\xa0\xe2\x85\xa1", "\xe2\x85\xa0\xe2\x85\xa1"}, // Roman numerals: no Nd
        {"\xc2\xb2", "\xc2\xb2"},                                 // superscript two: no Nd
        // Only invisible characters: nothing.
        {"\xe2\x80\x8b\xe2\x80\x8f\n", ""},
    };
    for (const auto& [pasted, shown] : cases)
        EXPECT_EQ(PastedNumberText(Utf8(pasted)), Utf8(shown)) << pasted;
}

// What an input method commits is typed as the person meant it: full-width digits and Latin
// letters, and other scripts' digits, as ASCII; everything else, marks included, as it came, for
// the field's rules to decide character by character.
TEST(CommittedText, TypesFullWidthFormsAndOtherDigitsAsAscii)
{
    const std::pair<const char*, const char*> cases[] = {
        {"12", "12"},
        {"\xef\xbc\x91\xef\xbc\x92", "12"},              // fullwidth 1 2
        {"\xef\xbc\xa1\xef\xbd\x86\xef\xbc\xba", "AfZ"}, // fullwidth A f Z
        {"\xd9\xa3\xd9\xa4", "34"},                      // Arabic-Indic
        {"\xc2\xb4"
         "1",
         "\xc2\xb4"
         "1"},                                                    // a dead key's accent stays
        {"\xef\xbc\x81\xef\xbc\x8b", "\xef\xbc\x81\xef\xbc\x8b"}, // fullwidth ! + are no letters
        {"\xe3\x81\x82", "\xe3\x81\x82"},                         // hiragana a
        {"\xe2\x80\x8f", "\xe2\x80\x8f"},                         // a mark is the field's to refuse
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommittedText(Utf8(c.first)), Utf8(c.second)) << c.first;
}

} // namespace
