///////////////////////////////////////////////////////////////////////////////
// Name:        numerictextctrl.cpp
// Purpose:     wxNumericTextCtrl: the character filter and its rules for GTK's own edits.
///////////////////////////////////////////////////////////////////////////////

#include "numerictextctrl.h"

#include "asciichars.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(wxNumericTextCtrl, wxTextCtrl);

wxBEGIN_EVENT_TABLE(wxNumericTextCtrl, wxTextCtrl)
    EVT_CHAR(wxNumericTextCtrl::OnChar)
wxEND_EVENT_TABLE()

void wxNumericTextCtrl::OnChar(wxKeyEvent& event)
{
    // The key code alone decides: with Shift or Ctrl these keys keep their usual meaning.
    switch (event.GetKeyCode())
    {
    // GTK hands Tab to the focused field before the focus moves; dropping it would trap the
    // keyboard focus here.
    case WXK_TAB:
    case WXK_DELETE:
    case WXK_HOME:
    case WXK_LEFT:
    case WXK_RIGHT:
        event.Skip();
        return;
    default:
        if (AsciiIsDigit(event.GetKeyCode()))
        {
            event.Skip();
            return;
        }
        // A refused key changes nothing, not even the selection it was typed over.
        KeepSelection();
        return;
    }
}

// Typed text that did not come as a key: only digits, as with keys.
void wxNumericTextCtrl::TypeNativeText(const wxString& text)
{
    const bool digits =
        std::all_of(text.begin(), text.end(),
                    [](wxUniChar ch) { return AsciiIsDigit(static_cast<int>(ch.GetValue())); });
    long from, to;
    GetSelection(&from, &to);
    if (!digits || !ReplaceWithinLimit(from, to, text))
        KeepSelection();
}

bool wxNumericTextCtrl::PasteNativeText(long at, const wxString& text)
{
    long from, to;
    RangeForPaste(at, &from, &to);
    return ReplaceWithinLimit(from, to, text);
}

void wxNumericTextCtrl::DeleteNativeRange(long from, long to)
{
    Remove(from, to);
}

bool wxNumericTextCtrl::ReplaceWithinLimit(long from, long to, const wxString& text)
{
    const unsigned long length = GetLastPosition() - (to - from) + text.length();
    // Too long is refused whole rather than cut, as GTK does with its own limit.
    if (m_maxLength > 0 && length > m_maxLength)
    {
        SendMaxLenEvent();
        return false;
    }
    Replace(from, to, text);
    return true;
}
