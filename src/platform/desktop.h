///////////////////////////////////////////////////////////////////////////////
// Name:        desktop.h
// Purpose:     What the program asks of GTK and X where the toolkit has no word for it.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_DESKTOP_H
#define RADIXMORPH_DESKTOP_H

#include <wx/intl.h>

class wxDialog;
class wxString;

// How many arguments GTK 3's own option at this argument takes (it, and its value if the value
// is the next argument), or 0 when it is none of GTK's. They are left for gtk_init, which the
// toolkit calls after the program has read its own.
int DesktopOptionLength(const wxString& argument);

// The direction GTK lays windows out in, which follows the language GTK speaks; the toolkit
// would take it from the locale instead.
wxLayoutDirection DesktopLayoutDirection();

// GDK ends the process with status 1 when the X server goes away; from now on it ends with
// status 0 instead, at once (Xlib allows the handler no return).
void EndCleanlyWhenTheDisplayGoes();

// The letter ('A' to 'Z') that the key being handled gives in the first of the keyboard's
// layout groups that has one, or 0: a shortcut such as Ctrl+Q is the same physical key in every
// group, as GTK's own accelerators take it, while the toolkit's accelerators match only what the
// key gives in the active group (a Cyrillic letter, with a Russian group active).
int LatinLetterOfCurrentKey();

// Ends the modal loop of a toolkit's message box: GTK runs it in a loop of its own
// (gtk_dialog_run), which only a response ends. Returns false for any other dialog.
bool EndMessageBoxLoop(wxDialog* dialog);

#endif // RADIXMORPH_DESKTOP_H
