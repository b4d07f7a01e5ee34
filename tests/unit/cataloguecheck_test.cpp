// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// What of a catalogue reaches the toolkit: translations whose format directives differ from the
// source's are left out, a corrupt file is refused whole, and what passes loads in the toolkit's
// own reader with the translations it kept.

#include "cataloguecheck.h"
#include "dataloader.h"

#include <wx/translation.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <climits>
#include <utility>
#include <vector>

namespace
{

using Entries = std::vector<std::pair<std::string, std::string>>;

// The header a test catalogue gets unless the test passes its own. Its plural rule picks form 0
// for a count of 1 and form 1 for any other, so a lookup with 2 finds the second form.
const char Utf8Header[] = "Content-Type: text/plain; charset=UTF-8\n"
                          "Plural-Forms: nplurals=2; plural=(n != 1);\n";

// Copies the value's bytes as they lie in memory, so the words have the byte order of the machine
// running the test. WithWord patches words the same way.
void Word(std::string& out, std::uint32_t value)
{
    out.append(reinterpret_cast<const char*>(&value), 4);
}

// A .mo file as msgfmt writes one (without its hash table), the header entry first.
std::string Catalogue(const Entries& entries, const std::string& header = Utf8Header)
{
    // The entries stay in the order given and are not sorted. RefusesACorruptFileWhole puts "Help"
    // before "About" and expects the file to pass, so the check must not ask for sorted sources.
    Entries all = {{"", header}};
    all.insert(all.end(), entries.begin(), entries.end());
    const std::uint32_t count = static_cast<std::uint32_t>(all.size());
    std::string out, strings;
    // Seven words of 4 bytes make the 28-byte file header. The table of sources follows at 28 and
    // the table of translations 8 bytes per entry later; the two zeros at the end say there is no
    // hash table. With the header and one more entry, count is 2 and the second table starts at
    // 44.
    for (std::uint32_t word : {0x950412deu, 0u, count, 28u, 28 + 8 * count, 0u, 0u})
        Word(out, word);
    // Both tables take 8 bytes per entry, so the strings start at 28 + 16 * count, which is 60 for
    // two entries.
    const std::uint32_t data = 28 + 16 * count;
    for (int side = 0; side < 2; ++side)
    {
        for (const auto& entry : all)
        {
            const std::string& text = side == 0 ? entry.first : entry.second;
            Word(out, static_cast<std::uint32_t>(text.size()));
            // The offset counts from the start of the file and is taken before the text is
            // appended, so it points at the text's first byte. The length above leaves out the NUL
            // that is appended after the text.
            Word(out, data + static_cast<std::uint32_t>(strings.size()));
            strings += text + '\0';
        }
    }
    return out + strings;
}

// The toolkit's translation lookup with the checked catalogue as its German one, loaded by the
// toolkit's own reader.
class Loaded
{
public:
    explicit Loaded(const CheckedCatalogue& checked)
    {
        // The translations object takes ownership of the loader. The loader keeps its own copy of
        // the bytes, and the catalogue is read from a buffer that only points into that copy.
        m_translations.SetLoader(new DataLoader(checked.data));
        // The language has to be set before AddCatalog, which picks the catalogue to load by it;
        // "de" is the one language DataLoader offers.
        m_translations.SetLanguage("de");
        m_loaded = m_translations.AddCatalog("test");
    }

    explicit operator bool() const { return m_loaded; }
    // Null means the catalogue has no translation for the source, which is how the tests see that
    // an entry was dropped. UINT_MAX stands for a lookup without a count; any other n goes through
    // the plural rule.
    const wxString* GetString(const wxString& source, unsigned n = UINT_MAX) const
    {
        return n == UINT_MAX ? m_translations.GetTranslatedString(source, "test")
                             : m_translations.GetTranslatedString(source, n, "test");
    }

private:
    wxTranslations m_translations;
    bool m_loaded = false;
};

TEST(CatalogueCheck, FindsEachDirectiveAsWritten)
{
    // The directives are expected as written and in order, not interpreted: "%*d" is one directive
    // although it takes two arguments, and "%%" is none, since it prints a percent sign. In "50 %
    // off" the space is a valid flag and the o a valid conversion, hence "% o".
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"no directive", {}},
        {"100%% sure", {}},
        {"Radixmorph %s", {"%s"}},
        {"%02X  %02X", {"%02X", "%02X"}},
        {"%2$s %1$s", {"%2$s", "%1$s"}},
        {"%-10.3lf|%*d|%.*s", {"%-10.3lf", "%*d", "%.*s"}},
        {"%999999999s", {"%999999999s"}},
        {"%n%p", {"%n", "%p"}},
        {"%llu and %zu", {"%llu", "%zu"}},
        // A '%' that starts no valid directive still counts, as far as it goes.
        // French spacing before a percent sign reads as a directive.
        {"50 % off", {"% o"}},
        {"50 %", {"%"}},
        {"ends in %", {"%"}},
        {"%y", {"%"}},
    };
    for (const auto& [text, directives] : cases)
        EXPECT_EQ(FormatDirectives(text), directives) << text;
}

