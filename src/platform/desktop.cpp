///////////////////////////////////////////////////////////////////////////////
// Name:        desktop.cpp
// Purpose:     GTK's options, its layout direction, the X server's going and GTK's message
//              boxes' loops.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "desktop.h"

#include <wx/msgdlg.h>
#include <wx/string.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <unistd.h>

int DesktopOptionLength(const wxString& argument)
{
    static const char* const withValue[] = {"--display",    "--class",       "--name",
                                            "--gtk-module", "--gtk-debug",   "--gtk-no-debug",
                                            "--gdk-debug",  "--gdk-no-debug"};
    if (argument == "--g-fatal-warnings")
        return 1;
    for (const char* option : withValue)
    {
        if (argument == option)
            return 2;
        if (argument.StartsWith(wxString(option) + "="))
            return 1;
    }
    return 0;
}

wxLayoutDirection DesktopLayoutDirection()
{
    return gtk_widget_get_default_direction() == GTK_TEXT_DIR_RTL ? wxLayout_RightToLeft
                                                                  : wxLayout_LeftToRight;
}

void EndCleanlyWhenTheDisplayGoes()
{
    if (GDK_IS_X11_DISPLAY(gdk_display_get_default()))
        XSetIOErrorHandler([](Display*) -> int { _exit(0); });
}

bool EndMessageBoxLoop(wxDialog* dialog)
{
    if (!dynamic_cast<wxMessageDialog*>(dialog))
        return false;
    gtk_dialog_response(GTK_DIALOG(dialog->GetHandle()), GTK_RESPONSE_DELETE_EVENT);
    return true;
}
