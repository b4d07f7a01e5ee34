// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// Date and time validation of the mask engine, for a fixed current year.

#include "radixmorph/maskmodel.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

struct ValidationCase
{
    const char* mask;
    const char* typed; // laid as the plain value; '_' is the placeholder
    int year;          // the current year
    bool valid;
    // The display text once Validate has run, including any padding or filled-in parts; it is
    // checked for invalid input too.
    const char* after;
};

class TidyCounter : public MaskModelListener
{
public:
    void OnMaskValueLaid() override {}
    void OnMaskFieldsTidied() override { ++tidied; }
    int tidied = 0;
};

// A wholly empty mask is valid, but once any position is filled an empty day or month fails, even
// if the filled position is no date digit, as in ##-dd. An empty year takes the current one. Year
// digits count without their blanks: 07__ and __07 both give 2007, while the three digits 007_
// give 0007. In a two-digit time field a blank after the digit counts as zero and one before it as
// a leading zero, so 2_ becomes 20 and _9 becomes 09. Date and time are tidied separately: month
// 13 leaves its date untouched while _930 still becomes 09:30.
TEST(MaskValidation, DatesAndTimesAreCheckedAndTidied)
{
    const ValidationCase cases[] = {
        {"dd/mm/yyyy", "", 2026, true, "__/__/____"},
        {"dd/mm/yyyy", "31042007", 2026, false, "31/04/2007"},
        {"dd/mm/yyyy", "30042007", 2026, true, "30/04/2007"},
        {"dd/mm/yyyy", "29022008", 2026, true, "29/02/2008"},
        {"dd/mm/yyyy", "29022007", 2026, false, "29/02/2007"},
        {"dd/mm/yyyy", "29021900", 2026, false, "29/02/1900"},
        {"dd/mm/yyyy", "29022000", 2026, true, "29/02/2000"},
        // The Gregorian rule carried back before its introduction, down to the year 0000.
        {"dd/mm/yyyy", "29021500", 2026, false, "29/02/1500"},
        {"dd/mm/yyyy", "29020400", 2026, true, "29/02/0400"},
        {"dd/mm/yyyy", "29020000", 2026, true, "29/02/0000"},
        {"dd/mm/yyyy", "31049999", 2026, false, "31/04/9999"},
        {"dd/mm/yyyy", "1_______", 2026, false, "1_/__/____"},
        {"dd/mm/yyyy", "051107__", 2026, true, "05/11/2007"},
        {"dd/mm/yyyy", "0511__07", 2026, true, "05/11/2007"},
        {"dd/mm/yyyy", "_5_1____", 2026, true, "05/01/2026"},
        {"dd/mm/yyyy", "_5_1____", 1999, true, "05/01/1999"},
        {"dd/mm/yyyy", "5_1_2007", 2026, false, "5_/1_/2007"},
        {"dd/mm/yyyy", "00012007", 2026, false, "00/01/2007"},
        {"dd/mm/yyyy", "01132007", 2026, false, "01/13/2007"},
        {"dd/mm/yyyy", "0101007_", 2026, true, "01/01/0007"},
        {"dd/mm/yyyy", "3112___9", 2026, true, "31/12/2009"},
        {"dd/mm", "2902", 2028, true, "29/02"},
        {"dd/mm", "2902", 2026, false, "29/02"},
        {"dd", "31", 2026, true, "31"},
        {"yyyy", "7___", 2026, true, "2007"},
        {"yy", "07", 2026, true, "07"},
        {"yy", "__", 2026, true, "__"},
        {"hh:nn", "2___", 2026, true, "20:00"},
        {"hh:nn", "2400", 2026, false, "24:00"},
        {"hh:nn", "_95_", 2026, true, "09:50"},
        {"hh:nn:ss", "235959", 2026, true, "23:59:59"},
        {"hh:nn:ss", "23_960", 2026, false, "23:_9:60"},
        {"hh:nn", "0000", 2026, true, "00:00"},
        {"dd/mm/yyyy hh:nn", "01132007_930", 2026, false, "01/13/2007 09:30"},
        {"dd/mm/yyyy hh:nn", "0102____2_5_", 2026, true, "01/02/2026 20:50"},
        {"##-dd", "12____", 2026, false, "12-__"},
        {"XX  XX  XX  XX", "DEADBEEF", 2026, true, "DE  AD  BE  EF"},
    };
    for (const ValidationCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.mask) + " with " + c.typed);
        MaskModel model;
        model.ParseMask(c.mask);
        // No placeholder is set here, so the table relies on the model's default being an
        // underscore, both for blanks in the typed text and for those in the result.
        model.LayValue(c.typed);
        EXPECT_EQ(model.Validate(c.year), c.valid);
        EXPECT_EQ(model.GetDisplayText(), c.after);
        // Validate clears the changed flag whatever its verdict, so a failed check also counts as
        // done.
        EXPECT_FALSE(model.IsDirty());
        EXPECT_EQ(model.IsValid(), c.valid);
    }
}

TEST(MaskValidation, TextIsRewrittenOnlyWhenValidationDoesItsWork)
{
    MaskModel model;
    TidyCounter counter;
    // Attached before the mask is parsed, so a tidying notice sent by ParseMask would also be
    // counted and break the zero expected below.
    model.SetListener(&counter);
    model.ParseMask("dd/mm/yyyy");

    EXPECT_TRUE(model.Validate(2026));
    EXPECT_EQ(counter.tidied, 0) << "an empty date is left alone";

    model.LayValue("31042007");
    EXPECT_FALSE(model.Validate(2026));
    EXPECT_EQ(counter.tidied, 1) << "an invalid date is still written back";
    EXPECT_FALSE(model.Validate(2026));
    EXPECT_EQ(counter.tidied, 1) << "nothing changed since: the cached result";

    // Turns 31/04/2007 into 30/04/2007, a day April has. The edit discards the cached result, so
    // the next Validate does the work again and the count rises to 2.
    model.SetCharAt(1, '0');
    EXPECT_TRUE(model.Validate(2026));
    EXPECT_EQ(counter.tidied, 2);
}

TEST(MaskValidation, OddlyRepeatedFieldsDoNotOverflow)
{
    // A year wider than any number it can be written as keeps its leading zeros.
    MaskModel wide;
    // All forty letters become positions of a single year field. The 7 reads as 2007, whose four
    // digits are then padded with 36 zeros to fill the field.
    wide.ParseMask(wxString('y', 40));
    wide.LayValue("7");
    EXPECT_TRUE(wide.Validate(2026));
    EXPECT_EQ(wide.GetDisplayText(), wxString('0', 36) + "2007");

    MaskModel model;
    // The six dd pairs offer twelve day digits and the five yy pairs ten year digits. Joined into
    // one number, either run of nines would exceed 32 bits, so the test asks for a plain refusal.
    model.ParseMask("dd-dd-dd-dd-dd-dd yy-yy-yy-yy-yy");
    model.LayValue("9999999999999999999999");
    EXPECT_FALSE(model.Validate(2026));
}

} // namespace
