///////////////////////////////////////////////////////////////////////////////
// Name:        radixmorphapp.cpp
// Purpose:     CRadixmorphApp: start-up, the single-instance guard and the way out.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "radixmorphapp.h"

#include "commandline.h"
#include "desktop.h"
#include "modaldialogstack.h"
#include "radixmorphdialog.h"
#include "translations.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/uilocale.h>
#include <wx/utils.h>

#include <csignal>
#include <cstdio>
#include <vector>

#include <unistd.h>

wxIMPLEMENT_APP(CRadixmorphApp);

wxBEGIN_EVENT_TABLE(CRadixmorphApp, wxApp)
wxEND_EVENT_TABLE()

namespace
{

// In the terminal's encoding; what it cannot show (an argument in another encoding, say) is
// written as UTF-8 rather than dropped.
void WriteText(FILE* stream, const wxString& text)
{
    wxCharBuffer bytes = text.mb_str(wxConvLibc);
    if (bytes.length() == 0 && !text.empty())
        bytes = text.utf8_str();
    std::fputs(bytes.data(), stream);
}

} // namespace

CRadixmorphApp::CRadixmorphApp() = default;

CRadixmorphApp::~CRadixmorphApp() = default;

bool CRadixmorphApp::Initialize(int& argc, wxChar** argv)
{
    // The user's locale for everything (GTK's own texts, such as the fields' context menus,
    // included), and the program's texts in its language.
    wxUILocale::UseDefault();
    LoadTranslations(wxStandardPaths::Get().GetExecutablePath());

    // GTK's own options (--display and the like) are left for gtk_init, which the toolkit
    // calls next; parsing them here would initialise GTK before the toolkit has set it up.
    std::vector<wxString> arguments;
    for (int i = 1; i < argc; ++i)
    {
        const wxString argument(argv[i]);
        const int taken = DesktopOptionLength(argument);
        if (taken > 0)
            i += taken - 1;
        else
            arguments.push_back(argument);
    }
    const CommandLineOutcome outcome =
        ReadCommandLine(wxFileName(argv[0]).GetFullName(), arguments);
    if (!outcome.runConverter)
    {
        WriteText(stdout, outcome.standardOutput);
        WriteText(stderr, outcome.standardError);
        std::fflush(stdout);
        std::fflush(stderr);
        // The toolkit would end a failed initialisation with its own status; these ends are
        // the command's answer, not a failure.
        _exit(outcome.exitStatus);
    }
    return wxApp::Initialize(argc, argv);
}

wxLayoutDirection CRadixmorphApp::GetLayoutDirection() const
{
    return DesktopLayoutDirection();
}

bool CRadixmorphApp::OnInit()
{
    const wxString lockName = wxString::Format("Radixmorph-%s", wxGetUserId());
    m_instanceChecker = std::make_unique<SingleInstanceLock>();
    // A lock that cannot be made (no writable place for it) is no reason to refuse the user.
    m_instanceChecker->Create(lockName);
    if (m_instanceChecker->IsAnotherRunning())
    {
        // The toolkit titles its error box with its own text, from its own catalogue, which some
        // of the program's languages (Hebrew, Arabic, Brazilian Portuguese) lack: listed here,
        // the text comes into the program's catalogues too, where the toolkit finds it as well.
        // TRANSLATORS: the title of the error box that refuses a second copy of the program; %s
        // is its name. Where wxWidgets has a catalogue for the language, as that catalogue has it.
        static_cast<void>(wxTRANSLATE("%s Error"));
        wxLogError("Another program instance is already running, aborting.");
        return false;
    }

    // A desktop session ends its programs with SIGTERM (SIGHUP when the terminal goes, SIGINT
    // from Ctrl+C): they leave the way Exit does, through the end of the modal loop.
    m_modalDialogs = std::make_unique<ModalDialogStack>();
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        SetSignalHandler(signal, &CRadixmorphApp::OnTerminationSignal);

    // GDK ends the process with status 1 when the X server goes away, which a log-out may do
    // before it sends the signal: the same way out, so the same status. Nothing is left to tidy
    // (the kernel drops the locks), and Xlib allows the handler no return.
    EndCleanlyWhenTheDisplayGoes();

    wxInitAllImageHandlers();
    m_dialog = new CRadixmorphDialog(nullptr, wxID_ANY, "Radixmorph");
    SetTopWindow(m_dialog);
    m_dialog->Centre(wxBOTH);
    m_dialog->ShowModal();
    // Returning true lets the run end with a success status: OnRun does not enter a main loop.
    return true;
}

int CRadixmorphApp::OnRun()
{
    return 0;
}

void CRadixmorphApp::OnTerminationSignal(int WXUNUSED(signal))
{
    wxGetApp().m_modalDialogs->EndAll();
}
