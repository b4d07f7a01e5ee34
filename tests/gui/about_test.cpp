// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// The About box and the program's picture: what the box shows, its size and place, and that the
// logo is the windows' icon.

#include "about.h"
#include "guitest.h"
#include "logo.h"
#include "modal.h"
#include "radixmorphdialog.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Builds the About box as a child of a shown converter dialog and inspects it as a user would meet
// it: its controls and texts, its size and place, and what becomes of its events. The fixture
// makes both windows anew for each of its tests, which reach the controls through the box's child
// list. A last test, outside the fixture, compares the logo pixel by pixel with the icon a
// converter carries.
class AboutTest : public testing::Test
{
protected:
    void SetUp() override
    {
        parent = new CRadixmorphDialog(nullptr, wxID_ANY, "Radixmorph");
        parent->Show();
        about =
            new CAbout(parent, wxID_ANY, "About", wxDefaultPosition, wxDefaultSize, AboutBoxStyle);
    }
    void TearDown() override
    {
        // The child goes before its parent, because a wxWidgets parent deletes its children.
        // Destroying a top-level window may only queue its deletion, so the events are drained
        // before the next test builds its own windows.
        about->Destroy();
        parent->Destroy();
        DrainEvents();
    }
    CRadixmorphDialog* parent = nullptr;
    CAbout* about = nullptr;
};

TEST_F(AboutTest, ShowsLogoNameCopyrightLicenceAndLink)
{
    EXPECT_EQ(about->GetTitle(), "About");
    // The mask picks out six flags and exactly three of them must be set, so this also proves that
    // the box can't be resized, maximised or minimised. Style bits outside the mask are ignored.
    EXPECT_EQ(about->GetWindowStyleFlag() & (wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX |
                                             wxRESIZE_BORDER | wxMAXIMIZE_BOX | wxMINIMIZE_BOX),
              wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    EXPECT_TRUE(about->HasExtraStyle(wxWS_EX_BLOCK_EVENTS));

    std::vector<wxWindow*> children(about->GetChildren().begin(), about->GetChildren().end());
    // Children are listed in creation order, so a control added or moved in the box shifts the
    // indices below. The count is asserted first because those indices would otherwise run past
    // the end.
    ASSERT_EQ(children.size(), 7u);
    auto* group = dynamic_cast<wxStaticBox*>(children[0]);
    auto* logo = dynamic_cast<wxStaticBitmap*>(children[1]);
    auto* name = dynamic_cast<wxStaticText*>(children[2]);
    auto* copyright = dynamic_cast<wxStaticText*>(children[3]);
    auto* licence = dynamic_cast<wxStaticText*>(children[4]);
    auto* link = dynamic_cast<wxHyperlinkCtrl*>(children[5]);
    auto* ok = dynamic_cast<wxButton*>(children[6]);
    // A dynamic_cast gives null when a control is of another kind, so this must stop the test
    // before the pointers are used.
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
    // A label narrower than its text would be clipped.
    for (wxWindow* w : {static_cast<wxWindow*>(name), static_cast<wxWindow*>(copyright),
                        static_cast<wxWindow*>(licence)})
        EXPECT_GE(w->GetClientSize().x, w->GetTextExtent(w->GetLabel()).x) << w->GetLabel();
}

TEST_F(AboutTest, IsExactlyAsLargeAsItsLayoutAndCentredOnTheConverter)
{
    EXPECT_EQ(about->GetSize(), about->GetMinSize());
    // The sizer measures only the client area, so the frame and title bar, which are the
    // difference between outer and client size, are added before comparing.
    EXPECT_EQ(about->GetMinSize(),
              about->GetSizer()->GetMinSize() + (about->GetSize() - about->GetClientSize()));
    about->Centre(wxBOTH);
    const wxPoint aboutCentre = about->GetRect().GetPosition() + about->GetSize() / 2;
    const wxPoint parentCentre = parent->GetRect().GetPosition() + parent->GetSize() / 2;
    // Halving whole pixels can lose one on either window, as a width of 301 gives 150, so the
    // centres may differ slightly.
    EXPECT_NEAR(aboutCentre.x, parentCentre.x, 2);
    EXPECT_NEAR(aboutCentre.y, parentCentre.y, 2);
}

TEST_F(AboutTest, CommandEventsStopAtTheAboutBox)
{
    std::vector<int> reached;
    parent->Bind(wxEVT_HYPERLINK, [&](wxHyperlinkEvent& e) { reached.push_back(e.GetId()); });
    // Skip lets the converter's own handling go on after the click is noted.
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
    // Skip in the box's handler leaves the event unprocessed, so it would climb on to the
    // converter if the box didn't block it.
    link->GetEventHandler()->ProcessEvent(event);

    EXPECT_EQ(RunModal(about, [this] { Click(ButtonOf(about, ID_ABOUT_OK)); }), 0);
    EXPECT_TRUE(reached.empty());
}

TEST(Logo, IsThirtyTwoSquareWithTransparentCornersAndIsTheWindowIcon)
{
    const wxImage logo = wxBitmap(logo_xpm).ConvertToImage();
    ASSERT_EQ(logo.GetSize(), wxSize(32, 32));
    ASSERT_TRUE(logo.HasMask() || logo.HasAlpha());
    // The converted image may carry transparency as alpha or as a mask colour, so both are
    // understood. With alpha, only a value of 0 counts as transparent.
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
    // The loop reads both images at the same coordinates, so the sizes must agree first.
    ASSERT_EQ(icon.GetSize(), logo.GetSize());
    for (int y = 0; y < 32; ++y)
    {
        for (int x = 0; x < 32; ++x)
        {
            ASSERT_EQ(transparent(x, y),
                      icon.HasAlpha() ? icon.GetAlpha(x, y) == 0 : icon.IsTransparent(x, y))
                << x << "," << y;
            // Colours are compared only where the logo is opaque; the colour behind a transparent
            // pixel is never seen and may differ after conversion.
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
