///////////////////////////////////////////////////////////////////////////////
// Name:        numericinput.h
// Purpose:     What the controls make of text that arrives without a key.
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

// What an input method commits, as the person meant it: a full-width digit or Latin letter (as
// an East Asian input method gives them in its default mode) and the decimal digits of every
// script are their ASCII forms, so that the field's rules decide them as the keys' characters;
// every other character stays as it came.
wxString CommittedText(const wxString& text);

#endif // RADIXMORPH_NUMERICINPUT_H
