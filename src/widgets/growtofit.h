///////////////////////////////////////////////////////////////////////////////
// Name:        growtofit.h
// Purpose:     Sizes asked for by a layout, kept as minimums that grow to fit the text.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_GROWTOFIT_H
#define RADIXMORPH_GROWTOFIT_H

#include <wx/gdicmn.h>

class wxTextCtrl;
class wxWindow;

// The fixed sizes of a layout drawn for one platform's font cut text off at another's: each is
// kept as the control's smallest size, and the control grows to what its content needs at the
// desktop's own font.
void GrowToFit(wxWindow* control, const wxSize& requested, const wxSize& needed);

// What a text field needs to show a text of that width whole: GTK's entry pads its text, and it
// is drawn taller than wx measures it (at large fonts shorter still), so the height is the
// entry's own.
wxSize FieldSizeForText(const wxTextCtrl* field, int textWidth);

// The widest text the control will ever show: the pattern with its '0's all the widest of the
// characters, which are measured side by side in one layout of the control's font.
int WidestTextWidth(const wxWindow* control, const wxString& pattern, const wxString& characters);

#endif // RADIXMORPH_GROWTOFIT_H
