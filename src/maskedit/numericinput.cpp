///////////////////////////////////////////////////////////////////////////////
// Name:        numericinput.cpp
// Purpose:     PastedNumberText: pasted text as the digits-only field shows it.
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
