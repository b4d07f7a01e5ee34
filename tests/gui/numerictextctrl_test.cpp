// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// The digits-only field: which typed keys reach the native control.

#include "guitest.h"
#include "radixmorph/numerictextctrl.h"

#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

namespace
{

// Each test gets a shown frame holding one field, and checks the digits filter in two ways.
// Hand-made character events sent through PassesOn show the handler's verdict alone, while
// simulated typing shows what ends up in the native control. Simulated keys need the field focused
// first and the input settled before its state is read.
class NumericTextCtrlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "numeric");
        field = new wxNumericTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxSize(200, -1), 0);
        frame->Show();
    }
    void TearDown() override
    {
        // A top-level window is deleted later, from the event loop, and takes its child field with
        // it.
        frame->Destroy();
        DrainEvents();
    }

    // Sends a character event through the control's own handling; true when it was passed on.
    bool PassesOn(int keyCode, int modifiers = wxMOD_NONE)
    {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = keyCode;
        // Character codes below WXK_START also fill the Unicode member: '5' gives 53 in both,
        // WXK_LEFT gives WXK_NONE.
        event.m_uniChar = keyCode < WXK_START ? keyCode : WXK_NONE;
        event.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
        event.m_shiftDown = (modifiers & wxMOD_SHIFT) != 0;
        event.SetEventObject(field);
        field->GetEventHandler()->ProcessEvent(event);
        // The flag starts false and is set by Skip(), so a key the handler swallows returns false.
        // No text is inserted here.
        return event.GetSkipped();
    }

    wxFrame* frame = nullptr;
    wxNumericTextCtrl* field = nullptr;
};

TEST_F(NumericTextCtrlTest, OnlyDigitsAndFourMovementKeysPass)
{
    for (int digit = '0'; digit <= '9'; ++digit)
        EXPECT_TRUE(PassesOn(digit)) << char(digit);
    for (int key : {WXK_DELETE, WXK_HOME, WXK_LEFT, WXK_RIGHT, WXK_TAB})
    {
        EXPECT_TRUE(PassesOn(key)) << key;
        EXPECT_TRUE(PassesOn(key, wxMOD_SHIFT)) << key;
        EXPECT_TRUE(PassesOn(key, wxMOD_CONTROL)) << key;
    }
    // '/' and ':' are the codes just outside '0' to '9', so they catch a range check that is off
    // by one.
    const int dropped[] = {WXK_BACK,     WXK_END,    WXK_UP,     WXK_DOWN, WXK_INSERT, WXK_PAGEUP,
                           WXK_PAGEDOWN, WXK_RETURN, WXK_ESCAPE, ' ',      '+',        '-',
                           '.',          ',',        'a',        'A',      'z',        '/',
                           ':',          1,          3,          22,       24,         26,
                           0xE9,         0xB2,       0xFF};
    for (int key : dropped)
        EXPECT_FALSE(PassesOn(key)) << key;
}

TEST_F(NumericTextCtrlTest, RealTypingKeepsOnlyTheDigits)
{
    ASSERT_TRUE(FocusAndWait(field));
    wxUIActionSimulator sim;
    sim.Text("12A3");
    SettleInput();
    EXPECT_EQ(field->GetValue(), "123");

    // If Backspace got through, the last digit would go and leave "12".
    sim.Char(WXK_BACK);
    sim.Char(WXK_END);
    SettleInput();
    EXPECT_EQ(field->GetValue(), "123");
    EXPECT_EQ(field->GetInsertionPoint(), 3);

    sim.Char(WXK_HOME);
    SettleInput();
    EXPECT_EQ(field->GetInsertionPoint(), 0);
    sim.Char(WXK_DELETE);
    SettleInput();
    EXPECT_EQ(field->GetValue(), "23");
    sim.Char(WXK_RIGHT);
    SettleInput();
    EXPECT_EQ(field->GetInsertionPoint(), 1);
    sim.Char(WXK_LEFT);
    SettleInput();
    EXPECT_EQ(field->GetInsertionPoint(), 0);
    // Extends the selection from the caret at 0 over "2", giving the range 0 to 1.
    sim.Char(WXK_RIGHT, wxMOD_SHIFT);
    SettleInput();
    long from, to;
    field->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 1);
}

TEST_F(NumericTextCtrlTest, ClipboardShortcutsDoNothing)
{
    field->ChangeValue("45");
    ASSERT_TRUE(FocusAndWait(field));
    SetClipboardText("99");
    // With both digits selected, a paste that got through would give "99" and a cut alone an empty
    // field.
    field->SetSelection(0, 2);
    wxUIActionSimulator sim;
    sim.Char('v', wxMOD_CONTROL);
    sim.Char('x', wxMOD_CONTROL);
    SettleInput();
    EXPECT_EQ(field->GetValue(), "45");
}

TEST_F(NumericTextCtrlTest, TextArrivingOtherwiseIsNotFiltered)
{
    // SetValue raises no character events, so the key filter never sees this text.
    field->SetValue("-12ab");
    EXPECT_EQ(field->GetValue(), "-12ab");
}

} // namespace
