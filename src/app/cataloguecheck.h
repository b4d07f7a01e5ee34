///////////////////////////////////////////////////////////////////////////////
// Name:        cataloguecheck.h
// Purpose:     What of a message catalogue may reach the toolkit's translation lookup.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_CATALOGUECHECK_H
#define RADIXMORPH_CATALOGUECHECK_H

#include <cstddef>
#include <string>
#include <vector>

// The printf directives of a text, in order, each as written from its '%' to its conversion
// ("%s", "%02X", "%1$s"); "%%" is no directive. A '%' that starts no valid directive is listed
// as far as it goes, so that it never matches a real one.
std::vector<std::string> FormatDirectives(const std::string& text);

// The program formats some of its translated texts ("Radixmorph %s"), and so does the toolkit.
// A translation whose directives differ from its source's could crash the program ("%n", an
// extra "%s"), hang it ("%999999999s") or show its memory ("%p"), so such a translation is left
// out and the source's text is used. The catalogues are read from places a user can write to
// (a user's own install under ~/.local), and the toolkit's reader trusts the sizes and offsets
// in the file: a corrupt one is refused whole (docs/platform.md, "The toolkit's catalogue reader
// trusts the file").
struct CheckedCatalogue
{
    // A well-formed catalogue of the entries that passed, for wxMsgCatalog::CreateFromData;
    // empty when the whole file was refused.
    std::string data;
    // Why the whole file was refused; empty when it was not.
    std::string problem;
    // The translations left out for their directives.
    size_t dropped = 0;
};

// A catalogue far larger than any real one (the toolkit's biggest is a few hundred KiB) is not
// read at all.
extern const size_t LargestCatalogue;

// Checks a GNU .mo file's bytes: its header, that every table and string lies inside the file
// and ends where its length says, that every text is UTF-8, that the header names UTF-8 and at
// most a plural rule the toolkit can evaluate safely, and each translation's directives. The
// header is rebuilt from what passed.
CheckedCatalogue CheckCatalogue(const std::string& bytes);

#endif // RADIXMORPH_CATALOGUECHECK_H
