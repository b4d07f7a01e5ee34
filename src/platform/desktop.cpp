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

// Answers by direct GTK, GDK and Xlib calls what wx leaves open, with no state shared between the
// functions. DesktopOptionLength only compares strings, so it can run before GTK is initialised.
// EndCleanlyWhenTheDisplayGoes needs the display to be open already, and LatinLetterOfCurrentKey
// finds a letter only while a key press is being dispatched.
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
        // The '=' is part of the comparison, so '--name=x' counts as one argument while '--names'
        // is not taken for '--name'.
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
    // _exit skips exit handlers and static destructors, which might still use the lost connection.
    if (GDK_IS_X11_DISPLAY(gdk_display_get_default()))
        XSetIOErrorHandler([](Display*) -> int { _exit(0); });
}

int LatinLetterOfCurrentKey()
{
    // This is a copy the function owns, hence the gdk_event_free at the end.
    GdkEvent* event = gtk_get_current_event();
    if (!event)
        return 0;
    int letter = 0;
    GdkKeymapKey* keys = nullptr;
    guint* keyvals = nullptr;
    gint count = 0;
    if (event->type == GDK_KEY_PRESS &&
        gdk_keymap_get_entries_for_keycode(gdk_keymap_get_for_display(gdk_display_get_default()),
                                           event->key.hardware_keycode, &keys, &keyvals, &count))
    {
        // Starting above every real group lets the first match in; after that only a lower group
        // replaces it. With Cyrillic in group 0 and Latin in group 1, the Q key gives no match in
        // group 0 and 'Q' in group 1.
        int group = G_MAXINT;
        for (gint i = 0; i < count; ++i)
        {
            const guint keyval = gdk_keyval_to_upper(keyvals[i]);
            if (keys[i].level == 0 && keys[i].group < group && keyval >= GDK_KEY_A &&
                keyval <= GDK_KEY_Z)
            {
                letter = 'A' + static_cast<int>(keyval - GDK_KEY_A);
                group = keys[i].group;
            }
        }
        g_free(keys);
        g_free(keyvals);
    }
    gdk_event_free(event);
    return letter;
}

bool EndMessageBoxLoop(wxDialog* dialog)
{
    if (!dynamic_cast<wxMessageDialog*>(dialog))
        return false;
    // GTK gives this same response when the user closes the dialog's window.
    gtk_dialog_response(GTK_DIALOG(dialog->GetHandle()), GTK_RESPONSE_DELETE_EVENT);
    return true;
}
