// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// The masked control in a real window: the text writes and notifications of its value
// operations.

#include "guitest.h"
#include "radixmorph/maskedtextctrl.h"

#include <wx/frame.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Checks what the masked control writes, notifies and returns when its mask, value or placeholder
// is set from code. The fixture shows an empty frame and attaches a TextRecorder to it; Make adds
// a control to that frame, and Notified gives the texts recorded since the last clear. Tests that
// look at a single operation clear the record after Make, because construction writes text of its
// own. Several compare the plain value as well as the shown text, since the two can differ.
class MaskedTextCtrlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "masked");
        frame->Show();
        recorder = std::make_unique<TextRecorder>(frame);
    }
    void TearDown() override
    {
        // Released while the frame it was attached to still exists.
        recorder.reset();
        frame->Destroy();
        DrainEvents();
    }

    wxMaskedTextCtrl* Make(const wxString& mask, const wxString& value = "")
    {
        // No events are handled here, so the tests count on the notifications having arrived by
        // the time the constructor returns.
        return new wxMaskedTextCtrl(frame, wxID_ANY, mask, value, wxDefaultPosition,
                                    wxSize(200, -1), 0);
    }

    std::vector<std::string>& Notified() { return recorder->texts; }

    wxFrame* frame = nullptr;
    std::unique_ptr<TextRecorder> recorder;
};

using Texts = std::vector<std::string>;

TEST_F(MaskedTextCtrlTest, AMaskNoElementCanShowMakesNoControl)
{
    const wxString nul(wxUniChar(0));
    // One mask holds a NUL character, the other a character at 0x20AC, outside ASCII. Create must
    // refuse both, make no native window and notify nothing.
    for (const wxString& mask : {"##" + nul + "##", wxString("XX ") + wxUniChar(0x20AC)})
    {
        wxMaskedTextCtrl ctrl;
        EXPECT_FALSE(ctrl.Create(frame, wxID_ANY, mask, "", wxDefaultPosition, wxDefaultSize, 0));
        EXPECT_EQ(ctrl.GetHandle(), nullptr);
    }
    EXPECT_TRUE(Notified().empty());
}

TEST_F(MaskedTextCtrlTest, ConstructionWritesTheEmptyMaskTwice)
{
    wxMaskedTextCtrl* ctrl = Make("XX  XX  XX  XX", "ignored");
    EXPECT_EQ(Notified(), (Texts{"__  __  __  __", "__  __  __  __"}));
    EXPECT_EQ(ctrl->GetValue(), "__  __  __  __");
    EXPECT_EQ(ctrl->GetInsertionPoint(), 0);

    // Both controls notify the same recorder, so the first one's texts are dropped before the
    // second is made.
    Notified().clear();
    wxMaskedTextCtrl* plain = Make("", "seed");
    EXPECT_EQ(Notified(), Texts{""});
    EXPECT_EQ(plain->GetValue(), "");
}

TEST_F(MaskedTextCtrlTest, SetMaskedValueWritesOnceAndPutsTheCaretFirst)
{
    wxMaskedTextCtrl* ctrl = Make("##-XX");
    Notified().clear();
    ctrl->SetMaskedValue("12-ab");
    EXPECT_EQ(Notified(), Texts{"12-AB"});
    EXPECT_EQ(ctrl->GetInsertionPoint(), 0);
    Notified().clear();
    ctrl->SetMaskedValue("12-ab");
    EXPECT_EQ(Notified(), Texts{"12-AB"}) << "unchanged text is still notified";
}

TEST_F(MaskedTextCtrlTest, SetMaskedValueTakesDisplayAndPlainForms)
{
    wxMaskedTextCtrl* ctrl = Make("XX  XX  XX  XX");
    ctrl->SetPlaceholder('0');
    EXPECT_EQ(ctrl->GetValue(), "00  00  00  00");
    for (const char* value : {"0A  FF  00  12", "0aff0012"})
    {
        ctrl->SetMaskedValue(value);
        EXPECT_EQ(ctrl->GetValue(), "0A  FF  00  12") << value;
        EXPECT_EQ(ctrl->GetPlainValue(), "0AFF0012");
    }
    // Two digits fill the first pair; the positions left over show the placeholder.
    ctrl->SetMaskedValue("12");
    EXPECT_EQ(ctrl->GetValue(), "12  00  00  00");
}

TEST_F(MaskedTextCtrlTest, WithoutAMaskValuesGoInUnchanged)
{
    wxMaskedTextCtrl* ctrl = Make("");
    Notified().clear();
    ctrl->SetMaskedValue("any text");
    EXPECT_EQ(Notified(), Texts{"any text"});
    EXPECT_EQ(ctrl->GetPlainValue(), "any text");
}

TEST_F(MaskedTextCtrlTest, SetPlaceholderRewritesTheTextEvenWhenRefused)
{
    wxMaskedTextCtrl* ctrl = Make("##/##");
    ctrl->SetMaskedValue("1");
    ctrl->SetInsertionPoint(3);
    Notified().clear();
    ctrl->SetPlaceholder('0');
    // Refused, so the placeholder stays '0', but the text is written again: hence 10/00 twice.
    ctrl->SetPlaceholder('\x07');
    EXPECT_EQ(Notified(), (Texts{"10/00", "10/00"}));
    EXPECT_EQ(ctrl->GetPlaceholder(), '0');
}

TEST_F(MaskedTextCtrlTest, NativeSetValueLeavesTheElementsAlone)
{
    wxMaskedTextCtrl* ctrl = Make("##");
    ctrl->SetMaskedValue("12");
    ctrl->SetValue("xy");
    EXPECT_EQ(ctrl->GetValue(), "xy");
    EXPECT_EQ(ctrl->GetPlainValue(), "12");
    // Writes the text anew from the elements, which SetValue had left at 12.
    ctrl->UpdateDisplay(-1);
    EXPECT_EQ(ctrl->GetValue(), "12");
}

} // namespace
