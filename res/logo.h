// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// The program's picture as XPM: the About box's logo and the windows' icon.

#ifndef RADIXMORPH_LOGO_H
#define RADIXMORPH_LOGO_H

#include <wx/bmpbndl.h>
#include <wx/icon.h>

// 32 x 32, the logo and icon at a scale of 1.
extern const char* const logo_xpm[];
// 64 x 64, the same picture for a scale of 2.
extern const char* const logo64_xpm[];

// Both, so that each screen gets the rendering drawn for its scale rather than a doubled one.
wxBitmapBundle LogoBitmaps();

// The window icon: the one rendering drawn for the scale, alone. It is decoded at every start,
// where GdkPixbuf's reader of XPM data takes a fraction of the toolkit's time.
wxIcon LogoIcon(double scale);

#endif // RADIXMORPH_LOGO_H