// Directives are compared by their text and order, not by the arguments they would take. So "%1$s
// %2$s" is dropped for a source with "%s %s", though it would print the same.
TEST(CatalogueCheck, KeepsOnlyTranslationsWithTheSourcesDirectives)
{
    // source, translation, kept
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"Radixmorph %s", "Radixmorph %s", true},
        {"Copyright (C) %s %s", "Copyright © %s %s", true},
        {"Help", "Hilfe", true},
        {"100%% sure", "100%% sicher", true},
        {"Radixmorph %s", "Radixmorph %d", false},               // changed
        {"Radixmorph %s", "Radixmorph %s %s", false},            // extra
        {"Copyright (C) %s %s", "Copyright © %s", false},        // missing
        {"Copyright (C) %s %s", "Copyright © %2$s %1$s", false}, // reordered
        {"Copyright (C) %s %s", "Copyright © %1$s %2$s", false}, // positional
        {"Radixmorph %s", "Radixmorph %n", false},
        {"Radixmorph %s", "Radixmorph %999999999s", false},
        {"Copyright (C) %s %s", "%d %p", false},
        {"Help", "Hilfe %s", false},
        {"Help", "100 %", false},
    };
    for (const auto& [source, translation, kept] : cases)
    {
        SCOPED_TRACE(source + " -> " + translation);
        const CheckedCatalogue checked = CheckCatalogue(Catalogue({{source, translation}}));
        // A translation that is left out is no problem of the file: the catalogue is still
        // accepted and still has to load, only the entry is gone.
        ASSERT_EQ(checked.problem, "");
        EXPECT_EQ(checked.dropped, kept ? 0u : 1u);
        const Loaded catalogue(checked);
        ASSERT_TRUE(catalogue);
        const wxString* found = catalogue.GetString(wxString::FromUTF8(source));
        if (kept)
        {
            ASSERT_TRUE(found);
            EXPECT_EQ(*found, wxString::FromUTF8(translation));
        }
        else
        {
            EXPECT_FALSE(found);
        }
    }
}

TEST(CatalogueCheck, AContextIsNeverFormattedAndEveryPluralFormIsChecked)
{
    // The explicit lengths carry the NUL between the plural forms into the string, where a plain
    // literal would end at it: "%d Datei", the NUL and "%d Dateien" are 8 + 1 + 10 = 19 bytes.
    const Entries entries = {
        {"menu\x04%s files", "%s Dateien"},
        {"%d file\0%d files", std::string("%d Datei\0%d Dateien", 19)},
        {"%d bit\0%d bits", std::string("%d Bit\0%n Bits", 14)},
    };
    const CheckedCatalogue checked = CheckCatalogue(Catalogue(entries));
    ASSERT_EQ(checked.problem, "");
    // Entries are counted, not forms. The first form of "%d bit" is fine, but the "%n" in its
    // second drops the whole entry.
    EXPECT_EQ(checked.dropped, 1u);
    const Loaded catalogue(checked);
    ASSERT_TRUE(catalogue);
    ASSERT_TRUE(catalogue.GetString("%d file", 2));
    EXPECT_EQ(*catalogue.GetString("%d file", 2), "%d Dateien");
    EXPECT_FALSE(catalogue.GetString("%d bit", 2));
}

// An unusable rule costs the catalogue its rule and nothing else: the file is accepted, loads, and
// still translates "Help". In the three-form rule 1 gives form 0, 22 gives form 1 and 11 gives
// form 2.
TEST(CatalogueCheck, KeepsASafePluralRuleAndDropsAnyOther)
{
    const std::pair<const char*, bool> rules[] = {
        {"nplurals=2; plural=(n != 1);", true},
        {"nplurals=1; plural=0;", true},
        {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && "
         "(n%100<10 || n%100>=20) ? 1 : 2);",
         true},
        {"nplurals=6; plural=n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : "
         "n%100>=11 ? 4 : 5;",
         true},
        {"nplurals=2; plural=n%0;", false},
        {"nplurals=2; plural=n/0;", false},
        {"nplurals=0; plural=0;", false},
        {"nplurals=2; "
         "plural=((((((((((((((((((((((((((((((((((n))))))))))))))))))))))))))))))))));",
         false},
        {"nplurals=2; plural=n ? : 1;", false},
        {"nplurals=2; plural=n != 1", true},
        {"nplurals=2; plural=9999999999;", false},
    };
    for (const auto& [rule, kept] : rules)
    {
        const std::string header =
            std::string("Content-Type: text/plain; charset=UTF-8\nPlural-Forms: ") + rule + "\n";
        const CheckedCatalogue checked = CheckCatalogue(
            Catalogue({{"Help", "Hilfe"},
                       {std::string("%d bit\0%d bits", 14), std::string("%d Bit\0%d Bits", 14)}},
                      header));
        ASSERT_EQ(checked.problem, "") << rule;
        // The rule's own text in the checked bytes tells whether it was kept, so a rule that
        // replaces a rejected one must not contain that one's text.
        EXPECT_EQ(checked.data.find(rule) != std::string::npos, kept) << rule;
        const Loaded catalogue(checked);
        ASSERT_TRUE(catalogue) << rule;
        EXPECT_TRUE(catalogue.GetString("Help")) << rule;
        // The toolkit evaluates the rule that was kept for every count.
        for (unsigned n = 0; n < 200; ++n)
            catalogue.GetString("%d bit", n);
    }
}

