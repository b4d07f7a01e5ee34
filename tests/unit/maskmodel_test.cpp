// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// The window-free mask engine: grammar, laying values, editing primitives and validation.

#include "radixmorph/maskmodel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Records what a control would write, in order.
class RecordingListener : public MaskModelListener
{
public:
    explicit RecordingListener(const MaskModel& model) : m_model(model) {}
    // The text is read back from the model during the call, so each entry shows what a control
    // would find at that moment. A model that notified before changing its elements would leave
    // the old text here.
    void OnMaskValueLaid() override { laid.push_back(m_model.GetDisplayText().ToStdString()); }
    void OnMaskFieldsTidied() override { tidied.push_back(m_model.GetDisplayText().ToStdString()); }

    std::vector<std::string> laid;
    std::vector<std::string> tidied;

private:
    // Held by reference, so the model has to outlive the listener; the test that uses it declares
    // the model first.
    const MaskModel& m_model;
};

// Drops the result of ParseMask, so it suits masks that are expected to be accepted; the refusal
// test calls ParseMask itself.
MaskModel ModelOf(const wxString& mask, int placeholder = '_')
{
    MaskModel model;
    model.ParseMask(mask);
    model.SetPlaceholder(placeholder);
    return model;
}

// One letter per element: type code, then the date field digit where there is one.
std::string Shape(const MaskModel& model)
{
    // Indexed by the numeric value of the element type, so the order has to follow the
    // MaskElementType enumerators: a literal must have the value 12 to give L. An enumerator
    // inserted in the middle would shift the letters after it.
    static const char codes[] = ".,:/#XA?><&\\L";
    std::string shape;
    for (long i = 0; i < model.GetCount(); ++i)
    {
        const wxMaskData& e = model.GetElement(i);
        shape += codes[e.m_type];
        // Adding the field to '0' yields a single character only for values up to 9. A day
        // position gives #1 and a year position #3, so dd/yy reads #1#1/#3#3.
        if (e.m_dateField != DateFieldNone)
            shape += static_cast<char>('0' + e.m_dateField);
    }
    return shape;
}

// The source doubles each backslash: the case written with two before #.## is a mask with one,
// where backslash and # merge into a single escaped element that shows #. A lone backslash at the
// end becomes a literal with no text, so that mask has three elements but shows ab.
TEST(MaskGrammar, EveryMaskCharacterMakesItsElement)
{
    struct Case
    {
        const char* mask;
        const char* shape;
        const char* display;
    } cases[] = {
        {".,:/", ".,:/", ".,:/"},
        {"#XA?><&", "#XA?><&", "_______"},
        {"XX  XX  XX  XX", "XXLLXXLLXXLLXX", "__  __  __  __"},
        {"Zq-", "LLL", "Zq-"},
        {"\\#.##", "\\.##", "#.__"},
        {"\\\\\\X", "\\\\", "\\X"},
        {"ab\\", "LLL", "ab"},
        {"\\", "L", ""},
        {"", "", ""},
    };
    for (const Case& c : cases)
    {
        const MaskModel model = ModelOf(c.mask);
        EXPECT_EQ(Shape(model), c.shape) << c.mask;
        EXPECT_EQ(model.GetDisplayText(), c.display) << c.mask;
    }
}

