// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// Fuzzes the check that every message catalogue passes before the toolkit reads it: whatever
// the file holds, what the check lets through is a well-formed catalogue that the check passes
// again unchanged, and that the toolkit's own reader loads and answers from without fault.

#include "cataloguecheck.h"
#include "dataloader.h"

#include <wx/translation.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{

void Fail(const char* what)
{
    std::fprintf(stderr, "catalogue check: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CheckedCatalogue checked =
        CheckCatalogue(std::string(reinterpret_cast<const char*>(data), size));
    if (checked.data.empty() == checked.problem.empty())
        Fail("a catalogue both refused and passed, or neither");
    if (checked.data.empty())
        return 0;
    const CheckedCatalogue again = CheckCatalogue(checked.data);
    if (!again.problem.empty() || again.dropped != 0 || again.data != checked.data)
        Fail("what passed does not pass again unchanged");
    wxTranslations translations;
    translations.SetLoader(new DataLoader(checked.data));
    translations.SetLanguage("de");
    if (!translations.AddCatalog("fuzz"))
        Fail("the toolkit's reader refused what passed");
    for (const char* source : {"Help", "Radixmorph %s", "Copyright (C) %s %s", "%d bit"})
    {
        translations.GetTranslatedString(source, "fuzz");
        for (unsigned n = 0; n < 120; n += 7)
            translations.GetTranslatedString(source, n, "fuzz");
    }
    return 0;
}
