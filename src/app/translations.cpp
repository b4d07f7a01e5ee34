///////////////////////////////////////////////////////////////////////////////
// Name:        translations.cpp
// Purpose:     The translation set-up: where the catalogues are, which language is chosen.
///////////////////////////////////////////////////////////////////////////////

#include "translations.h"

#include <wx/filename.h>
#include <wx/translation.h>

#include <clocale>
#include <cstring>

const char CatalogueDomain[] = "radixmorph";

wxString CatalogueFolderFor(const wxString& executablePath)
{
    wxFileName folder(executablePath);
    folder.RemoveLastDir();
    folder.AppendDir("share");
    folder.AppendDir("locale");
    folder.SetFullName(wxEmptyString);
    folder.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return folder.GetPath();
}

void LoadTranslations(const wxString& executablePath)
{
    // Found relative to the program rather than at the prefix it was built for, so that a staged
    // or relocated install and the build tree find their own catalogues, not another copy's.
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(CatalogueFolderFor(executablePath));
    wxTranslations* translations = new wxTranslations;
    wxTranslations::Set(translations);
    // The toolkit's own texts: the message boxes' buttons, the error box's caption.
    translations->AddStdCatalog();
    // In the C locale the C library ignores LANGUAGE, and so GTK's own texts stay English; so do
    // ours, which that locale could not even print. (It is also what a locale the C library
    // does not have falls back to.)
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    if (messages && (std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0))
        translations->SetLanguage(wxLANGUAGE_ENGLISH_US);
    // The sources are written in English, so an English locale needs no catalogue.
    translations->AddCatalog(CatalogueDomain, wxLANGUAGE_ENGLISH_US);
}