// Writes a 32-bit word into the file at that offset.
std::string WithWord(std::string bytes, size_t at, std::uint32_t value)
{
    // The bytes come in by value, so the caller's catalogue stays intact for the next case. The
    // four bytes from the offset on must lie inside the string.
    std::memcpy(&bytes[at], &value, 4);
    return bytes;
}

TEST(CatalogueCheck, RefusesACorruptFileWhole)
{
    // Three entries with the header's: sources table at 28, translations table at 52, strings from
    // 76 on. The cases below patch this layout, so a change to Catalogue moves their offsets.
    const std::string good = Catalogue({{"Help", "Hilfe"}, {"About", "Info"}});
    ASSERT_EQ(CheckCatalogue(good).problem, "");
    const std::string noNul = [&good]
    {
        // The file's last byte is the NUL after "Info", so overwriting it leaves the last string
        // without its end while all lengths and offsets stay in range.
        std::string bytes = good;
        bytes[bytes.size() - 1] = 'x';
        return bytes;
    }();
    // Offsets 0 to 16 are words of the file header; 28 + 8 is the length of "Help" and the word
    // after it its offset. Some values are chosen to wrap in 32 bits: 0x10000000 entries of 16
    // bytes come to 2^32, which is 0, and 0xFFFFFFF0 plus a table of 24 bytes is 8. A length of 3
    // ends "Help" at its p, where a NUL is due.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"truncated header", good.substr(0, 20)},
        {"truncated strings", good.substr(0, good.size() - 3)},
        {"no magic", WithWord(good, 0, 0x12345678)},
        {"unknown revision", WithWord(good, 4, 0x00020000)},
        {"huge count", WithWord(good, 8, 0x10000000)},
        {"originals outside", WithWord(good, 12, 0xFFFFFFF0)},
        {"translations outside", WithWord(good, 16, static_cast<std::uint32_t>(good.size()))},
        {"string offset outside", WithWord(good, 28 + 8 + 4, 0xFFFFFF00)},
        {"string length outside", WithWord(good, 28 + 8, 0xFFFFFF00)},
        {"length misses the NUL", WithWord(good, 28 + 8, 3)},
        {"no NUL at the end", noNul},
        {"not UTF-8", Catalogue({{"Help", "Hilfe\xff"}})},
        {"another charset",
         Catalogue({{"Help", "Hilfe"}}, "Content-Type: text/plain; charset=ISO-8859-1\n")},
        {"no header", Catalogue({{"Help", "Hilfe"}}, "")},
    };
    for (const auto& [what, bytes] : cases)
    {
        const CheckedCatalogue checked = CheckCatalogue(bytes);
        // A refusal has two halves: a reason is given, and no bytes are handed on that a caller
        // could load by mistake.
        EXPECT_NE(checked.problem, "") << what;
        EXPECT_EQ(checked.data, "") << what;
    }
}

// The catalogues the build makes, and the toolkit's installed ones, pass whole.
TEST(CatalogueCheck, TheRealCataloguesPass)
{
    int checkedFiles = 0;
    for (const char* language : {"de", "es", "fr"})
    {
        for (const std::string& path :
             {std::string(RADIXMORPH_CATALOGUE_FOLDER) + "/" + language +
                  "/LC_MESSAGES/radixmorph.mo",
              std::string("/usr/share/locale/") + language + "/LC_MESSAGES/wxstd-3.2.mo"})
        {
            std::ifstream file(path, std::ios::binary);
            // A catalogue that is not installed is skipped, which is why the files are counted:
            // without the count at the end, a run that found none would pass.
            if (!file)
                continue;
            // Stream buffer iterators read the raw bytes and skip no white space. The extra
            // parentheses keep the line from being parsed as a function declaration.
            const std::string bytes((std::istreambuf_iterator<char>(file)),
                                    std::istreambuf_iterator<char>());
            const CheckedCatalogue checked = CheckCatalogue(bytes);
            EXPECT_EQ(checked.problem, "") << path;
            // Only the program's own catalogues must keep every entry. The toolkit's may lose
            // some, but they still have to be accepted and to load.
            if (path.find("radixmorph.mo") != std::string::npos)
            {
                EXPECT_EQ(checked.dropped, 0u) << path;
            }
            EXPECT_TRUE(Loaded(checked)) << path;
            ++checkedFiles;
        }
    }
    // The program's own three at least: the build made them before the tests.
    EXPECT_GE(checkedFiles, 3);
}

} // namespace
