// Text pasted into the decimal field through its context menu, however odd, leaves the three
// forms agreeing and the field as pasted, except where the converter rewrites it.

#include "guitest.h"
#include "numberforms.h"
#include "numerictextctrl.h"
#include "radixmorphdialog.h"
#include "maskedtextctrl.h"

#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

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

void PasteThroughContextMenu(wxWindow* field, const wxString& text)
{
    SetClipboardText(text);
    const wxRect rect = field->GetScreenRect();
    wxUIActionSimulator sim;
    sim.MouseMove(rect.x + rect.width / 2, rect.y + rect.height / 2);
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    PumpEvents(250);
    // Cut, Copy, Paste.
    for (int i = 0; i < 3; ++i)
        sim.Char(WXK_DOWN);
    sim.Char(WXK_RETURN);
    PumpEvents(250);
}

TEST(BadInput, PastedTextNeverBreaksTheConverter)
{
    CRadixmorphDialog* dialog = new CRadixmorphDialog(nullptr, wxID_ANY, "Radixmorph");
    dialog->Show();
    ASSERT_TRUE(WaitFor([dialog] { return dialog->IsActive(); }));
    auto* dec = dynamic_cast<wxNumericTextCtrl*>(dialog->FindWindow(ID_DECIMAL_TEXT));
    auto* hex = dynamic_cast<wxMaskedTextCtrl*>(dialog->FindWindow(ID_HEX_TEXT));
    ASSERT_TRUE(dec && hex);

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
            WaitFor([dec] { return !dec->GetValue().empty(); }, 1000);
        const wxString shown = dec->GetValue();
        if (c.shown)
            EXPECT_EQ(shown, c.shown);
        else
            EXPECT_TRUE(shown == "4294967295" || IsSubsequence(shown, c.text)) << shown;

        const uint32_t value = ParseDecimalNumber(shown);
        EXPECT_EQ(dialog->GetNumber(), value);
        EXPECT_EQ(hex->GetValue(), FormatHexNumber(value));
        for (unsigned bit = 0; bit < 32; ++bit)
        {
            auto* box = dynamic_cast<wxCheckBox*>(dialog->FindWindow(BitBoxIds[bit]));
            EXPECT_EQ(box->GetValue(), ((value >> bit) & 1u) != 0) << bit;
        }
        const int labelIds[4] = {ID_BYTE0_LABEL, ID_BYTE1_LABEL, ID_BYTE2_LABEL, ID_BYTE3_LABEL};
        for (unsigned byte = 0; byte < 4; ++byte)
            EXPECT_EQ(dialog->FindWindow(labelIds[byte])->GetLabel(), FormatByteBits(value, byte));
    }
    dialog->Destroy();
    PumpEvents(10);
}

} // namespace
