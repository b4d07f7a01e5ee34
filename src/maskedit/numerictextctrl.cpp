///////////////////////////////////////////////////////////////////////////////
// Name:        numerictextctrl.cpp
// Purpose:     wxNumericTextCtrl: the character filter and its rules for GTK's own edits.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "radixmorph/numerictextctrl.h"

#include "asciichars.h"
#include "numericinput.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(wxNumericTextCtrl, wxTextCtrl);

wxBEGIN_EVENT_TABLE(wxNumericTextCtrl, wxTextCtrl)
    EVT_CHAR(wxNumericTextCtrl::OnChar)
wxEND_EVENT_TABLE()

bool wxNumericTextCtrl::Create(wxWindow* parent, wxWindowID id, const wxString& value,
                               const wxPoint& pos, const wxSize& size, long style)
{
    if (!GatedTextCtrl::Create(parent, id, value, pos, size, style))
        return false;
    SetInputPurposeDigits();
    return true;
}

void wxNumericTextCtrl::OnChar(wxKeyEvent& event)
{
    // A key held with Alt, Super or Meta is the toolkit's (a mnemonic of the dialog, a key
    // theme's binding): it goes on, so that the dialog's buttons can be reached from here.
    // Ctrl with a letter makes one of the control characters this field drops.
    if ((ShortcutModifiers(event) & ~wxMOD_CONTROL) != 0)
    {
        event.Skip();
        return;
    }
    // Else the key code alone decides: with Shift or Ctrl these keys keep their usual meaning.
    switch (event.GetKeyCode())
    {
    // GTK hands Tab to the focused field before the focus moves; dropping it would trap the
    // keyboard focus here. The Menu key and Shift+F10 come the same way before GTK opens the
    // context menu, the keyboard's only way to Select All and Copy.
    case WXK_TAB:
    case WXK_MENU:
    case WXK_WINDOWS_MENU:
    case WXK_DELETE:
    case WXK_HOME:
    case WXK_LEFT:
    case WXK_RIGHT:
        event.Skip();
        return;
    case WXK_F10:
        if (event.ShiftDown())
            event.Skip();
        return;
    default:
        // A digit goes on to be typed as GTK's entry types it; anything else is dropped.
        if (AsciiIsDigit(event.GetKeyCode()))
            event.Skip();
        return;
    }
}

size_t wxNumericTextCtrl::ApplyNativeEdit(const NativeEdit& edit)
{
    switch (edit.route)
    {
    case NativeEdit::Route::Typed:
    {
        // Typed text that came as no key is typed character by character, as keys are: the
        // digits go in, anything else is dropped (a dead key's accent with the digit after it).
        wxString digits;
        for (wxUniChar ch : edit.text)
        {
            if (AsciiIsDigit(static_cast<int>(ch.GetValue())))
                digits += ch;
        }
        if (digits.empty())
            return 0;
        long to = edit.to;
        if (edit.from == to && IsOverwriting() && to < GetLastPosition())
            ++to;
        return ReplaceWithinLimit(edit.from, to, digits);
    }
    case NativeEdit::Route::Pasted:
        return ReplacePasted(edit.from, edit.to, edit.text);
    case NativeEdit::Route::Replaced:
        // The whole text, as a paste over all of it.
        return ReplacePasted(0, GetLastPosition(), edit.text);
    case NativeEdit::Route::Moved:
    {
        // The dragged span goes and the text comes where it was dropped, as one edit.
        const wxString kept = GetValue().substr(0, edit.from) + GetValue().substr(edit.to);
        const long at = edit.at > edit.to ? edit.at - (edit.to - edit.from) : edit.at;
        const wxString text = PastedNumberText(edit.text);
        if (m_maxLength > 0 && kept.length() + text.length() > m_maxLength)
        {
            SendMaxLenEvent();
            return 0;
        }
        ShowText(kept.substr(0, at) + text + kept.substr(at));
        SetSelection(at + text.length(), at + text.length());
        return edit.text.length();
    }
    case NativeEdit::Route::DeletedForward:
    case NativeEdit::Route::DeletedBackward:
    case NativeEdit::Route::Deleted:
        ReplaceWithinLimit(edit.from, edit.to, wxString());
        return 0;
    }
    return 0;
}

size_t wxNumericTextCtrl::ReplacePasted(long from, long to, const wxString& text)
{
    // All of the text is taken when all that it shows fitted: what PastedNumberText drops is no
    // character of a number (a drop from elsewhere is finished as a move only then).
    const wxString shown = PastedNumberText(text);
    const size_t taken = ReplaceWithinLimit(from, to, shown);
    return taken == shown.length() ? text.length() : taken;
}

size_t wxNumericTextCtrl::ReplaceWithinLimit(long from, long to, const wxString& text)
{
    const wxString value = GetValue();
    // What would go beyond the limit is cut off, as GtkEntry cuts what it is given: the first
    // characters are taken, and the owner is told that the rest was not.
    wxString taken = text;
    const unsigned long kept = value.length() - (to - from);
    if (m_maxLength > 0 && kept + text.length() > m_maxLength)
    {
        taken = text.substr(0, m_maxLength > kept ? m_maxLength - kept : 0);
        SendMaxLenEvent();
        if (taken.empty() && !text.empty())
            return 0;
    }
    ShowText(value.substr(0, from) + taken + value.substr(to));
    SetSelection(from + taken.length(), from + taken.length());
    return taken.length();
}
