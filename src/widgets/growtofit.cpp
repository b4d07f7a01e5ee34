///////////////////////////////////////////////////////////////////////////////
// Name:        growtofit.cpp
// Purpose:     Growing controls to fit their text at the desktop's font.
///////////////////////////////////////////////////////////////////////////////

#include "growtofit.h"

#include <wx/textctrl.h>

#include <gtk/gtk.h>

#include <algorithm>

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
