///////////////////////////////////////////////////////////////////////////////
// Name:        numerictextctrl.cpp
// Purpose:     wxNumericTextCtrl: the character filter.
///////////////////////////////////////////////////////////////////////////////

#include "numerictextctrl.h"

#include "asciichars.h"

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
            event.Skip();
        return;
    }
}
