// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// Editing primitives and caret searches of the mask engine, without a window.

#include "radixmorph/maskmodel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

// Fourteen positions, of which 0, 1, 4, 5, 8, 9, 12 and 13 take a hexadecimal digit and the rest
// are fixed spaces. The value is given without the spaces. With '0' as the placeholder, an emptied
// position reads 0, so "00" in an expected text may mean empty.
MaskModel HexModel(const wxString& value)
{
    MaskModel model;
    model.ParseMask("XX  XX  XX  XX");
    model.SetPlaceholder('0');
    model.LayValue(value);
    return model;
}

// An editable position is its own answer in both directions. From a fixed one, the search to the
// left stops just behind the nearest editable character, where a caret would stand: from 3 it
// gives 2, not 1. Positions before the start give 0; those at or past the end come back unchanged.
TEST(MaskPositions, SearchesSkipFixedElements)
{
    const MaskModel hex = HexModel("");
    struct Case
    {
        long pos;
        long next;
        long prev;
        bool editable;
    } cases[] = {
        {-5, 0, 0, false},   {0, 0, 0, true},     {1, 1, 1, true},     {2, 4, 2, false},
        {3, 4, 2, false},    {4, 4, 4, true},     {11, 12, 10, false}, {13, 13, 13, true},
        {14, 14, 14, false}, {20, 20, 20, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(hex.NextEditablePosition(c.pos), c.next) << c.pos;
        EXPECT_EQ(hex.PrevEditablePosition(c.pos), c.prev) << c.pos;
        EXPECT_EQ(hex.IsEditablePosition(c.pos), c.editable) << c.pos;
    }

    // No editable position before a leading literal: the search turns forward.
    MaskModel money;
    money.ParseMask("$$##");
    EXPECT_EQ(money.PrevEditablePosition(1), 2);
    EXPECT_EQ(money.NextEditablePosition(0), 2);
    // No editable position after a trailing literal: the end of the elements.
    MaskModel unit;
    unit.ParseMask("##kg");
    EXPECT_EQ(unit.NextEditablePosition(2), 4);

    // Without a mask there are no fixed elements, so any position such as 3 counts as editable.
    MaskModel none;
    EXPECT_TRUE(none.IsEditablePosition(3));
}

// The range is half open, and only editable positions in it count as removed. Deleting 4 to 6
// takes out 3 and 4, moves 5678 two editable positions left across the spaces, and leaves the last
// two at the placeholder.
TEST(MaskEditing, DeleteRangeClosesTheGap)
{
    struct Case
    {
        long from, to;
        int removed;
        const char* after;
    } cases[] = {
        {1, 2, 1, "13  45  67  80"},  {4, 6, 2, "12  56  78  00"},   {2, 4, 0, "12  34  56  78"},
        {0, 14, 8, "00  00  00  00"}, {13, 14, 1, "12  34  56  70"}, {14, 20, 0, "12  34  56  78"},
    };
    for (const Case& c : cases)
    {
        MaskModel model = HexModel("12345678");
        EXPECT_EQ(model.DeleteRange(c.from, c.to), c.removed) << c.from << "-" << c.to;
        EXPECT_EQ(model.GetDisplayText(), c.after) << c.from << "-" << c.to;
    }
}

TEST(MaskEditing, DeletingNeverLosesOtherCharacters)
{
    // Where closing the gap would move a character onto a position that refuses it, only the
    // deleted positions are emptied.
    struct Case
    {
        const char* mask;
        const char* value;
        long from, to;
        const char* after;
    } cases[] = {
        {">>-##", "AB12", 0, 1, "_B-12"}, {">>-##", "AB12", 1, 2, "A_-12"},
        {">>-##", "AB12", 3, 4, "AB-2_"}, {">>-##", "AB12", 0, 5, "__-__"},
        {"##-??", "12ab", 0, 1, "_2-ab"}, {"AA-##", "A112", 0, 1, "11-2_"},
    };
    for (const Case& c : cases)
    {
        MaskModel model;
        model.ParseMask(c.mask);
        model.LayValue(c.value);
        model.DeleteRange(c.from, c.to);
        EXPECT_EQ(model.GetDisplayText(), c.after) << c.mask << " " << c.from << "-" << c.to;
    }
}

// The answer lies strictly left of the given position, and -1 means there is none.
// PrevEditablePosition differs: it may return the position itself, and it turns forward when
// nothing lies to the left.
TEST(MaskEditing, LastEditableBeforeLooksLeftOnly)
{
    const MaskModel hex = HexModel("");
    const long cases[][2] = {{0, -1}, {1, 0}, {2, 1}, {4, 1}, {5, 4}, {14, 13}, {99, 13}};
    for (const auto& c : cases)
        EXPECT_EQ(hex.LastEditableBefore(c[0]), c[1]) << c[0];
}

// In insert mode the answer depends on the characters behind the caret too: a 9 in front of
// "12-ab" is refused because the 2 would have to move onto a letter position. A range holding only
// fixed positions is refused, while one with editable positions is replaced.
TEST(MaskEditing, AcceptsTypingDecidesWithoutChanging)
{
    struct Case
    {
        const char* mask;
        const char* value;
        long from, to;
        char ch;
        bool insert;
        bool accepted;
    } cases[] = {
        {"XX  XX  XX  XX", "12345678", 0, 0, '9', true, true},
        {"XX  XX  XX  XX", "12345678", 0, 0, 'g', true, false},
        {"XX  XX  XX  XX", "12345678", 1, 1, 'a', false, true},
        {"XX  XX  XX  XX", "12345678", 4, 6, '9', true, true},
        {"XX  XX  XX  XX", "12345678", 4, 6, 'G', true, false},
        {"XX  XX  XX  XX", "12345678", 2, 4, '9', true, false},
        // A fixed position takes nothing, in either mode.
        {"XX  XX  XX  XX", "12345678", 2, 2, '5', true, false},
        {"XX  XX  XX  XX", "12345678", 3, 3, '5', false, false},
        {"XX  XX  XX  XX", "12345678", 14, 14, '5', true, false},
        {"##-??", "12ab", 0, 0, '9', true, false},
        {"##-??", "12ab", 3, 3, 'z', true, true},
    };
    for (const Case& c : cases)
    {
        MaskModel model;
        model.ParseMask(c.mask);
        model.SetPlaceholder('0');
        model.LayValue(c.value);
        // The text is taken before the question and compared after it, so a trial edit inside
        // AcceptsTyping that was not undone would show.
        const wxString before = model.GetDisplayText();
        EXPECT_EQ(model.AcceptsTyping(c.from, c.to, c.ch, c.insert), c.accepted)
            << c.mask << " " << c.from << "-" << c.to << " " << c.ch;
        EXPECT_EQ(model.GetDisplayText(), before);
    }
}

// A selection without an editable position works like a caret: for 2 to 4, Delete takes the
// character at 4 and Backspace the one at 1. The returned caret is where the deletion happened,
// and -1 says there was nothing to delete in that direction, so the caller can leave its caret
// alone.
TEST(MaskEditing, DeleteAndBackspaceFindTheirCharacterAndTheCaret)
{
    // The hexadecimal mask: 0, 1, 4, 5, 8, 9, 12 and 13 editable.
    struct Case
    {
        bool forward;
        long from, to;
        long caret;
        const char* after;
    } cases[] = {
        {true, 2, 2, 4, "12  45  67  80"},    {true, 0, 5, 0, "45  67  80  00"},
        {true, 2, 4, 4, "12  45  67  80"},    {true, 14, 14, -1, "12  34  56  78"},
        {true, 13, 13, 13, "12  34  56  70"}, {false, 4, 4, 1, "13  45  67  80"},
        {false, 4, 6, 4, "12  56  78  00"},   {false, 2, 4, 1, "13  45  67  80"},
        {false, 0, 0, -1, "12  34  56  78"},  {false, 14, 14, 13, "12  34  56  70"},
    };
    for (const Case& c : cases)
    {
        MaskModel model = HexModel("12345678");
        const long caret =
            c.forward ? model.DeleteForward(c.from, c.to) : model.DeleteBackward(c.from, c.to);
        EXPECT_EQ(caret, c.caret) << c.forward << " " << c.from << "-" << c.to;
        EXPECT_EQ(model.GetDisplayText(), c.after) << c.forward << " " << c.from << "-" << c.to;
    }
}

// The result is the position the character really went to: from the space at 2 it goes on to 4.
// The last character is pushed out at the end, so a 9 in front of 12345678 loses the 8. -1 means
// nothing was inserted, whether for want of a position or because the character is refused.
TEST(MaskEditing, InsertCharAtPushesTheRestRight)
{
    struct Case
    {
        long pos;
        char ch;
        long used;
        const char* after;
    } cases[] = {
        {0, '9', 0, "91  23  45  67"},   {2, 'a', 4, "12  A3  45  67"},
        {13, 'F', 13, "12  34  56  7F"}, {14, '1', -1, "12  34  56  78"},
        {0, 'g', -1, "12  34  56  78"},
    };
    for (const Case& c : cases)
    {
        MaskModel model = HexModel("12345678");
        EXPECT_EQ(model.InsertCharAt(c.pos, c.ch), c.used) << c.pos << c.ch;
        EXPECT_EQ(model.GetDisplayText(), c.after) << c.pos << c.ch;
    }
}

TEST(MaskEditing, InsertionThatDoesNotFitIsUndoneAsAWhole)
{
    MaskModel model;
    model.ParseMask("##-??");
    // The underscore is the placeholder here, so it leaves the second digit position empty instead
    // of storing a character.
    model.LayValue("1_ab");
    ASSERT_EQ(model.GetDisplayText(), "1_-ab");
    // Every character moves one editable position right: an empty digit may land on a letter
    // position, a digit may not.
    EXPECT_EQ(model.InsertCharAt(0, '7'), 0);
    // The 1 moves to position 1, the empty digit to 3, the a to 4, and the b falls off the end.
    // With 12ab the 2 would have to go to 3, which takes letters only, so that insertion gives -1.
    EXPECT_EQ(model.GetDisplayText(), "71-_a");
    model.LayValue("12ab");
    EXPECT_EQ(model.InsertCharAt(0, '9'), -1);
    EXPECT_EQ(model.GetDisplayText(), "12-ab");
    EXPECT_EQ(model.InsertCharAt(3, 'z'), 3);
    EXPECT_EQ(model.GetDisplayText(), "12-za");
}

// Only -1 reports a refused character. A fixed position, or one outside the mask, returns the
// position it was given and stores nothing, so a result other than -1 does not prove that the text
// changed.
TEST(MaskEditing, SetCharAtStoresOnlyWhatTheElementTakes)
{
    MaskModel model = HexModel("");
    EXPECT_EQ(model.SetCharAt(0, 'b'), 0);
    EXPECT_EQ(model.SetCharAt(1, 'z'), -1);
    EXPECT_EQ(model.SetCharAt(2, '7'), 2);
    EXPECT_EQ(model.SetCharAt(-3, '7'), -3);
    EXPECT_EQ(model.GetDisplayText(), "B0  00  00  00");
    EXPECT_FALSE(model.IsMaskEmpty());
    // A typed 0 is the same as the placeholder here, so the content counts as empty again.
    EXPECT_EQ(model.SetCharAt(0, '0'), 0);
    EXPECT_TRUE(model.IsMaskEmpty());
}

// Edits that alter nothing count too: a character for the fixed position 2, a deletion of spaces
// only, and a refused g. After each of them the content is dirty and no longer valid until
// Validate runs again.
TEST(MaskEditing, EveryPrimitiveMarksTheContentForValidation)
{
    MaskModel model = HexModel("");
    const std::function<void(MaskModel&)> edits[] = {
        [](MaskModel& m) { m.SetCharAt(0, '1'); }, [](MaskModel& m) { m.SetCharAt(2, '1'); },
        [](MaskModel& m) { m.DeleteRange(2, 4); }, [](MaskModel& m) { m.InsertCharAt(0, 'g'); },
        [](MaskModel& m) { m.LayValue(""); },
    };
    for (const auto& edit : edits)
    {
        // Validated anew before each edit, because the edit before it left the model dirty;
        // otherwise the next check would pass without the edit doing anything.
        model.Validate(2026);
        ASSERT_FALSE(model.IsDirty());
        ASSERT_TRUE(model.IsValid());
        edit(model);
        EXPECT_TRUE(model.IsDirty());
        EXPECT_FALSE(model.IsValid());
    }
}

// Counts what the model tells, and checks that it is whole when it does.
class CountingListener : public MaskModelListener
{
public:
    // Attaches itself to the model and detaches in the destructor, so the model has to outlive it.
    // The tests declare it after the model, which destroys it first, and after the first value is
    // laid, so that the setup is not counted.
    explicit CountingListener(MaskModel& model) : m_model(model) { model.SetListener(this); }
    ~CountingListener() { m_model.SetListener(nullptr); }
    void OnMaskValueLaid() override
    {
        ++laid;
        // Reads the text back during the call, so a call made halfway through an edit would record
        // a half-done text and fail the comparison.
        texts.push_back(m_model.GetDisplayText().ToStdString());
    }
    void OnMaskFieldsTidied() override { ++tidied; }
    int laid = 0;
    int tidied = 0;
    std::vector<std::string> texts;

private:
    MaskModel& m_model;
};

TEST(MaskEditing, AnEmptyOrOutlyingRangeHoldsNothingEditable)
{
    MaskModel model;
    model.ParseMask("XX  ");
    model.LayValue("12");
    // In a mask of four positions these lie past the end, on the spaces only, between two
    // positions, or run backwards. Ranges that reach out on one side are still searched where they
    // overlap the mask, as -3 to 1 is for position 0.
    const long ranges[][2] = {{4, 5}, {2, 4}, {1, 1}, {3, 0}, {5, 9}};
    for (const auto& r : ranges)
        EXPECT_FALSE(model.HasEditableIn(r[0], r[1])) << r[0] << "-" << r[1];
    EXPECT_TRUE(model.HasEditableIn(-3, 1));
    EXPECT_TRUE(model.HasEditableIn(1, 9));

    CountingListener told(model);
    EXPECT_EQ(model.DeleteForward(4, 5), -1);
    // With the hexadecimal mask the same range deletes the character behind the spaces. Here none
    // follows, so the answer is -1 and the listener hears nothing.
    EXPECT_EQ(model.DeleteForward(2, 4), -1);
    EXPECT_EQ(told.laid, 0);
    EXPECT_EQ(model.GetDisplayText(), "12  ");
}

TEST(MaskEditing, ARefusedInsertionChangesNothingAndTellsNobody)
{
    MaskModel model;
    model.ParseMask("##-??");
    model.LayValue("12ab");
    CountingListener told(model);
    EXPECT_EQ(model.InsertCharAt(0, '9'), -1);
    EXPECT_EQ(told.laid, 0);
    EXPECT_EQ(model.GetDisplayText(), "12-ab");
    EXPECT_EQ(model.InsertCharAt(3, 'z'), 3);
    // Comparing the whole list checks two things at once: the refused insertion added no entry,
    // and the accepted one added exactly one with the finished text.
    EXPECT_EQ(told.texts, std::vector<std::string>{"12-za"});
}

TEST(MaskEditing, AnOperationTellsOnceWhenItIsWhole)
{
    MaskModel model = HexModel("12345678");
    CountingListener told(model);
    model.DeleteForward(2, 2);
    model.DeleteBackward(4, 6);
    // Two characters are inserted but only one text is recorded, "AB  12  67  80"; the state with
    // just the A in place must not reach the listener.
    model.TypeText(0, 0, "ab", true);
    EXPECT_EQ(told.texts,
              (std::vector<std::string>{"12  45  67  80", "12  67  80  00", "AB  12  67  80"}));
}

// Typing a text is typing its characters one after another, as keys would, each over the
// selection or at the caret the one before left; what is not taken is passed over.
TEST(MaskEditing, TypingATextIsTypingItsCharacters)
{
    struct Case
    {
        const char* name;
        const char* mask;
        char placeholder;
        const char* value;
        long from, to;
        bool insert;
        // UTF-8 text. In the last case the literal is split before the c, because \xa9c would be
        // read as one longer hex escape.
        const char* text;
        const char* after;
        // The caret goes on to the next editable position after each character: four digits into
        // the empty hexadecimal field end at 8, not at 6.
        long caret;
        // Counts the characters stored. A character typed at a fixed position is not stored but
        // does move the caret on: typing 98 at 2 loses the 9, the 8 then lands at 4, and the caret
        // ends at 5.
        size_t taken;
        // Set when some character was passed over, even if later ones were taken, as with the 7 of
        // "78" over a separator.
        bool refused;
    } cases[] = {
        {"into an empty field", "XX  XX  XX  XX", '0', "", 0, 0, true, "1234", "12  34  00  00", 8,
         4, false},
        {"in front of digits", "XX  XX  XX  XX", '0', "12345678", 0, 0, true, "ab",
         "AB  12  34  56", 4, 2, false},
        {"overwriting", "XX  XX  XX  XX", '0', "12345678", 0, 0, false, "ab", "AB  34  56  78", 4,
         2, false},
        {"past the last position", "XX  XX  XX  XX", '0', "12345678", 13, 13, true, "9a",
         "12  34  56  79", 14, 1, true},
        {"from a fixed position", "XX  XX  XX  XX", '0', "12345678", 2, 2, true, "98",
         "12  83  45  67", 5, 1, true},
        {"separators and a letter", "dd/mm/yyyy", '_', "", 0, 0, true, "25/12/x2023", "25/12/2023",
         10, 8, true},
        {"over a selection", "dd/mm/yyyy", '_', "25122023", 3, 5, true, "01", "25/01/2023", 6, 2,
         false},
        {"over a selection of separators", "dd/mm/yyyy", '_', "25122023", 2, 3, true, "78",
         "25/81/2202", 4, 1, true},
        // Each insertion moves the rest on one position, in that position's case.
        {"a tail through lower-case positions", "&<&&", '_', "U", 0, 0, true, "ab", "abu_", 2, 2,
         false},
        {"where the rest would not fit", "##-??", '_', "1_ab", 0, 0, true, "78", "71-_a", 1, 1,
         true},
        {"beyond Latin-1 and ASCII letters", ">>>>-AAAA-<<<<", '_', "", 0, 0, true,
         "ab\xc3\xa9"
         "c",
         "ABC_-____-____", 3, 3, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MaskModel model;
        model.ParseMask(c.mask);
        model.SetPlaceholder(c.placeholder);
        model.LayValue(c.value);
        const MaskModel::TypingOutcome typed =
            model.TypeText(c.from, c.to, wxString::FromUTF8(c.text), c.insert);
        EXPECT_EQ(model.GetDisplayText(), c.after);
        EXPECT_EQ(typed.from, c.caret);
        EXPECT_EQ(typed.to, c.caret);
        EXPECT_EQ(typed.taken, c.taken);
        EXPECT_EQ(typed.refused, c.refused);
    }
}

// Whether the character is accepted has to be settled before the selection is deleted; otherwise a
// refused key would erase the 34. The selection is handed back as it was, 4 to 6, not collapsed to
// a caret.
TEST(MaskEditing, ARefusedCharacterOverASelectionKeepsIt)
{
    MaskModel model = HexModel("12345678");
    const MaskModel::TypingOutcome typed = model.TypeText(4, 6, "g", true);
    EXPECT_EQ(typed.from, 4);
    EXPECT_EQ(typed.to, 6);
    EXPECT_EQ(typed.taken, 0u);
    EXPECT_EQ(model.GetDisplayText(), "12  34  56  78");
}

// The drop point counts positions before the deletion and has to follow its character. In the
// first case 12 leaves the front, the 2 that stood at 8 moves to 6, and 12 is typed there, which
// gives "05/20/1220" with the caret at 8.
TEST(MaskEditing, MovingTextDeletesItAndTypesItWhereItLands)
{
    struct Case
    {
        long from, to, at;
        const char* text;
        const char* after;
        long caret;
    } cases[] = {
        // Before the character that stood at the drop point.
        {0, 2, 8, "12", "05/20/1220", 8},
        {6, 8, 0, "20", "20/12/0520", 3},
        // Where the text does not all fit, or into itself, nothing moves.
        {0, 2, 10, "12", "12/05/2020", 0},
        {0, 2, 1, "12", "12/05/2020", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.after);
        MaskModel model;
        model.ParseMask("dd/mm/yyyy");
        model.LayValue("12052020");
        CountingListener told(model);
        const MaskModel::TypingOutcome moved = model.MoveText(c.from, c.to, c.at, c.text, true);
        EXPECT_EQ(model.GetDisplayText(), c.after);
        // A move that succeeds is told once, not once for the deletion and once for the typing.
        // One that fails is not told at all, even where the deletion alone would have worked.
        EXPECT_EQ(told.laid, moved.taken > 0 ? 1 : 0);
        // Only a move that took place has a caret to compare; the 0 in the last two cases is not
        // checked.
        if (moved.taken > 0)
        {
            EXPECT_EQ(moved.from, c.caret);
        }
    }
}

TEST(MaskEditing, AnEditIsReadAsTheUserMadeIt)
{
    struct Case
    {
        const char* name;
        const char* before;
        const char* after;
        long removedFrom, removedTo, insertedFrom, insertedTo;
    } cases[] = {
        // The characters after an insertion move along; the last one falls off.
        {"an insertion", "12  34  56  78", "91  23  45  67", 13, 14, 0, 1},
        {"a deletion", "12  34  56  78", "23  45  67  80", 0, 1, 13, 14},
        {"two across a gap", "12  34  56  78", "14  56  78  00", 1, 5, 12, 14},
        {"two typed", "12  34  56  78", "AB  12  34  56", 12, 14, 0, 2},
        {"an overwrite", "12  34  56  78", "19  34  56  78", 1, 2, 1, 2},
        // Where a shift and a change of the one character read the same, it is the change.
        {"one character either way", "00  00  00  00", "50  00  00  00", 0, 1, 0, 1},
        {"a new value", "12  34  56  78", "DE  AD  BE  EF", 0, 14, 0, 14},
        {"nothing", "12  34  56  78", "12  34  56  78", 14, 14, 14, 14},
        {"a fixed character changed", "12  34  56  78", "1  234  56  78", 1, 4, 1, 4},
        {"not this mask's text", "12", "123", 2, 2, 2, 3},
    };
    const MaskModel model = HexModel("");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const MaskModel::TextEdit edit = model.EditBetween(c.before, c.after);
        EXPECT_EQ(edit.removedFrom, c.removedFrom);
        EXPECT_EQ(edit.removedTo, c.removedTo);
        EXPECT_EQ(edit.insertedFrom, c.insertedFrom);
        EXPECT_EQ(edit.insertedTo, c.insertedTo);
    }
    // A long text pasted in front of a long tail, in a mask without fixed characters: the shift
    // is found however far it runs.
    MaskModel wide;
    wide.ParseMask(wxString('X', 2000));
    const wxString tail = wxString('1', 1499) + "2";
    const MaskModel::TextEdit pasted =
        wide.EditBetween(tail + wxString('3', 500), wxString('4', 500) + tail);
    EXPECT_EQ(pasted.removedFrom, 1500);
    EXPECT_EQ(pasted.removedTo, 2000);
    EXPECT_EQ(pasted.insertedFrom, 0);
    EXPECT_EQ(pasted.insertedTo, 500);
}

} // namespace
