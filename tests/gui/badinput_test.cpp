// Text pasted into the decimal field through its context menu, however odd, leaves the three
// forms agreeing and the field as pasted, except where the converter rewrites it.

#include "converterview.h"
#include "guitest.h"
#include "numberforms.h"

#include <gtest/gtest.h>

namespace
{

bool IsSubsequence(const wxString& part, const wxString& whole)
{
    wxString::const_iterator at = whole.begin();
    for (wxUniChar c : part)
    {
        while (at != whole.end() && *at != c)
            ++at;
        if (at == whole.end())
            return false;
        ++at;
    }
    return true;
}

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
    const struct
    {
        const char* name;
        wxString text;
        // What the field must hold afterwards; null where GTK decides what it keeps of it. A paste
        // longer than the field's ten characters is refused whole by the length limit.
        const char* shown;
    } cases[] = {
        {"plain digits", "12345", "12345"},
        {"a megabyte of digits", wxString('7', 1 << 20), ""},
        {"a megabyte of letters", wxString('q', 1 << 20), ""},
        {"a megabyte of signs and digits",
         []
         {
             wxString s;
             for (int i = 0; i < (1 << 20) / 4; ++i)
                 s += "-+9a";
             return s;
         }(),
         ""},
        {"letters after digits", "12abc", "12abc"},
        {"minus one", "-1", "4294967295"},
        {"plus", "+7", "+7"},
        {"signs only", "+-", "+-"},
        {"fullwidth digits", fullwidth, nullptr},
        {"digits then fullwidth", "5" + fullwidth, nullptr},
        {"control characters", wxString("\x01\x02\t5\x1b"), nullptr},
        {"line breaks", "12\n34\r\n56", nullptr},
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
        if (c.shown)
            EXPECT_EQ(shown, c.shown);
        else
            EXPECT_TRUE(shown == "4294967295" || IsSubsequence(shown, c.text)) << shown;

        view.ExpectShows(ParseDecimalNumber(shown), shown);
    }
    dialog->Destroy();
    DrainEvents();
}

} // namespace
