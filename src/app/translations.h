///////////////////////////////////////////////////////////////////////////////
// Name:        translations.h
// Purpose:     Loading the program's message catalogue and the toolkit's own.
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_TRANSLATIONS_H
#define RADIXMORPH_TRANSLATIONS_H

#include <wx/string.h>

// The catalogue's name: radixmorph.mo under <language>/LC_MESSAGES.
extern const char CatalogueDomain[];

// The folder of the catalogues that belong to the program at executablePath: share/locale
// beside the folder the program is in, which in the build tree is where the build writes them.
wxString CatalogueFolderFor(const wxString& executablePath);

// Makes the toolkit's translation lookup speak the user's language (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG) with the program's catalogue and the toolkit's; in the C or an English
// locale every text stays as written. Call it once the C library's locale is set from the
// environment. Needs no display.
void LoadTranslations(const wxString& executablePath);

#endif // RADIXMORPH_TRANSLATIONS_H
