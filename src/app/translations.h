///////////////////////////////////////////////////////////////////////////////
// Name:        translations.h
// Purpose:     Loading the program's message catalogue and the toolkit's own.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_TRANSLATIONS_H
#define RADIXMORPH_TRANSLATIONS_H

#include <wx/string.h>

#include <functional>
#include <string>

// The catalogue's name: radixmorph.mo under <language>/LC_MESSAGES.
extern const char CatalogueDomain[];

// The folder of the catalogues that belong to the program at executablePath: share/locale
// beside the folder the program is in, which in the build tree is where the build writes them.
wxString CatalogueFolderFor(const wxString& executablePath);

// The language the program speaks, chosen as the C library's gettext chooses one: from the
// LANGUAGE list (colon-separated, the first entry that has a catalogue wins) or, without one,
// from the messages locale; LANGUAGE counts for nothing in the C or POSIX locale. An entry with
// a region or a codeset falls back to its language (de_AT.UTF-8 to de_AT, then de). English
// always counts as present, since the sources are written in it: "en:de" means English.
struct LanguageChoice
{
    // The catalogue's language ("de", "pt_BR"); empty for the sources' own English.
    std::string language;
    // What the C library must be told so that GTK's texts speak the same language: the user's
    // entry before the language it fell back to ("de_AT:de"), "en" where the sources' English
    // was chosen; empty in the C locale, which needs nothing.
    std::string gettextLanguages;
};
LanguageChoice ChooseLanguage(const char* messagesLocale, const char* languageList,
                              const std::function<bool(const std::string&)>& hasCatalogue);

// Makes the toolkit's translation lookup speak the user's language (see ChooseLanguage) with the
// program's catalogue and the toolkit's, and sets LANGUAGE so that GTK's own texts (the fields'
// context menu, the message boxes' buttons) and its layout direction speak it too; in the C or
// an English locale every text stays as written. Call it once the C library's locale is set from
// the environment, and before GTK starts. Needs no display.
void LoadTranslations(const wxString& executablePath);

#endif // RADIXMORPH_TRANSLATIONS_H
