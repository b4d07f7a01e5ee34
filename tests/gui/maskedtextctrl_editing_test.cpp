// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// Keyboard, mouse and focus editing of the masked control, with injected key events and with
// real X input.

#include "guitest.h"
#include "radixmorph/maskedtextctrl.h"

#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Checks how the masked field turns keys, clicks and focus changes into text, caret position and
// bells. The frame holds the field between two plain ones, so that focus can come in and go out on
// both sides, and records the text notifications that reach it. The fixture builds a new frame for
// each test, and Start gives the field a value and selection, then forgets what that recorded.
// Press injects key events straight into the field's handler, while other tests drive keyboard and
// pointer through wxUIActionSimulator and have to wait for the result.
class EditingFrame : public wxFrame
{
public:
    EditingFrame() : wxFrame(nullptr, wxID_ANY, "editing")
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        before = new wxTextCtrl(this, wxID_ANY, "before");
        field = new QuietMaskedCtrl(this, wxID_ANY, "XX  XX  XX  XX", "", wxDefaultPosition,
                                    wxSize(200, -1), 0);
        // Positions without a digit show '0', so an empty field reads "00  00  00  00" and a
        // deletion leaves a zero at the end.
        field->SetPlaceholder('0');
        // Read-only for the native entry only: the tests still expect typed and deleted digits to
        // take effect through the control's own key handling.
        field->SetEditable(false);
        after = new wxTextCtrl(this, wxID_ANY, "after");
        sizer->Add(before, 0, wxALL, 5);
        sizer->Add(field, 0, wxALL, 5);
        sizer->Add(after, 0, wxALL, 5);
        SetSizerAndFit(sizer);
    }
    wxTextCtrl* before;
    QuietMaskedCtrl* field;
    wxTextCtrl* after;
    // Recorded where an owner sees them: after the control's own handling.
    TextRecorder recorder{this};
    // Must stay below recorder: members are initialised in the order they are declared, and this
    // reference binds to a part of it.
    std::vector<std::string>& texts = recorder.texts;
};

using Texts = std::vector<std::string>;

class MaskedEditingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        frame = new EditingFrame;
        frame->Show();
        WaitFor([this] { return frame->IsActive(); });
        field = frame->field;
    }
    void TearDown() override
    {
        frame->Destroy();
        // Destroy only queues a top-level window for deletion; handling the pending events lets it
        // go before the next test builds its own.
        DrainEvents();
    }

    // Setting the value notifies the frame too, so the record and the bell count are cleared last
    // and hold only what the test does next.
    void Start(const char* value, long from, long to)
    {
        field->SetMaskedValue(value);
        field->SetSelection(from, to);
        frame->texts.clear();
        field->bells = 0;
    }

    // Delivers a key as the toolkit would: key down, and the character only when the key down
    // was passed on.
    void Press(int keyCode, bool shift = false)
    {
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.m_keyCode = keyCode;
        down.m_shiftDown = shift;
        down.SetEventObject(field);
        field->GetEventHandler()->ProcessEvent(down);
        // A key down that the field handled ends here, and so do passed-on keys from WXK_START up,
        // such as the arrows, which stand for no character. Backspace lies below that range, so
        // when skipped it goes on as a character event.
        if (!down.GetSkipped() || (keyCode >= WXK_START && keyCode != WXK_DELETE))
            return;
        wxKeyEvent ch(wxEVT_CHAR);
        ch.m_keyCode = keyCode;
        ch.m_uniChar = keyCode;
        ch.m_shiftDown = shift;
        ch.SetEventObject(field);
        field->GetEventHandler()->ProcessEvent(ch);
    }

    long Caret()
    {
        long from, to;
        field->GetSelection(&from, &to);
        EXPECT_EQ(from, to) << "a selection where a caret was expected";
        return from;
    }

    EditingFrame* frame = nullptr;
    QuietMaskedCtrl* field = nullptr;
};

// One row of the key table: the starting value and selection, the keys pressed in turn, then the
// text, caret and number of bells expected at the end.
struct KeyCase
{
    const char* name;
    const char* value;
    long from, to;
    std::vector<int> keys;
    const char* text;
    long caret;
    int bells;
};

