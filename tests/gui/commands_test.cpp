// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// The converter's buttons and close box, run through their real modal loops.

#include "about.h"
#include "guitest.h"
#include "modal.h"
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

// Works the converter through its buttons, keys and close box, and checks the code that ends its
// modal loop, the boxes that open and the number left behind. RunModal takes the steps to carry
// out while a dialog is modal and returns its end code. Where a second box may open, a
// ModalWatcher records each dialog entering a modal loop, and its onEnter either answers in the
// box's place or lets it run. A box that runs holds up the code that opened it, so the click that
// closes it has to be queued beforehand.
class CommandsTest : public testing::Test
{
protected:
    void SetUp() override { dialog = new CRadixmorphDialog(nullptr, wxID_ANY, "Radixmorph"); }
    void TearDown() override
    {
        dialog->Destroy();
        DrainEvents();
    }
    CRadixmorphDialog* dialog = nullptr;
};

TEST_F(CommandsTest, ExitEndsTheDialogWithZero)
{
    EXPECT_EQ(RunModal(dialog, [this] { Click(ButtonOf(dialog, ID_EXIT)); }), 0);
}

TEST_F(CommandsTest, CloseBoxEndsTheDialogWithCancel)
{
    // wxID_CANCEL is what wxDialog gives for a cancelled loop; Exit gives 0, so the two ways out
    // can be told apart.
    EXPECT_EQ(RunModal(dialog, [this] { dialog->Close(); }), wxID_CANCEL);
}

TEST_F(CommandsTest, EscapeClosesNeitherDialog)
{
    bool stillShown = false;
    // Whether the dialog is still shown is noted before Exit is clicked, since Exit ends it as
    // well. Had Escape closed it, the flag would be false.
    EXPECT_EQ(RunModal(dialog,
                       [this, &stillShown]
                       {
                           FocusAndWait(dialog->FindWindow(ID_DECIMAL_TEXT));
                           wxUIActionSimulator().Char(WXK_ESCAPE);
                           SettleInput();
                           stillShown = dialog->IsShown();
                           Click(ButtonOf(dialog, ID_EXIT));
                       }),
              0);
    EXPECT_TRUE(stillShown);

    // This box is on the stack, so it is gone when the test body ends, before TearDown destroys
    // its parent.
    CAbout about(dialog, wxID_ANY, "About", wxDefaultPosition, wxDefaultSize, AboutBoxStyle);
    // Cleared so that the converter's result can't pass for the About box's.
    stillShown = false;
    EXPECT_EQ(RunModal(&about,
                       [&about, &stillShown]
                       {
                           about.Raise();
                           // Simulated keys go to whichever window has the keyboard, so the box
                           // must be active or Escape would prove nothing about it.
                           WaitFor([&about] { return about.IsActive(); });
                           wxUIActionSimulator().Char(WXK_ESCAPE);
                           SettleInput();
                           stillShown = about.IsShown();
                           Click(ButtonOf(&about, ID_ABOUT_OK));
                       }),
              0);
    EXPECT_TRUE(stillShown);
}

