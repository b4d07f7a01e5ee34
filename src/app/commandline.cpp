///////////////////////////////////////////////////////////////////////////////
// Name:        commandline.cpp
// Purpose:     The options: --help and --version, and the answer to any other.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "commandline.h"

#include "productinfo.h"

#include <wx/intl.h>

namespace
{

wxString Usage(const wxString& programName)
{
    // TRANSLATORS: the first line of "radixmorph --help" in a terminal; %s is the command's
    // name. Keep the option names (--help, -h, --version, -V) as they are.
    wxString usage = wxString::Format(_("Usage: %s [OPTION]"), programName) + "\n";
    // TRANSLATORS: the second line of "radixmorph --help", under the usage line.
    usage += _("Show one 32-bit number in hexadecimal, decimal and binary.") + "\n\n";
    // TRANSLATORS: an option in "radixmorph --help"; keep the description after column 17.
    usage += _("  -h, --help     show this help and exit") + "\n";
    // TRANSLATORS: an option in "radixmorph --help"; keep the description after column 17.
    usage += _("  -V, --version  show the version and exit") + "\n";
    return usage;
}

} // namespace

CommandLineOutcome ReadCommandLine(const wxString& programName,
                                   const std::vector<wxString>& arguments)
{
    // In order, as getopt reads them: the first option decides, as "ls --help --bogus" shows
    // the help and "ls --bogus --help" the error.
    CommandLineOutcome outcome;
    if (arguments.empty())
        return outcome;
    outcome.runConverter = false;
    const wxString& first = arguments.front();
    if (first == "--help" || first == "-h")
    {
        outcome.standardOutput = Usage(programName);
    }
    else if (first == "--version" || first == "-V")
    {
        // The About box's title, with the whole version number.
        outcome.standardOutput =
            wxString::Format(_("Radixmorph %s"), RADIXMORPH_FULL_VERSION) + "\n";
    }
    else
    {
        outcome.exitStatus = CommandLineUsageStatus;
        const wxString error =
            first.StartsWith("-")
                // TRANSLATORS: printed in a terminal when radixmorph is started with an option
                // it does not know; the first %s is the command's name, the second the option.
                ? wxString::Format(_("%s: unknown option '%s'"), programName, first)
                // TRANSLATORS: as above, for an argument that is no option at all.
                : wxString::Format(_("%s: unexpected argument '%s'"), programName, first);
        outcome.standardError = error + "\n" + Usage(programName);
    }
    return outcome;
}
