// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// Which language the program speaks for each environment: the one the C library's gettext, and
// so GTK, would choose among the catalogues there are, English counting as always there.

#include "translations.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

const std::set<std::string> Catalogues = {"de", "fr", "es", "pt_BR", "sr@latin"};

bool HasCatalogue(const std::string& name)
{
    return Catalogues.count(name) != 0;
}

struct Case
{
    const char* what;
    const char* messagesLocale; // what setlocale made of LC_ALL, LC_MESSAGES and LANG
    const char* languageList;   // LANGUAGE, or none
    const char* language;       // the catalogue chosen; "" for the sources' English
    const char* gettextLanguages;
};

const Case Cases[] = {
    {"LANG alone", "de_DE.UTF-8", nullptr, "de", "de_DE.UTF-8:de"},
    {"LANGUAGE before LANG", "en_US.UTF-8", "fr:de", "fr", "fr"},
    {"LANGUAGE before another language's LANG", "de_DE.UTF-8", "fr", "fr", "fr"},
    {"the first entry that has a catalogue wins", "en_US.UTF-8", "it:ko:es_MX", "es", "es_MX:es"},
    {"English first in the list is English, though later entries have catalogues", "de_DE.UTF-8",
     "en_GB:de", "", "en_GB:en"},
    {"an empty LANGUAGE is no list", "fr_FR.UTF-8", "", "fr", "fr_FR.UTF-8:fr"},
    {"empty entries are passed over", "en_US.UTF-8", "::de", "de", "de"},
    {"LANGUAGE counts for nothing in the C locale", "C", "de", "", ""},
    {"nor in POSIX", "POSIX", "fr:de", "", ""},
    {"nor where no locale could be set", nullptr, "de", "", ""},
    {"but it does in C.UTF-8", "C.UTF-8", "de", "de", "de"},
    {"a region with a catalogue of its own", "pt_BR.UTF-8", nullptr, "pt_BR", "pt_BR.UTF-8:pt_BR"},
    {"a region without one has no language to fall back to", "pt_PT.UTF-8", nullptr, "", "en"},
    {"a modifier is tried first, then dropped", "sr_RS.UTF-8@latin", nullptr, "sr@latin",
     "sr_RS.UTF-8@latin:sr@latin"},
    {"and dropped where no catalogue has it", "de_DE@euro", nullptr, "de", "de_DE@euro:de"},
    {"nothing named is here: English, for GTK too", "ko_KR.UTF-8", nullptr, "", "en"},
    {"nor in LANGUAGE, whose choice is final", "de_DE.UTF-8", "it:ko", "", "en"},
    {"an English locale", "en_US.UTF-8", nullptr, "", "en_US.UTF-8:en"},
};

TEST(LanguageChoice, IsTheOneGettextWouldMake)
{
    for (const Case& c : Cases)
    {
        const LanguageChoice choice =
            ChooseLanguage(c.messagesLocale, c.languageList, HasCatalogue);
        EXPECT_EQ(choice.language, c.language) << c.what;
        EXPECT_EQ(choice.gettextLanguages, c.gettextLanguages) << c.what;
    }
}

} // namespace
