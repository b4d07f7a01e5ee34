///////////////////////////////////////////////////////////////////////////////
// Name:        translations.cpp
// Purpose:     The translation set-up: where the catalogues are, which language is chosen.
///////////////////////////////////////////////////////////////////////////////

#include "translations.h"

#include <wx/filename.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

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

namespace
{

// In the C locale the C library ignores LANGUAGE, and so GTK's own texts stay English; so do
// ours, which that locale could not even print (it is also what a locale the C library does not
// have falls back to). And a user whose first language is English, or none, reads the sources'.
bool WantsTheSourcesEnglish()
{
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    if (messages && (std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0))
        return true;
    const wxVector<wxString> preferred = wxUILocale::GetPreferredUILanguages();
    if (preferred.empty())
        return true;
    const wxString first = preferred.front();
    return first == "C" || first == "POSIX" || first.StartsWith("C.") || first == "en" ||
           first.StartsWith("en_") || first.StartsWith("en-");
}

} // namespace

void LoadTranslations(const wxString& executablePath)
{
    // Found relative to the program rather than at the prefix it was built for, so that a staged
    // or relocated install and the build tree find their own catalogues, not another copy's.
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(CatalogueFolderFor(executablePath));
    wxTranslations* translations = new wxTranslations;
    wxTranslations::Set(translations);
    // The language is decided before any catalogue is looked for: left open, the toolkit lists
    // every language folder of every place it searches (hundreds in /usr/share/locale) for each
    // catalogue, at every start, even where the answer is the sources' own English.
    if (WantsTheSourcesEnglish())
        translations->SetLanguage(wxLANGUAGE_ENGLISH_US);
    // The toolkit's own texts: the message boxes' buttons, the error box's caption.
    translations->AddStdCatalog();
    // The sources are written in English, so an English locale needs no catalogue.
    translations->AddCatalog(CatalogueDomain, wxLANGUAGE_ENGLISH_US);
}
