// The one definition of the logo's pixel data; scripts/icons.sh writes it from radixmorph.svg.

#include "logo.h"

#include <wx/bitmap.h>

#include "logo.xpm"
#include "logo64.xpm"

wxBitmapBundle LogoBitmaps()
{
    return wxBitmapBundle::FromBitmaps(wxBitmap(logo_xpm), wxBitmap(logo64_xpm));
}