// A d becomes a day position when exactly one of its neighbours is also a d, so ddd keeps its
// middle letter as a literal and dddd its middle two. A y needs at least one y beside it, so yyy
// gives three year positions. An escaped letter does not count as a neighbour: after an escaped d,
// one more d stays literal, while two more form a day. Upper-case letters are plain literals.
TEST(MaskGrammar, DateAndTimeLettersNeedTheirNeighbours)
{
    struct Case
    {
        const char* mask;
        const char* shape;
    } cases[] = {
        {"dd/mm/yyyy", "#1#1/#2#2/#3#3#3#3"},
        {"hh:nn:ss", "#4#4:#5#5:#6#6"},
        {"d", "L"},
        {"ddd", "#1L#1"},
        {"dddd", "#1LL#1"},
        {"y", "L"},
        {"yy", "#3#3"},
        {"yyy", "#3#3#3"},
        {"DD/MM/YY", "LL/LL/LL"},
        {"md", "LL"},
        {"\\dd", "\\L"},
        {"\\ddd", "\\#1#1"},
        {"\\yy", "\\L"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shape(ModelOf(c.mask)), c.shape) << c.mask;
}

TEST(MaskGrammar, AMaskNoElementCanShowIsRefusedAndTheOldOneKept)
{
    // One model serves all the refused masks in turn, so a refusal that damaged it would also show
    // in the later rounds.
    MaskModel model = ModelOf("##/##");
    // Built from a character because a C string would end at the zero and give an empty string,
    // which is a mask that ParseMask accepts.
    const wxString nul(wxUniChar(0));
    for (const wxString& mask : {"#" + nul + "#", "\\" + nul, wxString("XX") + wxUniChar(0x20AC),
                                 "\\" + wxString(wxUniChar(0x20AC)), nul})
    {
        EXPECT_FALSE(MaskModel::IsShowableMask(mask));
        EXPECT_FALSE(model.ParseMask(mask));
        EXPECT_EQ(model.GetCount(), 5);
        EXPECT_EQ(model.GetDisplayText(), "__/__");
    }
    // Latin-1 is what an element holds: all of it can be shown.
    EXPECT_TRUE(model.ParseMask(wxString("#") + wxUniChar(255) + wxUniChar(1)));
    EXPECT_EQ(model.GetDisplayText(), wxString("_") + wxUniChar(255) + wxUniChar(1));
}

// Element indexes and text positions may differ: here the elements number three and the characters
// two. Code that walks both must not take one count for the other.
TEST(MaskGrammar, TrailingBackslashTakesAnElementButNoTextPosition)
{
    const MaskModel model = ModelOf("##\\");
    EXPECT_EQ(model.GetCount(), 3);
    EXPECT_EQ(model.GetDisplayText().length(), 2u);
}

// The upper and lower letter types accept both cases; changing the case is left to ApplyCase, so a
// typed q is valid for an upper-case position and is stored as Q.
TEST(MaskData, CharacterClassesAreAsciiOnly)
{
    struct Case
    {
        MaskElementType type;
        const char* accepted;
        const char* refused;
    } cases[] = {
        {MaskDigit, "0123456789", "aA /"},
        {MaskHexDigit, "0123456789abcdefABCDEF", "gG x"},
        {MaskAlphanumeric, "09azAZ", " _-"},
        {MaskLetter, "azAZ", "09 "},
        {MaskUpperLetter, "azAZ", "09 "},
        {MaskLowerLetter, "azAZ", "09 "},
        {MaskAnyChar, " ~a0", "\x7f\x1f"},
        {MaskLiteral, "", "a0 "},
        {MaskEscaped, "", "a0 "},
        {MaskDateSeparator, "", "/"},
    };
    for (const Case& c : cases)
    {
        const wxMaskData element(c.type, DateFieldNone, 0);
        // The strings hold ASCII alone, so a signed char cannot turn negative on its way to
        // IsValidChar. Codes from 128 up are passed as integers after the loop.
        for (const char* p = c.accepted; *p; ++p)
            EXPECT_TRUE(element.IsValidChar(*p)) << c.type << " " << *p;
        for (const char* p = c.refused; *p; ++p)
            EXPECT_FALSE(element.IsValidChar(*p)) << c.type << " " << int(*p);
    }
    const wxMaskData any(MaskAnyChar, DateFieldNone, 0);
    EXPECT_TRUE(any.IsValidChar(128));
    EXPECT_TRUE(any.IsValidChar(255));
    EXPECT_FALSE(any.IsValidChar(256));
    EXPECT_FALSE(wxMaskData(MaskLetter, DateFieldNone, 0).IsValidChar(0xE9));
    EXPECT_FALSE(wxMaskData(MaskDigit, DateFieldNone, 0).IsValidChar(0xFF11));

    EXPECT_EQ(wxMaskData(MaskHexDigit, DateFieldNone, 0).ApplyCase('f'), 'F');
    EXPECT_EQ(wxMaskData(MaskUpperLetter, DateFieldNone, 0).ApplyCase('q'), 'Q');
    EXPECT_EQ(wxMaskData(MaskLowerLetter, DateFieldNone, 0).ApplyCase('Q'), 'q');
    EXPECT_EQ(wxMaskData(MaskLetter, DateFieldNone, 0).ApplyCase('Q'), 'Q');
}

// A run of literals goes only if the whole run stands where the mask has it. With one space
// instead of two, 0A FF 00 12 does not match and stays as it is; in 0A  FF0012 the first run is
// removed and the missing later ones cost no digits.
TEST(MaskValue, StripLiteralsRemovesOnlyRunsStandingAtTheirPlace)
{
    const MaskModel hex = ModelOf("XX  XX  XX  XX", '0');
    struct Case
    {
        const char* value;
        const char* plain;
    } cases[] = {
        {"0A  FF  00  12", "0AFF0012"}, {"0AFF0012", "0AFF0012"},   {"12", "12"}, {"", ""},
        {"0A FF 00 12", "0A FF 00 12"}, {"0A  FF0012", "0AFF0012"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hex.StripLiterals(c.value), c.plain) << c.value;

    // A trailing literal is never examined; a leading one is.
    const MaskModel money = ModelOf("$##.## EUR");
    EXPECT_EQ(money.StripLiterals("$12.34 EUR"), "1234 EUR");
}

// A refused character is dropped without using up a position, and the rest still goes in: 1G2
// fills 12 and returns false. Surplus characters do not count as a failure, so the ninth digit of
// 123456789 is ignored and the result stays true. A placeholder in the value uses up its position
// and leaves it empty, as in 1_ab.
TEST(MaskValue, LayValueFillsEditablePositionsInOrder)
{
    // The value with code 7f is split into two strings because a hexadecimal escape would
    // otherwise take the following b as one more digit.
    struct Case
    {
        const char* mask;
        const char* value;
        bool ok;
        const char* display;
    } cases[] = {
        {"XX  XX  XX  XX", "0aff0012", true, "0A  FF  00  12"},
        {"XX  XX  XX  XX", "12", true, "12  __  __  __"},
        {"XX  XX  XX  XX", "1G2", false, "12  __  __  __"},
        {"XX  XX  XX  XX", "123456789", true, "12  34  56  78"},
        {"##-??", "12ab", true, "12-ab"},
        {"##-??", "1a2b", false, "12-b_"},
        {"##-??", "1_ab", true, "1_-ab"},
        {">><<", "abCD", true, "ABcd"},
        {"&&&",
         "a \x7f"
         "b",
         false, "a b"},
        {"dd/mm/yyyy", "01022003", true, "01/02/2003"},
    };
    for (const Case& c : cases)
    {
        MaskModel model = ModelOf(c.mask);
        EXPECT_EQ(model.LayValue(c.value), c.ok) << c.mask << " " << c.value;
        EXPECT_EQ(model.GetDisplayText(), c.display) << c.mask << " " << c.value;
    }
}

TEST(MaskValue, CharactersBeyondAsciiAreShownAsTheirOwnCodes)
{
    // 233 is e-acute in the toolkit's characters, whatever the locale's byte encoding is.
    const wxString eAcute(wxUniChar(233));
    MaskModel model = ModelOf("&" + eAcute + "&");
    // The middle character is above 255 and is skipped, so the code 255 lands in the second
    // editable position. The e-acute between the two in the display is the mask's literal, which
    // is why the plain value has only two characters.
    model.LayValue(eAcute + wxUniChar(0x20AC) + wxUniChar(255));
    EXPECT_EQ(model.GetDisplayText(), eAcute + eAcute + wxUniChar(255));
    EXPECT_EQ(model.GetPlainValue(), eAcute + wxUniChar(255));
    EXPECT_EQ(model.StripLiterals(model.GetDisplayText()), model.GetPlainValue());
}

TEST(MaskValue, PlainValueLaysBackExactly)
{
    // The placeholder is a letter that the upper-case elements would otherwise change.
    MaskModel model = ModelOf(">>>-##", 'x');
    // The x fills the second and fifth editable positions as empty ones. Raised to X, the first
    // would become an entered letter, and the second round would no longer match.
    model.LayValue("AxB7x");
    const wxString plain = model.GetPlainValue();
    EXPECT_EQ(plain, "AxB7x");
    model.LayValue(plain);
    EXPECT_EQ(model.GetPlainValue(), plain);
    EXPECT_EQ(model.GetDisplayText(), "AxB-7x");
}

TEST(MaskValue, LayValueNotifiesOnceAndMarksTheContentChanged)
{
    MaskModel model = ModelOf("XX  XX  XX  XX", '0');
    RecordingListener listener(model);
    model.SetListener(&listener);
    // Clears the changed flag first, so that the flag seen below can only come from LayValue.
    model.Validate(2026);
    ASSERT_FALSE(model.IsDirty());
    model.LayValue("12");
    EXPECT_TRUE(model.IsDirty());
    // Laying a value withdraws the earlier result: the content does not count as valid until
    // Validate runs again.
    EXPECT_FALSE(model.IsValid());
    EXPECT_EQ(listener.laid, std::vector<std::string>{"12  00  00  00"});
}

TEST(MaskValue, PlaceholderChangesOnlyEmptyPositions)
{
    MaskModel model = ModelOf("XX  XX");
    model.LayValue("1");
    EXPECT_EQ(model.GetDisplayText(), "1_  __");
    EXPECT_TRUE(model.SetPlaceholder('0'));
    EXPECT_EQ(model.GetDisplayText(), "10  00");
    EXPECT_TRUE(model.IsMaskEmpty() == false);
    // A refused placeholder, here a tab and the delete code 127, leaves both the previous one and
    // the shown text in place.
    EXPECT_FALSE(model.SetPlaceholder('\t'));
    EXPECT_FALSE(model.SetPlaceholder(127));
    EXPECT_EQ(model.GetPlaceholder(), '0');
    EXPECT_EQ(model.GetDisplayText(), "10  00");
}

} // namespace