TEST_F(MaskedEditingTest, KeysEditThroughTheMask)
{
    // Positions count the separators: in "12  34  56  78" the digits stand at 0, 1, 4, 5, 8, 9, 12
    // and 13, and 14 is the end. Typing '9' at 0 in insert mode shifts the digits right and the 8
    // falls off. Backspace at 4 passes the spaces at 3 and 2, removes the 2 at position 1, moves
    // the rest left and leaves a '0' last. A digit typed at 2 is refused with a bell, yet the
    // caret moves on to 4.
    const KeyCase cases[] = {
        {"type into empty field", "", 0, 0, {'5'}, "50  00  00  00", 1, 0},
        {"insert pushes right", "12345678", 0, 0, {'9'}, "91  23  45  67", 1, 0},
        {"overwrite after Insert", "12345678", 1, 1, {WXK_INSERT, 'a'}, "1A  34  56  78", 4, 0},
        {"Insert twice inserts again",
         "12345678",
         1,
         1,
         {WXK_INSERT, WXK_INSERT, 'a'},
         "1A  23  45  67",
         4,
         0},
        {"refused digit", "12345678", 0, 0, {'G'}, "12  34  56  78", 0, 1},
        {"typing on a separator", "12345678", 2, 2, {'5'}, "12  34  56  78", 4, 1},
        {"last position", "12345678", 13, 13, {'F'}, "12  34  56  7F", 14, 0},
        {"at the end", "12345678", 14, 14, {'F'}, "12  34  56  78", 14, 1},
        {"Backspace over spaces", "12345678", 4, 4, {WXK_BACK}, "13  45  67  80", 1, 0},
        {"Backspace at start", "12345678", 0, 0, {WXK_BACK}, "12  34  56  78", 0, 0},
        {"Backspace on selection", "12345678", 4, 6, {WXK_BACK}, "12  56  78  00", 4, 0},
        {"Backspace on separators", "12345678", 2, 4, {WXK_BACK}, "13  45  67  80", 1, 0},
        {"Delete over spaces", "12345678", 2, 2, {WXK_DELETE}, "12  45  67  80", 4, 0},
        {"Delete at end", "12345678", 14, 14, {WXK_DELETE}, "12  34  56  78", 14, 0},
        {"Delete on separators", "12345678", 2, 4, {WXK_DELETE}, "12  45  67  80", 4, 0},
        {"Delete on selection", "12345678", 0, 5, {WXK_DELETE}, "45  67  80  00", 0, 0},
        {"type over selection", "12345678", 4, 6, {'9'}, "12  95  67  80", 5, 0},
        {"type over separators", "12345678", 2, 4, {'9'}, "12  34  56  78", 4, 1},
        {"Right over spaces", "12345678", 1, 1, {WXK_RIGHT}, "12  34  56  78", 4, 0},
        {"Left after spaces", "12345678", 4, 4, {WXK_LEFT}, "12  34  56  78", 2, 0},
        {"Left twice", "12345678", 4, 4, {WXK_LEFT, WXK_LEFT}, "12  34  56  78", 1, 0},
        {"Up is Left", "12345678", 5, 5, {WXK_UP}, "12  34  56  78", 4, 0},
        {"Down is Right", "12345678", 13, 13, {WXK_DOWN}, "12  34  56  78", 14, 0},
        {"Right collapses a selection", "12345678", 4, 9, {WXK_RIGHT}, "12  34  56  78", 5, 0},
        {"Home", "12345678", 9, 9, {WXK_HOME}, "12  34  56  78", 0, 0},
        {"keypad Delete", "12345678", 0, 0, {WXK_NUMPAD_DELETE}, "23  45  67  80", 0, 0},
        {"typed word", "", 0, 0, {'d', 'e', 'a', 'd', 'b', 'e', 'e', 'f'}, "DE  AD  BE  EF", 14, 0},
    };
    for (const KeyCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Start(c.value, c.from, c.to);
        for (int key : c.keys)
            Press(key);
        EXPECT_EQ(field->GetValue(), c.text);
        EXPECT_EQ(Caret(), c.caret);
        EXPECT_EQ(field->bells, c.bells);
        // The rows share one field and the mode outlives a row, so a row that ended in overwrite
        // mode is switched back before the next.
        if (!field->IsInsertMode())
            Press(WXK_INSERT);
    }
}

