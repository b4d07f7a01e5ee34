///////////////////////////////////////////////////////////////////////////////
// Name:        commandline.h
// Purpose:     What the program does with its command line, decided before any window exists.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_COMMANDLINE_H
#define RADIXMORPH_COMMANDLINE_H

#include <wx/string.h>

#include <vector>

// What a start asked for, and what to print before it ends: a start with no arguments runs the
// converter and prints nothing.
struct CommandLineOutcome
{
    bool runConverter = true;
    int exitStatus = 0;
    wxString standardOutput;
    wxString standardError;
};

// The usual status of a command given an option it does not know, as getopt-based tools end.
const int CommandLineUsageStatus = 2;

// Reads the arguments after the program's name. Its texts are looked up in the translation
// catalogue loaded when it is called.
CommandLineOutcome ReadCommandLine(const wxString& programName,
                                   const std::vector<wxString>& arguments);

#endif // RADIXMORPH_COMMANDLINE_H
