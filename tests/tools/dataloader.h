// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// A translation loader that serves one catalogue from memory as German, read by the toolkit's
// own reader: what the catalogue check's unit tests and its fuzzer hand the toolkit.

#ifndef RADIXMORPH_TESTS_DATALOADER_H
#define RADIXMORPH_TESTS_DATALOADER_H

#include <wx/arrstr.h>
#include <wx/translation.h>

#include <string>

class DataLoader : public wxTranslationsLoader
{
public:
    explicit DataLoader(const std::string& data) : m_data(data) {}
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override
    {
        return wxMsgCatalog::CreateFromData(
            wxScopedCharBuffer::CreateNonOwned(m_data.data(), m_data.size()), domain);
    }
    wxArrayString GetAvailableTranslations(const wxString&) const override
    {
        return wxArrayString(1, "de");
    }

private:
    const std::string m_data;
};

#endif // RADIXMORPH_TESTS_DATALOADER_H
