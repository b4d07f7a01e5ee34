///////////////////////////////////////////////////////////////////////////////
// Name:        numericinput.cpp
// Purpose:     Pasted and committed text as the controls take it.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "numericinput.h"

#include <glib.h>

wxString PastedNumberText(const wxString& text)
{
    wxString shown;
    shown.reserve(text.length());
    for (wxUniChar ch : text)
    {
        const gunichar code = static_cast<gunichar>(ch.GetValue());
        switch (g_unichar_type(code))
        {
        case G_UNICODE_FORMAT:
        case G_UNICODE_CONTROL:
        case G_UNICODE_LINE_SEPARATOR:
        case G_UNICODE_PARAGRAPH_SEPARATOR:
            break;
        case G_UNICODE_DECIMAL_NUMBER:
            shown += wxUniChar('0' + g_unichar_digit_value(code));
            break;
        default:
            shown += ch;
            break;
        }
    }
    return shown;
}

wxString CommittedText(const wxString& text)
{
    // The full-width forms stand in Unicode in ASCII's order, 0xFEE0 above it.
    const gunichar fullWidthOffset = 0xFEE0;
    wxString typed;
    typed.reserve(text.length());
    for (wxUniChar ch : text)
    {
        const gunichar code = static_cast<gunichar>(ch.GetValue());
        if (g_unichar_type(code) == G_UNICODE_DECIMAL_NUMBER)
            typed += wxUniChar('0' + g_unichar_digit_value(code));
        else if ((code >= 0xFF21 && code <= 0xFF3A) || (code >= 0xFF41 && code <= 0xFF5A))
            typed += wxUniChar(code - fullWidthOffset);
        else
            typed += ch;
    }
    return typed;
}
