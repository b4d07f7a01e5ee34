// The converter's buttons and close box, and the About box, run through their real modal loops.

#include "about.h"
#include "guitest.h"
#include "logo.h"
#include "radixmorphdialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/hyperlink.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

// Sees every modal dialog the toolkit is about to show. A dialog that the test answers at once
// is never shown; the others run their real modal loop, with the test's action queued inside.
class ModalWatcher : public wxModalDialogHook
{
public:
    ModalWatcher() { Register(); }
    ~ModalWatcher() override { Unregister(); }

    std::function<int(wxDialog*)> onEnter = [](wxDialog*) { return wxID_NONE; };
    std::vector<wxDialog*> seen;

protected:
    int Enter(wxDialog* dialog) override
    {
        seen.push_back(dialog);
        return onEnter(dialog);
    }
    void Exit(wxDialog*) override {}
};

wxButton* ButtonOf(wxWindow* parent, int id)
{
    for (wxWindow* child : parent->GetChildren())
    {
        if (child->GetId() == id && dynamic_cast<wxButton*>(child))
            return static_cast<wxButton*>(child);
    }
    return nullptr;
}

void Click(wxButton* button)
{
    wxCommandEvent event(wxEVT_COMMAND_BUTTON_CLICKED, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

// Runs a dialog modally, doing `inside` once its loop runs; ends it by force after a while so
// that a failing test cannot hang.
int RunModal(wxDialog* dialog, const std::function<void()>& inside)
{
    dialog->CallAfter(
        [dialog, inside]
        {
            WaitFor([dialog] { return dialog->IsShown(); });
            inside();
        });
    wxTimer guard;
    guard.Bind(wxEVT_TIMER,
               [dialog](wxTimerEvent&)
               {
                   if (dialog->IsModal())
                       dialog->EndModal(-99);
               });
    guard.StartOnce(8000);
    return dialog->ShowModal();
}

class CommandsTest : public testing::Test
{
protected:
    void SetUp() override { dialog = new CRadixmorphDialog(nullptr, wxID_ANY, "Radixmorph"); }
    void TearDown() override
    {
        dialog->Destroy();
        PumpEvents(10);
    }
    CRadixmorphDialog* dialog = nullptr;
};

TEST_F(CommandsTest, ExitEndsTheDialogWithZero)
{
    EXPECT_EQ(RunModal(dialog, [this] { Click(ButtonOf(dialog, ID_EXIT)); }), 0);
}

TEST_F(CommandsTest, CloseBoxEndsTheDialogWithCancel)
{
    EXPECT_EQ(RunModal(dialog, [this] { dialog->Close(); }), wxID_CANCEL);
}

TEST_F(CommandsTest, EscapeClosesNeitherDialog)
{
    bool stillShown = false;
    EXPECT_EQ(RunModal(dialog,
                       [this, &stillShown]
                       {
                           FocusAndWait(dialog->FindWindow(ID_DECIMAL_TEXT));
                           wxUIActionSimulator().Char(WXK_ESCAPE);
                           PumpEvents(200);
                           stillShown = dialog->IsShown();
                           Click(ButtonOf(dialog, ID_EXIT));
                       }),
              0);
    EXPECT_TRUE(stillShown);

    CAbout about(dialog, wxID_ANY, "About", wxDefaultPosition, wxDefaultSize, SYMBOL_CABOUT_STYLE);
    stillShown = false;
    EXPECT_EQ(RunModal(&about,
                       [&about, &stillShown]
                       {
                           about.Raise();
                           PumpEvents(100);
                           wxUIActionSimulator().Char(WXK_ESCAPE);
                           PumpEvents(200);
                           stillShown = about.IsShown();
                           Click(ButtonOf(&about, ID_ABOUT_OK));
                       }),
              0);
    EXPECT_TRUE(stillShown);
}

TEST_F(CommandsTest, HelpShowsItsTextAndChangesNoBit)
{
    ModalWatcher watcher;
    wxString message, caption;
    long style = 0;
    watcher.onEnter = [&](wxDialog* shown)
    {
        if (auto* box = dynamic_cast<wxMessageDialog*>(shown))
        {
            message = box->GetMessage();
            caption = box->GetTitle();
            style = box->GetMessageDialogStyle();
            return int(wxID_OK);
        }
        return int(wxID_NONE);
    };
    dialog->Show();
    Click(ButtonOf(dialog, ID_HELP));
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(caption, "Help");
    EXPECT_EQ(message, "The program show the same number\n"
                       "in Hexadecimal, Decimal and Binary\n"
                       "representation. Every change in one\n"
                       "of these three formats will show the\n"
                       "corresponding modified number in the\n"
                       "other two formats.");
    EXPECT_EQ(style & (wxOK | wxICON_INFORMATION), wxOK | wxICON_INFORMATION);
    EXPECT_EQ(style & (wxCANCEL | wxYES_NO), 0);
    EXPECT_EQ(dialog->GetNumber(), 0u);

    // The bit box that shares Help's id opens nothing.
    wxCheckBox* box28 = dynamic_cast<wxCheckBox*>(dialog->FindWindow(BitBoxIds[28]));
    ASSERT_TRUE(box28);
    box28->SetValue(true);
    wxCommandEvent check(wxEVT_COMMAND_CHECKBOX_CLICKED, box28->GetId());
    check.SetEventObject(box28);
    check.SetInt(1);
    box28->GetEventHandler()->ProcessEvent(check);
    EXPECT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(dialog->GetNumber(), 1u << 28);
}

TEST_F(CommandsTest, AboutOpensAFreshBoxEachTime)
{
    ModalWatcher watcher;
    std::vector<wxWindow*> parents;
    std::vector<bool> visited;
    watcher.onEnter = [&](wxDialog* shown)
    {
        if (dynamic_cast<CAbout*>(shown))
        {
            parents.push_back(shown->GetParent());
            wxHyperlinkCtrl* link = nullptr;
            for (wxWindow* child : shown->GetChildren())
                link = link ? link : dynamic_cast<wxHyperlinkCtrl*>(child);
            visited.push_back(link && link->GetVisited());
            if (link)
                link->SetVisited(true);
            shown->CallAfter(
                [shown]
                {
                    WaitFor([shown] { return shown->IsShown(); });
                    Click(ButtonOf(shown, ID_ABOUT_OK));
                });
        }
        return int(wxID_NONE);
    };
    wxTextCtrl* decimal = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(ID_DECIMAL_TEXT));
    ASSERT_TRUE(decimal);
    decimal->SetValue("3735928559");
    EXPECT_EQ(RunModal(dialog,
                       [this]
                       {
                           Click(ButtonOf(dialog, ID_ABOUT));
                           Click(ButtonOf(dialog, ID_ABOUT));
                           Click(ButtonOf(dialog, ID_EXIT));
                       }),
              0);
    EXPECT_EQ(parents, (std::vector<wxWindow*>{dialog, dialog}));
    EXPECT_EQ(visited, (std::vector<bool>{false, false})) << "the second box is a new one";
    EXPECT_EQ(dialog->GetNumber(), 0xDEADBEEFu);
}

class AboutTest : public testing::Test
{
protected:
    void SetUp() override
    {
        parent = new CRadixmorphDialog(nullptr, wxID_ANY, "Radixmorph");
        parent->Show();
        about = new CAbout(parent, wxID_ANY, "About", wxDefaultPosition, wxDefaultSize,
                           SYMBOL_CABOUT_STYLE);
    }
    void TearDown() override
    {
        about->Destroy();
        parent->Destroy();
        PumpEvents(10);
    }
    CRadixmorphDialog* parent = nullptr;
    CAbout* about = nullptr;
};

TEST_F(AboutTest, ShowsLogoNameCopyrightLicenceAndLink)
{
    EXPECT_EQ(about->GetTitle(), "About");
    EXPECT_EQ(about->GetWindowStyleFlag() & (wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX |
                                             wxRESIZE_BORDER | wxMAXIMIZE_BOX | wxMINIMIZE_BOX),
              wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    EXPECT_TRUE(about->HasExtraStyle(wxWS_EX_BLOCK_EVENTS));

    std::vector<wxWindow*> children(about->GetChildren().begin(), about->GetChildren().end());
    ASSERT_EQ(children.size(), 7u);
    auto* group = dynamic_cast<wxStaticBox*>(children[0]);
    auto* logo = dynamic_cast<wxStaticBitmap*>(children[1]);
    auto* name = dynamic_cast<wxStaticText*>(children[2]);
    auto* copyright = dynamic_cast<wxStaticText*>(children[3]);
    auto* licence = dynamic_cast<wxStaticText*>(children[4]);
    auto* link = dynamic_cast<wxHyperlinkCtrl*>(children[5]);
    auto* ok = dynamic_cast<wxButton*>(children[6]);
    ASSERT_TRUE(group && logo && name && copyright && licence && link && ok);

    EXPECT_EQ(group->GetLabel(), "");
    EXPECT_EQ(logo->GetBitmap().GetSize(), wxSize(32, 32));
    EXPECT_EQ(name->GetLabel(), "Radixmorph 1.0");
    EXPECT_TRUE(copyright->GetLabel().Contains("2026"));
    EXPECT_TRUE(copyright->GetLabel().Contains("Kestrovane"));
    EXPECT_EQ(licence->GetLabel(), "Licence: MIT");
    EXPECT_EQ(link->GetLabel(), "Kestrovane Home Page");
    EXPECT_TRUE(link->GetURL().StartsWith("https://"));
    EXPECT_TRUE(link->GetURL().Contains(".example"));
    EXPECT_FALSE(link->HasFlag(wxHL_CONTEXTMENU));
    EXPECT_TRUE(link->HasFlag(wxHL_ALIGN_CENTRE));
    EXPECT_GE(link->GetSize().x, 150);
    EXPECT_GE(link->GetSize().y, 15);
    EXPECT_EQ(ok->GetId(), ID_ABOUT_OK);
    EXPECT_EQ(ok->GetLabel(), "OK");
    for (wxWindow* w : {static_cast<wxWindow*>(logo), static_cast<wxWindow*>(name),
                        static_cast<wxWindow*>(copyright), static_cast<wxWindow*>(licence),
                        static_cast<wxWindow*>(link)})
        EXPECT_EQ(w->GetId(), wxID_STATIC);
    for (wxWindow* w : {static_cast<wxWindow*>(name), static_cast<wxWindow*>(copyright),
                        static_cast<wxWindow*>(licence)})
        EXPECT_GE(w->GetClientSize().x, w->GetTextExtent(w->GetLabel()).x) << w->GetLabel();
}

TEST_F(AboutTest, IsExactlyAsLargeAsItsLayoutAndCentredOnTheConverter)
{
    EXPECT_EQ(about->GetSize(), about->GetMinSize());
    EXPECT_EQ(about->GetMinSize(),
              about->GetSizer()->GetMinSize() + (about->GetSize() - about->GetClientSize()));
    about->Centre(wxBOTH);
    const wxPoint aboutCentre = about->GetRect().GetPosition() + about->GetSize() / 2;
    const wxPoint parentCentre = parent->GetRect().GetPosition() + parent->GetSize() / 2;
    EXPECT_NEAR(aboutCentre.x, parentCentre.x, 2);
    EXPECT_NEAR(aboutCentre.y, parentCentre.y, 2);
}

TEST_F(AboutTest, CommandEventsStopAtTheAboutBox)
{
    std::vector<int> reached;
    parent->Bind(wxEVT_HYPERLINK, [&](wxHyperlinkEvent& e) { reached.push_back(e.GetId()); });
    parent->Bind(wxEVT_BUTTON,
                 [&](wxCommandEvent& e)
                 {
                     reached.push_back(e.GetId());
                     e.Skip();
                 });
    wxHyperlinkCtrl* link = nullptr;
    for (wxWindow* child : about->GetChildren())
        link = link ? link : dynamic_cast<wxHyperlinkCtrl*>(child);
    ASSERT_TRUE(link);
    wxHyperlinkEvent event(link, link->GetId(), link->GetURL());
    // Handled here so that the test opens no browser; it must still not travel further.
    about->Bind(wxEVT_HYPERLINK, [](wxHyperlinkEvent& e) { e.Skip(); });
    link->GetEventHandler()->ProcessEvent(event);

    EXPECT_EQ(RunModal(about, [this] { Click(ButtonOf(about, ID_ABOUT_OK)); }), 0);
    EXPECT_TRUE(reached.empty());
}

TEST(Logo, IsThirtyTwoSquareWithTransparentCornersAndIsTheWindowIcon)
{
    const wxImage logo = wxBitmap(logo_xpm).ConvertToImage();
    ASSERT_EQ(logo.GetSize(), wxSize(32, 32));
    ASSERT_TRUE(logo.HasMask() || logo.HasAlpha());
    auto transparent = [&logo](int x, int y)
    { return logo.HasAlpha() ? logo.GetAlpha(x, y) == 0 : logo.IsTransparent(x, y); };
    for (wxPoint corner : {wxPoint(0, 0), wxPoint(31, 0), wxPoint(0, 31), wxPoint(31, 31)})
        EXPECT_TRUE(transparent(corner.x, corner.y)) << corner.x << "," << corner.y;
    EXPECT_FALSE(transparent(16, 16));

    CRadixmorphDialog* dialog = new CRadixmorphDialog(nullptr, wxID_ANY, "Radixmorph");
    wxBitmap iconBitmap;
    iconBitmap.CopyFromIcon(dialog->GetIcon());
    const wxImage icon = iconBitmap.ConvertToImage();
    dialog->Destroy();
    ASSERT_EQ(icon.GetSize(), logo.GetSize());
    for (int y = 0; y < 32; ++y)
    {
        for (int x = 0; x < 32; ++x)
        {
            ASSERT_EQ(transparent(x, y),
                      icon.HasAlpha() ? icon.GetAlpha(x, y) == 0 : icon.IsTransparent(x, y))
                << x << "," << y;
            if (!transparent(x, y))
            {
                ASSERT_EQ(icon.GetRed(x, y), logo.GetRed(x, y)) << x << "," << y;
                ASSERT_EQ(icon.GetGreen(x, y), logo.GetGreen(x, y)) << x << "," << y;
                ASSERT_EQ(icon.GetBlue(x, y), logo.GetBlue(x, y)) << x << "," << y;
            }
        }
    }
}

} // namespace
