///////////////////////////////////////////////////////////////////////////////
// Name:        standalone.cpp
// Purpose:     StandaloneText: the static border drawn by the theme.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "standalone.h"

#include <gtk/gtk.h>

StandaloneText::StandaloneText(wxWindow* parent, wxWindowID id, const wxString& label,
                               const wxPoint& pos, const wxSize& size, long style)
    : wxStaticText(parent, id, label, pos, size, style)
{
    // The frame style class is what themes draw a frame's border with, in their own colour, light
    // or dark; on a label it is drawn around the text.
    if (HasFlag(wxBORDER_STATIC))
        gtk_style_context_add_class(gtk_widget_get_style_context(GTK_WIDGET(GetHandle())),
                                    GTK_STYLE_CLASS_FRAME);
}
