// Build tool: writes the compiled-in logo as a PNG, so that the installed icon is the very
// picture the program shows and never a second copy to keep in step.

#include "logo.h"

#include <wx/image.h>
#include <wx/init.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk())
        return 1;
    wxImage::AddHandler(new wxPNGHandler);
    wxImage logo(logo_xpm);
    if (!logo.IsOk() || !logo.SaveFile(wxString::FromUTF8(argv[1]), wxBITMAP_TYPE_PNG))
    {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
