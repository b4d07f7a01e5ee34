// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// Text pasted into the decimal field through its context menu, however odd, leaves the three
// forms agreeing and the field showing what its number reads: as pasted, but for the invisible
// and the look-alike characters that would make it read as another number, and where the
// converter rewrites it.

#include "converterview.h"
#include "guitest.h"
#include "numberforms.h"

#include <gtest/gtest.h>

namespace
{

void PasteThroughContextMenu(wxTextCtrl* field, const wxString& text)
{
    SetClipboardText(text);
    GtkWidget* menu = OpenContextMenu(field);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(ChooseContextMenuItem(menu, "_Paste"));
    SettleInput();
}

TEST(BadInput, PastedTextNeverBreaksTheConverter)
{
    CRadixmorphDialog* dialog = new CRadixmorphDialog(nullptr, wxID_ANY, "Radixmorph");
    dialog->Show();
    ASSERT_TRUE(WaitFor([dialog] { return dialog->IsActive(); }));
    const ConverterView view(dialog);
    ASSERT_TRUE(view.Complete());
    wxNumericTextCtrl* dec = view.dec;

    const wxString fullwidth = wxString::FromUTF8("\xef\xbc\x91\xef\xbc\x92\xef\xbc\x93");
    const wxString arabicIndic = wxString::FromUTF8("\xd9\xa3\xd9\xa4\xd9\xa5");
    // Right-to-left mark, right-to-left override, '1234', pop directional formatting.
    const wxString bidiMarks = wxString::FromUTF8("\xe2\x80\x8f\xe2\x80\xae"
                                                  "1234\xe2\x80\xac");
    const wxString zeroWidth = wxString::FromUTF8("1\xe2\x80\x8b"
                                                  "2\xef\xbb\xbf"
                                                  "3");
    const struct
    {
        const char* name;
        wxString text;
        // What the field must hold afterwards. Of a paste longer than the field's ten
        // characters the first ten are taken, as GtkEntry takes them.
        const char* shown;
    } cases[] = {
        {"plain digits", "12345", "12345"},
        {"a megabyte of digits", wxString('7', 1 << 20), "4294967295"},
        {"a megabyte of letters", wxString('q', 1 << 20), "qqqqqqqqqq"},
        {"a megabyte of signs and digits",
         []
         {
             wxString s;
             for (int i = 0; i < (1 << 20) / 4; ++i)
                 s += "-+9a";
             return s;
         }(),
         "-+9a-+9a-+"},
        {"letters after digits", "12abc", "12abc"},
        {"minus one", "-1", "4294967295"},
        {"plus", "+7", "+7"},
        {"signs only", "+-", "+-"},
        {"fullwidth digits", fullwidth, "123"},
        {"digits then fullwidth", "5" + fullwidth, "5123"},
        {"Arabic-Indic digits", arabicIndic, "345"},
        {"bidirectional marks", bidiMarks, "1234"},
        {"zero-width characters", zeroWidth, "123"},
        {"control characters", wxString("\x01\x02\t5\x1b"), "5"},
        {"line breaks", "12\n34\r\n56", "123456"},
        {"a line break", "12\n34", "1234"},
        {"surrounding spaces", "  42  ", "  42  "},
        {"beyond the range", "4294967296", "4294967295"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        dec->SetValue("");
        ASSERT_TRUE(FocusAndWait(dec));
        PasteThroughContextMenu(dec, c.text);
        if (c.shown && *c.shown)
            WaitFor([dec] { return !dec->GetValue().empty(); });
        const wxString shown = dec->GetValue();
        EXPECT_EQ(shown, c.shown);

        view.ExpectShows(ParseDecimalNumber(shown), shown);
    }
    dialog->Destroy();
    DrainEvents();
}

} // namespace
