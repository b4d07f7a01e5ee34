///////////////////////////////////////////////////////////////////////////////
// Name:        numericinput.h
// Purpose:     What the digits-only field makes of text that arrives without a key.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_NUMERICINPUT_H
#define RADIXMORPH_NUMERICINPUT_H

#include <wx/string.h>

// Pasted text can look like one number and read as another (docs/platform.md, "Pasted text
// can look like one number and read as another"): so that the field always shows what its number
// reads, the Unicode format characters (bidirectional marks, zero-width characters), line breaks
// and other control characters go, and the decimal digits of every script (fullwidth,
// Arabic-Indic, ...) become '0' to '9'. Everything else stays as it came, letters and signs
// included: reading them is the owner's business.
wxString PastedNumberText(const wxString& text);

#endif // RADIXMORPH_NUMERICINPUT_H
