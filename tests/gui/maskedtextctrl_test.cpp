// The masked control in a real window: the text writes and notifications of its value
// operations.

#include "guitest.h"
#include "maskedtextctrl.h"

#include <wx/frame.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// A frame that records every text notification that reaches it from its masked child.
class RecordingFrame : public wxFrame
{
public:
    RecordingFrame() : wxFrame(nullptr, wxID_ANY, "masked")
    {
        // Command events travel up from a control to its parents, so one handler here hears each
        // masked child. Being bound before any child exists, it also hears what their constructors
        // write.
        Bind(wxEVT_TEXT,
             [this](wxCommandEvent& event)
             {
                 texts.push_back(event.GetString().ToStdString());
                 event.Skip();
             });
    }
    std::vector<std::string> texts;
};

class MaskedTextCtrlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        frame = new RecordingFrame;
        frame->Show();
    }
    void TearDown() override
    {
        frame->Destroy();
        PumpEvents(10);
    }

    // The frame owns the control and deletes it along with itself. Events are handled before
    // returning, so that the notifications from construction are recorded by then.
    wxMaskedTextCtrl* Make(const wxString& mask, const wxString& value = "")
    {
        auto* ctrl = new wxMaskedTextCtrl(frame, wxID_ANY, mask, value, wxDefaultPosition,
                                          wxSize(200, -1), 0);
        PumpEvents(20);
        return ctrl;
    }

    RecordingFrame* frame = nullptr;
};

using Texts = std::vector<std::string>;

// The initial value is not taken over: with a mask the text is the empty mask, written twice, and
// without one it is an empty text, written once.
TEST_F(MaskedTextCtrlTest, ConstructionWritesTheEmptyMaskTwice)
{
    wxMaskedTextCtrl* ctrl = Make("XX  XX  XX  XX", "ignored");
    EXPECT_EQ(frame->texts, (Texts{"__  __  __  __", "__  __  __  __"}));
    EXPECT_EQ(ctrl->GetValue(), "__  __  __  __");
    EXPECT_EQ(ctrl->GetInsertionPoint(), 0);

    frame->texts.clear();
    wxMaskedTextCtrl* plain = Make("", "seed");
    EXPECT_EQ(frame->texts, Texts{""});
    EXPECT_EQ(plain->GetValue(), "");
}

TEST_F(MaskedTextCtrlTest, SetMaskedValueWritesOnceAndPutsTheCaretFirst)
{
    wxMaskedTextCtrl* ctrl = Make("##-XX");
    frame->texts.clear();
    // The X positions turn ab into upper case, so the text given and the text shown differ.
    ctrl->SetMaskedValue("12-ab");
    EXPECT_EQ(frame->texts, Texts{"12-AB"});
    EXPECT_EQ(ctrl->GetInsertionPoint(), 0);
    frame->texts.clear();
    ctrl->SetMaskedValue("12-ab");
    EXPECT_EQ(frame->texts, Texts{"12-AB"}) << "unchanged text is still notified";
}

TEST_F(MaskedTextCtrlTest, SetMaskedValueTakesDisplayAndPlainForms)
{
    wxMaskedTextCtrl* ctrl = Make("XX  XX  XX  XX");
    ctrl->SetPlaceholder('0');
    EXPECT_EQ(ctrl->GetValue(), "00  00  00  00");
    // The same eight digits with and without separators have to give the same result; the second
    // form also shows that lower-case letters are raised.
    for (const char* value : {"0A  FF  00  12", "0aff0012"})
    {
        ctrl->SetMaskedValue(value);
        EXPECT_EQ(ctrl->GetValue(), "0A  FF  00  12") << value;
        EXPECT_EQ(ctrl->GetPlainValue(), "0AFF0012");
    }
    ctrl->SetMaskedValue("12");
    EXPECT_EQ(ctrl->GetValue(), "12  00  00  00");
}

TEST_F(MaskedTextCtrlTest, WithoutAMaskValuesGoInUnchanged)
{
    wxMaskedTextCtrl* ctrl = Make("");
    frame->texts.clear();
    ctrl->SetMaskedValue("any text");
    EXPECT_EQ(frame->texts, Texts{"any text"});
    EXPECT_EQ(ctrl->GetPlainValue(), "any text");
}

// The value 1 first shows as 1_/__ and becomes 10/00 with the new placeholder. The control
// character is refused, which leaves '0' in place, yet the same text is written again.
TEST_F(MaskedTextCtrlTest, SetPlaceholderRewritesTheTextEvenWhenRefused)
{
    wxMaskedTextCtrl* ctrl = Make("##/##");
    ctrl->SetMaskedValue("1");
    ctrl->SetInsertionPoint(3);
    frame->texts.clear();
    ctrl->SetPlaceholder('0');
    ctrl->SetPlaceholder('\x07');
    EXPECT_EQ(frame->texts, (Texts{"10/00", "10/00"}));
    EXPECT_EQ(ctrl->GetPlaceholder(), '0');
}

TEST_F(MaskedTextCtrlTest, NativeSetValueLeavesTheElementsAlone)
{
    wxMaskedTextCtrl* ctrl = Make("##");
    ctrl->SetMaskedValue("12");
    // SetValue changes only the shown text, so it and the plain value disagree until UpdateDisplay
    // writes the elements back.
    ctrl->SetValue("xy");
    EXPECT_EQ(ctrl->GetValue(), "xy");
    EXPECT_EQ(ctrl->GetPlainValue(), "12");
    ctrl->UpdateDisplay(-1);
    EXPECT_EQ(ctrl->GetValue(), "12");
}

} // namespace
