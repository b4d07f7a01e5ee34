// The program's picture, 32 x 32 XPM: the About box's logo and the windows' icon.

#ifndef RADIXMORPH_LOGO_H
#define RADIXMORPH_LOGO_H

extern const char* const logo_xpm[];

#endif // RADIXMORPH_LOGO_H