TEST_F(MaskedEditingTest, OneKeystrokeWritesAsOftenAsItsSteps)
{
    Start("12345678", 1, 1);
    Press(WXK_INSERT);
    Press('a');
    EXPECT_EQ(frame->texts, Texts{"1A  34  56  78"}) << "overwrite: one write";
    Press(WXK_INSERT);

    Start("12345678", 0, 0);
    Press('9');
    EXPECT_EQ(frame->texts, (Texts{"91  23  45  67", "91  23  45  67"})) << "insert: two";

    // The selected 34 is deleted first, giving "12  56  78  00"; putting the 9 at position 4 then
    // adds the two writes of an ordinary insert.
    Start("12345678", 4, 6);
    Press('9');
    EXPECT_EQ(frame->texts, (Texts{"12  56  78  00", "12  95  67  80", "12  95  67  80"}))
        << "over a selection: three";

    // The search for the character to delete writes nothing, however many fixed positions it
    // passes: the deletion, then the caret.
    Start("12345678", 4, 4);
    Press(WXK_BACK);
    EXPECT_EQ(frame->texts, (Texts{"13  45  67  80", "13  45  67  80"})) << "Backspace";
    Start("12345678", 2, 2);
    Press(WXK_DELETE);
    EXPECT_EQ(frame->texts, (Texts{"12  45  67  80", "12  45  67  80"})) << "Delete";
}

// Deleting next to a long run of fixed characters finds the character to delete in one search:
// the text is written as often as next to a single fixed character, and the result is what
// trying one position after another would give.
TEST_F(MaskedEditingTest, DeletingBesideALongFixedRunWritesAsOftenAsBesideAShortOne)
{
    struct Key
    {
        int code;
        long at; // on the run's first fixed position, or just after its last
    };
    // Delete starts at position 1, the first dash. The -1 for Backspace is replaced below by run +
    // 1, just after the last dash: 2 for one dash, 5001 for 5000.
    for (const Key key : {Key{WXK_DELETE, 1}, Key{WXK_BACK, -1}})
    {
        std::vector<size_t> writes;
        for (int run : {1, 5000})
        {
            auto* ctrl = new QuietMaskedCtrl(frame, wxID_ANY, "#" + wxString('-', run) + "#");
            ctrl->SetMaskedValue("12");
            const long at = key.at >= 0 ? key.at : run + 1;
            ctrl->SetSelection(at, at);
            // Attached only now, so that the writes made while setting up the control are not
            // counted.
            TextRecorder recorder(frame);
            wxKeyEvent down(wxEVT_KEY_DOWN);
            down.m_keyCode = key.code;
            ctrl->GetEventHandler()->ProcessEvent(down);
            if (key.code == WXK_BACK)
            {
                wxKeyEvent ch(wxEVT_CHAR);
                ch.m_keyCode = ch.m_uniChar = key.code;
                ctrl->GetEventHandler()->ProcessEvent(ch);
            }
            writes.push_back(recorder.texts.size());

            // Position by position, as the keys once searched.
            MaskModel stepwise;
            stepwise.ParseMask("#" + wxString('-', run) + "#");
            stepwise.LayValue("12");
            if (key.code == WXK_DELETE)
            {
                // A result above zero means that a character was deleted, which ends the search;
                // on a fixed position the loop goes on to the next.
                for (long pos = at; pos < stepwise.GetCount(); ++pos)
                    if (stepwise.DeleteRange(pos, pos + 1) > 0)
                        break;
            }
            else
            {
                for (long pos = at - 1; pos >= 0; --pos)
                    if (stepwise.DeleteRange(pos, pos + 1) > 0)
                        break;
            }
            EXPECT_EQ(ctrl->GetValue(), stepwise.GetDisplayText()) << run;
            EXPECT_EQ(ctrl->GetPlainValue(), stepwise.GetPlainValue()) << run;
            ctrl->Destroy();
        }
        EXPECT_EQ(writes[0], writes[1]) << "key " << key.code;
    }
}

TEST_F(MaskedEditingTest, ShiftLeavesSelectionToTheNativeControl)
{
    Start("12345678", 4, 4);
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = WXK_RIGHT;
    down.m_shiftDown = true;
    field->GetEventHandler()->ProcessEvent(down);
    // Skipped means the key was left to the native entry. An event handed to the handler directly
    // does not reach that entry, so the caret must still be at 4.
    EXPECT_TRUE(down.GetSkipped());
    EXPECT_EQ(Caret(), 4);
}

TEST_F(MaskedEditingTest, ClearRemovesTheSelectedDigits)
{
    Start("12345678", 0, 6);
    field->Clear();
    EXPECT_EQ(field->GetValue(), "56  78  00  00");
    EXPECT_EQ(Caret(), 0);
    // With nothing selected Clear removes no digit, but it still writes the text twice and moves
    // the caret from the separator at 3 to the digit at 4.
    Start("12345678", 3, 3);
    field->Clear();
    EXPECT_EQ(field->GetValue(), "12  34  56  78");
    EXPECT_EQ(Caret(), 4);
    EXPECT_EQ(frame->texts, (Texts{"12  34  56  78", "12  34  56  78"}));
}

