///////////////////////////////////////////////////////////////////////////////
// Name:        growtofit.cpp
// Purpose:     Growing controls to fit their text at the desktop's font.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "growtofit.h"

#include <wx/textctrl.h>
#include <wx/window.h>

#include <gtk/gtk.h>

#include <algorithm>

// Finds minimum sizes at which a control's text is not cut off. A width from WidestTextWidth can
// go into FieldSizeForText, and the resulting size into GrowToFit, which takes the larger value in
// each direction: 80x20 requested and 95x18 needed give 95x20. Both measuring functions read the
// native widget, so it must exist and have its final font by then.
void GrowToFit(wxWindow* control, const wxSize& requested, const wxSize& needed)
{
    control->SetMinSize(wxSize(std::max(requested.x, needed.x), std::max(requested.y, needed.y)));
}

wxSize FieldSizeForText(const wxTextCtrl* field, int textWidth)
{
    int minimum = 0, natural = 0;
    gtk_widget_get_preferred_height(static_cast<GtkWidget*>(field->GetHandle()), &minimum,
                                    &natural);
    const wxSize measured = field->GetSizeFromTextSize(textWidth);
    return wxSize(measured.x, std::max(measured.y, natural));
}

int WidestTextWidth(const wxWindow* control, const wxString& pattern, const wxString& characters)
{
    PangoLayout* layout = gtk_widget_create_pango_layout(
        static_cast<GtkWidget*>(control->GetHandle()), characters.utf8_str());
    const char* text = pango_layout_get_text(layout);
    // Read before the loop, so characters must not be empty.
    wxUniChar widest = characters[0];
    int widestWidth = -1;
    for (size_t i = 0; i < characters.length(); ++i)
    {
        PangoRectangle extent;
        // Pango wants a byte index, while i counts characters: in "é5" the 5 is character 1 but
        // byte 2.
        pango_layout_index_to_pos(
            layout, static_cast<int>(g_utf8_offset_to_pointer(text, static_cast<long>(i)) - text),
            &extent);
        if (extent.width > widestWidth)
        {
            widestWidth = extent.width;
            widest = characters[i];
        }
    }
    g_object_unref(layout);
    wxString widestText = pattern;
    // With 8 the widest, "00:00" is measured as "88:88".
    widestText.Replace("0", wxString(widest));
    return control->GetTextExtent(widestText).x;
}
