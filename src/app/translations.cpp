///////////////////////////////////////////////////////////////////////////////
// Name:        translations.cpp
// Purpose:     The translation set-up: where the catalogues are, which language is chosen.
///////////////////////////////////////////////////////////////////////////////

#include "translations.h"

#include "cataloguecheck.h"

#include <wx/filename.h>
#include <wx/translation.h>
#include <wx/uilocale.h>
#include <wx/utils.h>

#include <clocale>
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
        for (const wxString& folder : m_folders)
        {
            const wxString path = folder + "/" + language + "/LC_MESSAGES/" + domain + wxS(".mo");
            if (wxFileName::FileExists(path))
                return LoadChecked(path, domain);
        }
        return nullptr;
    }

private:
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

void LoadTranslations(const wxString& executablePath)
{
    // Found relative to the program rather than at the prefix it was built for, so that a staged
    // or relocated install and the build tree find their own catalogues, not another copy's.
    const wxString programFolder = CatalogueFolderFor(executablePath);
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(programFolder);
    wxTranslations* translations = new wxTranslations;
    translations->SetLoader(new CheckedCatalogueLoader(programFolder));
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
