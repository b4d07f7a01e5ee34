///////////////////////////////////////////////////////////////////////////////
// Name:        translations.cpp
// Purpose:     The translation set-up: where the catalogues are, which language is chosen.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "translations.h"

#include "cataloguecheck.h"

#include <wx/filename.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <clocale>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <vector>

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

bool IsCLocale(const char* locale)
{
    return !locale || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0;
}

// The names gettext tries for one entry, most specific first: language_REGION@modifier,
// language@modifier, language_REGION, language; the codeset never names a catalogue folder.
std::vector<std::string> NamesToTry(const std::string& entry)
{
    std::string rest = entry, modifier;
    const size_t at = rest.find('@');
    if (at != std::string::npos)
    {
        modifier = rest.substr(at);
        rest.erase(at);
    }
    const size_t dot = rest.find('.');
    if (dot != std::string::npos)
        rest.erase(dot);
    const size_t underscore = rest.find('_');
    const std::string language = rest.substr(0, underscore);
    std::vector<std::string> names;
    if (language.empty())
        return names;
    if (!modifier.empty())
    {
        if (underscore != std::string::npos)
            names.push_back(rest + modifier);
        names.push_back(language + modifier);
    }
    if (underscore != std::string::npos)
        names.push_back(rest);
    names.push_back(language);
    return names;
}

// The toolkit's file loader, but every catalogue is checked before the toolkit's reader sees it.
// The program's own folder comes first, as in the toolkit's search; the toolkit's catalogues are
// where it was installed.
class CheckedCatalogueLoader : public wxFileTranslationsLoader
{
public:
    explicit CheckedCatalogueLoader(const wxString& programFolder)
        : m_folders{programFolder, wxGetInstallPrefix() + "/share/locale"}
    {
    }

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& language) override
    {
        const wxString path = PathOf(domain, language);
        return path.empty() ? nullptr : LoadChecked(path, domain);
    }

    bool Has(const wxString& domain, const wxString& language) const
    {
        return !PathOf(domain, language).empty();
    }

private:
    wxString PathOf(const wxString& domain, const wxString& language) const
    {
        for (const wxString& folder : m_folders)
        {
            const wxString path = folder + "/" + language + "/LC_MESSAGES/" + domain + wxS(".mo");
            if (wxFileName::FileExists(path))
                return path;
        }
        return wxString();
    }

    static wxMsgCatalog* LoadChecked(const wxString& path, const wxString& domain)
    {
        const std::string bytes = ReadFile(path);
        const CheckedCatalogue checked = CheckCatalogue(bytes);
        if (checked.data.empty())
        {
            std::fprintf(stderr, "radixmorph: the catalogue %s is not used: %s\n",
                         static_cast<const char*>(path.utf8_str()),
                         checked.problem.empty() ? "it cannot be read" : checked.problem.c_str());
            return nullptr;
        }
        return wxMsgCatalog::CreateFromData(
            wxScopedCharBuffer::CreateNonOwned(checked.data.data(), checked.data.size()), domain);
    }

    // The file's bytes, or none where it cannot be read; a file too large to be a catalogue is
    // not read at all.
    static std::string ReadFile(const wxString& path)
    {
        struct stat info;
        if (stat(path.fn_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            static_cast<unsigned long long>(info.st_size) > LargestCatalogue)
            return std::string();
        std::ifstream file(path.fn_str(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    const std::vector<wxString> m_folders;
};

} // namespace

LanguageChoice ChooseLanguage(const char* messagesLocale, const char* languageList,
                              const std::function<bool(const std::string&)>& hasCatalogue)
{
    if (IsCLocale(messagesLocale))
        return LanguageChoice();
    const std::string list = languageList && *languageList ? languageList : messagesLocale;
    size_t start = 0;
    while (start <= list.size())
    {
        size_t end = list.find(':', start);
        if (end == std::string::npos)
            end = list.size();
        const std::string entry = list.substr(start, end - start);
        start = end + 1;
        const std::vector<std::string> names = NamesToTry(entry);
        if (names.empty())
            continue;
        LanguageChoice choice;
        if (names.back() == "en")
        {
            choice.gettextLanguages = entry == "en" ? entry : entry + ":en";
            return choice;
        }
        for (const std::string& name : names)
        {
            if (!hasCatalogue(name))
                continue;
            choice.language = name;
            choice.gettextLanguages = name == entry ? name : entry + ":" + name;
            return choice;
        }
    }
    // Nothing the user named is here (nor English): the sources' English, as gettext would show.
    LanguageChoice choice;
    choice.gettextLanguages = "en";
    return choice;
}

void LoadTranslations(const wxString& executablePath)
{
    // Found relative to the program rather than at the prefix it was built for, so that a staged
    // or relocated install and the build tree find their own catalogues, not another copy's.
    const wxString programFolder = CatalogueFolderFor(executablePath);
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(programFolder);
    wxTranslations* translations = new wxTranslations;
    CheckedCatalogueLoader* loader = new CheckedCatalogueLoader(programFolder);
    translations->SetLoader(loader);
    wxTranslations::Set(translations);
    // The language is decided before any catalogue is looked for: left open, the toolkit lists
    // every language folder of every place it searches (hundreds in /usr/share/locale) for each
    // catalogue, at every start, even where the answer is the sources' own English. And the
    // toolkit's own choice puts LANG before LANGUAGE, where gettext, and so GTK, does the
    // opposite: the program's texts and GTK's would speak two languages.
    const LanguageChoice choice = ChooseLanguage(
        std::setlocale(LC_MESSAGES, nullptr), std::getenv("LANGUAGE"),
        [loader](const std::string& name) { return loader->Has(CatalogueDomain, name); });
    if (!choice.gettextLanguages.empty())
        setenv("LANGUAGE", choice.gettextLanguages.c_str(), 1);
    if (choice.language.empty())
    {
        // The sources and the toolkit speak English themselves: there is nothing to load. The
        // language is named as text, which the toolkit takes as it is; named by its number, it
        // would build its whole table of languages (most of this function's cost) to find the
        // name.
        translations->SetLanguage(wxString("en_US"));
        return;
    }
    translations->SetLanguage(choice.language);
    // The toolkit's own texts: the message boxes' buttons, the error box's caption.
    translations->AddStdCatalog();
    // The sources are written in English: the catalogue of the language chosen, over them.
    translations->AddCatalog(CatalogueDomain, wxLANGUAGE_ENGLISH_US);
}