TEST_F(MaskedEditingTest, RealTypingGoesThroughTheMask)
{
    ASSERT_TRUE(FocusAndWait(field));
    field->SetSelection(0, 0);
    wxUIActionSimulator sim;
    sim.Text("deadbeef");
    EXPECT_TRUE(WaitFor([this] { return field->GetValue() == "DE  AD  BE  EF"; }));
    EXPECT_EQ(Caret(), 14);

    field->SetMaskedValue("12345678");
    field->SetSelection(4, 6);
    sim.Char('9');
    EXPECT_TRUE(WaitFor([this] { return field->GetValue() == "12  95  67  80"; }));
    EXPECT_EQ(Caret(), 5);

    field->bells = 0;
    sim.Char('g');
    // A refused key changes no text, so the bell is the sign to wait for; comparing the value at
    // once could pass before the key has arrived.
    EXPECT_TRUE(WaitFor([this] { return field->bells == 1; }));
    EXPECT_EQ(field->GetValue(), "12  95  67  80");

    sim.Char(WXK_END);
    SettleInput();
    EXPECT_EQ(Caret(), 14);
    sim.Char(WXK_HOME);
    // Shift+Right extends the selection by one position each time, so 0 to 2 covers "12", and the
    // Backspace below removes both digits.
    sim.Char(WXK_RIGHT, wxMOD_SHIFT);
    sim.Char(WXK_RIGHT, wxMOD_SHIFT);
    SettleInput();
    long from, to;
    field->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 2);
    sim.Char(WXK_BACK);
    EXPECT_TRUE(WaitFor([this] { return field->GetValue() == "95  67  80  00"; }));
}

TEST_F(MaskedEditingTest, TabMovesTheFocusInAndOut)
{
    ASSERT_TRUE(FocusAndWait(frame->before));
    wxUIActionSimulator sim;
    sim.Char(WXK_TAB);
    ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == field; }));
    SettleInput();
    EXPECT_EQ(Caret(), 0) << "the whole-text selection collapses to the first digit";
    sim.Char(WXK_TAB);
    EXPECT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == frame->after; }));
    sim.Char(WXK_TAB, wxMOD_SHIFT);
    EXPECT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == field; }));
    sim.Char(WXK_TAB, wxMOD_SHIFT);
    EXPECT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == frame->before; }));
}

TEST_F(MaskedEditingTest, ClickIntoEmptyFieldStartsAtTheFirstDigit)
{
    ASSERT_TRUE(FocusAndWait(frame->before));
    wxUIActionSimulator sim;
    sim.MouseMove(PointIn(field, 0.9));
    sim.MouseClick();
    ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == field; }));
    SettleInput();
    EXPECT_EQ(Caret(), 0);

    // Also when the field has the focus already, as it does right after the dialog opens.
    field->SetSelection(14, 14);
    // With the caret put at the end first, the click at 0.9 has to move it to give 0; the clicks
    // further left must then keep it there.
    for (double fraction : {0.9, 0.3, 0.05})
    {
        sim.MouseMove(PointIn(field, fraction));
        sim.MouseClick();
        SettleInput();
        EXPECT_EQ(Caret(), 0) << fraction;
    }

    field->SetMaskedValue("12345678");
    ASSERT_TRUE(FocusAndWait(frame->before));
    sim.MouseMove(PointIn(field, 0.9));
    sim.MouseClick();
    ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == field; }));
    SettleInput();
    // Position 8 is the first digit of the third pair, so a click near the right edge has to land
    // beyond it.
    EXPECT_GT(Caret(), 8) << "a field with digits takes the caret where it was clicked";
}

TEST_F(MaskedEditingTest, LeavingTheFieldValidatesWithoutChangingHexDigits)
{
    field->SetMaskedValue("DEADBEEF");
    ASSERT_TRUE(FocusAndWait(field));
    frame->texts.clear();
    ASSERT_TRUE(FocusAndWait(frame->after));
    EXPECT_EQ(field->GetValue(), "DE  AD  BE  EF");
    // Leaving may write the text several times or not at all; what counts is that no other text is
    // notified on the way.
    for (const std::string& text : frame->texts)
        EXPECT_EQ(text, "DE  AD  BE  EF");
}

} // namespace
