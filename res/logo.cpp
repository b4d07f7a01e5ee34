// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// The one definition of the logo's pixel data; scripts/icons.sh writes it from radixmorph.svg.

#include "logo.h"

#include <wx/bitmap.h>

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "logo.xpm"
#include "logo64.xpm"

wxBitmapBundle LogoBitmaps()
{
    return wxBitmapBundle::FromBitmaps(wxBitmap(logo_xpm), wxBitmap(logo64_xpm));
}

wxIcon LogoIcon(double scale)
{
    const char* const* xpm = scale > 1.5 ? logo64_xpm : logo_xpm;
    // The bitmap takes the pixbuf's reference.
    const wxBitmap bitmap(gdk_pixbuf_new_from_xpm_data(const_cast<const char**>(xpm)));
    wxIcon icon;
    icon.CopyFromBitmap(bitmap);
    return icon;
}
