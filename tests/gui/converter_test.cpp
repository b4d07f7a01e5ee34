// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// The converter dialog in a real application: its controls, and the three forms kept in step.

#include "converterview.h"
#include "guitest.h"

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <memory>

namespace
{

// The empty room left and right of a text as GTK lays it out in its widget, in pixels.
struct Gaps
{
    int left, right;
};

// As a screen reader is told where the characters and the control are.
Gaps TextGaps(wxWindow* control)
{
    GtkWidget* widget = static_cast<GtkWidget*>(control->GetHandle());
    if (!GTK_IS_ENTRY(widget) && !GTK_IS_LABEL(widget) && GTK_IS_BIN(widget))
        widget = gtk_bin_get_child(GTK_BIN(widget));
    AtkObject* accessible = gtk_widget_get_accessible(widget);
    AtkText* text = ATK_TEXT(accessible);
    int x = 0, y = 0, width = 0, height = 0;
    atk_component_get_extents(ATK_COMPONENT(accessible), &x, &y, &width, &height, ATK_XY_SCREEN);
    const int last = atk_text_get_character_count(text) - 1;
    int firstX = 0, lastX = 0, lastWidth = 0, charY = 0, charWidth = 0, charHeight = 0;
    atk_text_get_character_extents(text, 0, &firstX, &charY, &charWidth, &charHeight,
                                   ATK_XY_SCREEN);
    atk_text_get_character_extents(text, last, &lastX, &charY, &lastWidth, &charHeight,
                                   ATK_XY_SCREEN);
    return Gaps{firstX - x, x + width - (lastX + lastWidth)};
}

class ConverterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        dialog = new CRadixmorphDialog(nullptr, wxID_ANY, "Radixmorph");
        dialog->Show();
        view = std::make_unique<ConverterView>(dialog);
        ASSERT_TRUE(view->Complete());
        hex = view->hex;
        dec = view->dec;
    }

    void TearDown() override
    {
        dialog->Destroy();
        DrainEvents();
    }

    void ClickBit(unsigned bit) { Click(view->boxes[bit]); }
    void ExpectShows(uint32_t value, const wxString& decimalText) const
    {
        view->ExpectShows(value, decimalText);
    }

    CRadixmorphDialog* dialog = nullptr;
    std::unique_ptr<ConverterView> view;
    wxMaskedTextCtrl* hex = nullptr;
    wxNumericTextCtrl* dec = nullptr;
};

TEST_F(ConverterTest, StartsAtZeroInEveryForm)
{
    ExpectShows(0, "");
    EXPECT_EQ(dialog->GetTitle(), "Radixmorph");
}

TEST_F(ConverterTest, ControlsHaveTheirTextsIdsAndStyles)
{
    // The hexadecimal text stands in the middle of its field, the decimal one at the right.
    hex->SetMaskedValue("12345678");
    dec->SetFocus();
    dec->ChangeValue("12");
    ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == dec; }));
    ASSERT_TRUE(WaitForQuiet(dialog));
    const Gaps hexGaps = TextGaps(hex);
    EXPECT_LE(std::abs(hexGaps.left - hexGaps.right), 2) << hexGaps.left << " " << hexGaps.right;
    const Gaps decGaps = TextGaps(dec);
    EXPECT_GT(decGaps.left, 3 * decGaps.right) << decGaps.left << " " << decGaps.right;
    EXPECT_FALSE(hex->IsEditable());
    for (unsigned bit = 0; bit < 32; ++bit)
    {
        EXPECT_EQ(view->boxes[bit]->GetLabel(), wxString::Format("%02u", bit));
        EXPECT_FALSE(view->boxes[bit]->Is3State());
    }
    for (wxStaticText* label : view->labels)
    {
        // The labels' style flags show nothing on GTK, where a label grows to fit its digits;
        // that every digit is inside its label is the look test's.
        EXPECT_GE(label->GetSize().x, 55);
        EXPECT_GE(label->GetSize().y, 16);
    }
    EXPECT_GE(hex->GetSize().x, 90);
    EXPECT_GE(dec->GetSize().x, 80);

    const struct
    {
        int id;
        const char* label;
    } buttons[] = {{ID_EXIT, "Exit"}, {ID_HELP, "Help"}, {ID_ABOUT, "About"}};
    for (const auto& b : buttons)
    {
        wxButton* button = ButtonOf(dialog, b.id);
        ASSERT_TRUE(button) << b.label;
        // What is read on it and announced; the mnemonic is the label's "&".
        EXPECT_EQ(button->GetLabelText(), b.label);
        EXPECT_EQ(button->GetLabel(), wxString("&") + b.label);
    }

    // Creation order is the tab order: group box, the captions and fields, then the rows.
    wxWindowList::const_iterator child = dialog->GetChildren().begin();
    EXPECT_TRUE(dynamic_cast<wxStaticBox*>(*child));
    EXPECT_EQ((*++child)->GetLabel(), "Hexadecimal Number:");
    EXPECT_EQ(*++child, hex);
    EXPECT_EQ((*++child)->GetLabel(), "Decimal Number:");
    EXPECT_EQ(*++child, dec);
    EXPECT_EQ((*++child)->GetLabel(), "Binary Number:");
    EXPECT_EQ(*++child, view->boxes[31]);
    EXPECT_EQ(dialog->GetChildren().size(), 45u);
}