// Real X keys, from each field, where a key that is a hexadecimal digit or a Ctrl+letter would
// otherwise be the field's: the desktop's F1 and Ctrl+Q, and the buttons' mnemonics.
TEST_F(CommandsTest, DesktopKeysPressTheirButtons)
{
    enum Opens
    {
        Nothing,
        HelpBox,
        AboutBox
    };
    const struct
    {
        const char* name;
        int key;
        int modifiers;
        Opens opens;
        bool endsTheDialog;
    } cases[] = {
        {"F1", WXK_F1, wxMOD_NONE, HelpBox, false}, {"Alt+H", 'h', wxMOD_ALT, HelpBox, false},
        {"Alt+A", 'a', wxMOD_ALT, AboutBox, false}, {"Ctrl+Q", 'q', wxMOD_CONTROL, Nothing, true},
        {"Alt+E", 'e', wxMOD_ALT, Nothing, true},
    };
    for (int fieldId : {ID_HEX_TEXT, ID_DECIMAL_TEXT})
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE(wxString::Format("%s in field %d", c.name, fieldId).ToStdString());
            CRadixmorphDialog* converter = new CRadixmorphDialog(nullptr, wxID_ANY, "Radixmorph");
            // A new watcher and converter for each case keep the count of dialogs and the number
            // from carrying over.
            ModalWatcher watcher;
            Opens opened = Nothing;
            watcher.onEnter = [&](wxDialog* shown)
            {
                if (dynamic_cast<wxMessageDialog*>(shown))
                {
                    opened = HelpBox;
                    // Any answer but wxID_NONE stands for the dialog's result, so the message box
                    // never has to be shown or closed.
                    return int(wxID_OK);
                }
                if (dynamic_cast<CAbout*>(shown))
                {
                    opened = AboutBox;
                    // The About box is really run. This handler is called before the box is on the
                    // screen, so the click is queued for the box's own loop and then waits until
                    // it is shown.
                    shown->CallAfter(
                        [shown]
                        {
                            WaitFor([shown] { return shown->IsShown(); });
                            Click(ButtonOf(shown, ID_ABOUT_OK));
                        });
                }
                // The converter's own modal loop comes through here too and must be allowed to
                // run.
                return int(wxID_NONE);
            };
            bool endedByTheKey = false;
            const int result =
                RunModal(converter,
                         [&]
                         {
                             ASSERT_TRUE(FocusAndWait(converter->FindWindow(fieldId)));
                             wxUIActionSimulator().Char(c.key, c.modifiers);
                             // The wait ends as soon as the converter's loop is over or a box has
                             // opened, and the last condition tells these apart. Ctrl+Q leaves the
                             // converter no longer modal, giving true; F1 sets opened while the
                             // converter is still modal, giving false.
                             endedByTheKey =
                                 WaitFor([&] { return !converter->IsModal() || opened != Nothing; },
                                         20000) &&
                                 !converter->IsModal();
                             if (converter->IsModal())
                             {
                                 // Input still on its way is handled first, so that a character
                                 // the key might have typed shows in the number checked below.
                                 SettleInput();
                                 // Without this the loop would go on after a key that only opens a
                                 // box. The code -1 differs from Exit's 0, so a forced end can't
                                 // be taken for Exit's.
                                 converter->EndModal(-1);
                             }
                         });
            EXPECT_EQ(opened, c.opens);
            // The converter itself, and the box once.
            EXPECT_EQ(watcher.seen.size(), c.opens == Nothing ? 1u : 2u) << "opened once";
            EXPECT_EQ(endedByTheKey, c.endsTheDialog);
            if (c.endsTheDialog)
            {
                EXPECT_EQ(result, 0) << "as Exit ends it";
            }
            EXPECT_EQ(converter->GetNumber(), 0u) << "the key typed nothing";
            converter->Destroy();
            DrainEvents();
        }
    }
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
            // The texts and style are copied while the box exists, for checking after the click
            // has been handled.
            message = box->GetMessage();
            caption = box->GetTitle();
            style = box->GetMessageDialogStyle();
            return int(wxID_OK);
        }
        return int(wxID_NONE);
    };
    dialog->Show();
    Click(ButtonOf(dialog, ID_HELP));
    // The converter is shown without a modal loop here, so Help's box is the only dialog counted,
    // unlike the two in the key test.
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(caption, "Help");
    EXPECT_EQ(message, "The program show the same number\n"
                       "in Hexadecimal, Decimal and Binary\n"
                       "representation. Every change in one\n"
                       "of these three formats will show the\n"
                       "corresponding modified number in the\n"
                       "other two formats.");
    EXPECT_EQ(style & (wxOK | wxICON_INFORMATION), wxOK | wxICON_INFORMATION);
    // No button that offers a choice may be there.
    EXPECT_EQ(style & (wxCANCEL | wxYES_NO), 0);
    EXPECT_EQ(dialog->GetNumber(), 0u);

    // The bit box that shares Help's id opens nothing.
    wxCheckBox* box28 = dynamic_cast<wxCheckBox*>(dialog->FindWindow(BitBoxIds[28]));
    ASSERT_TRUE(box28);
    // A check box sends another type of event than a button, which keeps equal ids apart. The
    // count staying at 1 and the number becoming 1 << 28, or 268435456, show that the click went
    // to the bit.
    Click(box28);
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
            // The state is read before the link is marked as visited. A box kept from the first
            // time would give true the second time, so two false entries mean two separate boxes.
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
    // SetValue, unlike ChangeValue, sends a text event, which is how the converter learns the
    // number. 3735928559 is 0xDEADBEEF, checked again at the end to show that neither visit to the
    // About box changed it.
    decimal->SetValue("3735928559");
    EXPECT_EQ(RunModal(dialog,
                       [this]
                       {
                           // Each click returns only once its About box has closed, so the boxes
                           // open one after the other and Exit comes last.
                           Click(ButtonOf(dialog, ID_ABOUT));
                           Click(ButtonOf(dialog, ID_ABOUT));
                           Click(ButtonOf(dialog, ID_EXIT));
                       }),
              0);
    EXPECT_EQ(parents, (std::vector<wxWindow*>{dialog, dialog}));
    EXPECT_EQ(visited, (std::vector<bool>{false, false})) << "the second box is a new one";
    EXPECT_EQ(dialog->GetNumber(), 0xDEADBEEFu);
}

} // namespace