TEST_F(ConverterTest, DialogIsAsLargeAsItsLayoutAndNoLarger)
{
    EXPECT_EQ(dialog->GetSize(), dialog->GetMinSize());
    EXPECT_FALSE(dialog->HasFlag(wxRESIZE_BORDER));
    EXPECT_FALSE(dialog->HasFlag(wxMAXIMIZE_BOX));
    EXPECT_TRUE(dialog->HasFlag(wxMINIMIZE_BOX));
    EXPECT_TRUE(dialog->HasFlag(wxCLOSE_BOX));
}

TEST_F(ConverterTest, BitBoxesSetAndClearTheirOwnBits)
{
    ClickBit(0);
    ExpectShows(1, "1");
    ClickBit(31);
    ExpectShows(0x80000001u, "2147483649");
    ClickBit(0);
    ExpectShows(0x80000000u, "2147483648");
    ClickBit(31);
    ExpectShows(0, "");
    for (unsigned bit = 0; bit < 32; ++bit)
        ClickBit(bit);
    ExpectShows(0xFFFFFFFFu, "4294967295");
}

TEST_F(ConverterTest, EveryBoxOwnsExactlyItsBit)
{
    for (unsigned bit = 0; bit < 32; ++bit)
    {
        ClickBit(bit);
        ExpectShows(1u << bit, wxString::Format("%u", 1u << bit));
        ClickBit(bit);
    }
}

TEST_F(ConverterTest, DecimalEntriesAreParsedLeniently)
{
    const struct
    {
        const char* typed;
        uint32_t value;
        const char* shown;
    } cases[] = {
        {"1", 1u, "1"},
        {"3735928559", 0xDEADBEEFu, "3735928559"},
        {"4294967295", 0xFFFFFFFFu, "4294967295"},
        {"", 0u, ""},
        {"9999999999", 0xFFFFFFFFu, "4294967295"},
        {"007", 7u, "007"},
        {"0", 0u, "0"},
        {"12abc", 12u, "12abc"},
        {"-1", 0xFFFFFFFFu, "4294967295"},
        {"+7", 7u, "+7"},
        {"  12", 12u, "  12"},
        {"4294967296", 0xFFFFFFFFu, "4294967295"},
        {"abc", 0u, "abc"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        dec->SetValue(c.typed);
        ExpectShows(c.value, c.shown);
    }
}

TEST_F(ConverterTest, HexValuesReachTheOtherForms)
{
    const struct
    {
        const char* value;
        uint32_t number;
    } cases[] = {
        {"DE  AD  BE  EF", 0xDEADBEEFu},
        {"0aff0012", 0x0AFF0012u},
        {"12", 0x12000000u},
        {"00000000", 0u},
        {"FFFFFFFF", 0xFFFFFFFFu},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        hex->SetMaskedValue(c.value);
        ExpectShows(c.number, c.number ? wxString::Format("%u", c.number) : wxString());
    }
}

// The hexadecimal handler reads the field's text without any of its spaces, single or double,
// whoever wrote it.
TEST_F(ConverterTest, TheHexHandlerReadsTheTextWithoutItsSpaces)
{
    for (const char* text : {"12 34 56 78", "12  34  56  78", " 1 2 3 4 5 6 7 8 ", "12345678"})
    {
        SCOPED_TRACE(text);
        hex->SetMaskedValue("00000000");
        ASSERT_EQ(dec->GetValue(), "");
        hex->SetValue(text);
        EXPECT_EQ(dec->GetValue(), "305419896");
        EXPECT_TRUE(view->boxes[28]->GetValue());
        EXPECT_FALSE(view->boxes[31]->GetValue());
    }
}

TEST_F(ConverterTest, ClickedBitsAndTypedDigitsEditTheSameNumber)
{
    ClickBit(4);
    dec->SetValue("256");
    ExpectShows(256, "256");
    ClickBit(0);
    ExpectShows(257, "257");
    hex->SetMaskedValue("80000101");
    ExpectShows(0x80000101u, "2147483905");
}

TEST_F(ConverterTest, TypingIntoTheHexFieldUpdatesEveryForm)
{
    ASSERT_TRUE(WaitFor([this] { return dialog->IsActive(); }));
    ASSERT_TRUE(FocusAndWait(hex));
    hex->SetSelection(0, 0);
    wxUIActionSimulator sim;
    sim.Text("deadbeef");
    EXPECT_TRUE(WaitFor([this] { return dialog->GetNumber() == 0xDEADBEEFu; }));
    ExpectShows(0xDEADBEEFu, "3735928559");

    sim.Char(WXK_HOME);
    sim.Char(WXK_DELETE);
    EXPECT_TRUE(WaitFor([this] { return dialog->GetNumber() == 0xEADBEEF0u; }));
    ExpectShows(0xEADBEEF0u, "3940282096");

    // The decimal field follows the hexadecimal one in the tab order, and back.
    sim.Char(WXK_TAB);
    ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == dec; }));
    sim.Char(WXK_TAB, wxMOD_SHIFT);
    ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == hex; }));
    ExpectShows(0xEADBEEF0u, "3940282096");
}

TEST_F(ConverterTest, TypingIntoTheDecimalFieldUpdatesEveryForm)
{
    ASSERT_TRUE(WaitFor([this] { return dialog->IsActive(); }));
    ASSERT_TRUE(FocusAndWait(dec));
    wxUIActionSimulator sim;
    sim.Text("99999999999");
    EXPECT_TRUE(WaitFor([this] { return dec->GetValue() == "4294967295"; }));
    // The eleventh digit, refused by the length limit, has been handled too.
    SettleInput();
    ExpectShows(0xFFFFFFFFu, "4294967295");
    dec->SelectAll();
    sim.Char(WXK_DELETE);
    EXPECT_TRUE(WaitFor([this] { return dec->GetValue().empty(); }));
    ExpectShows(0, "");
}

} // namespace
