///////////////////////////////////////////////////////////////////////////////
// Name:        radixmorphapp.h
// Purpose:     The application: one instance per user, the converter dialog run modally.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_RADIXMORPHAPP_H
#define RADIXMORPH_RADIXMORPHAPP_H

#include "singleinstancelock.h"

#include <wx/app.h>

#include <memory>

class CRadixmorphDialog;
class ModalDialogStack;

class CRadixmorphApp : public wxApp
{
public:
    CRadixmorphApp();
    virtual ~CRadixmorphApp();

    // Answers the command line before GTK opens the display, so that "--help" and "--version"
    // work without one and a start with them takes no lock and shows no window.
    virtual bool Initialize(int& argc, wxChar** argv) wxOVERRIDE;
    // The whole run: the instance check, then the converter dialog until it is closed.
    virtual bool OnInit() wxOVERRIDE;
    // There is no main loop to run once OnInit has returned; the run ends with success.
    virtual int OnRun() wxOVERRIDE;
    // GTK's, which follows the language the program speaks; the toolkit's own follows the
    // locale, and would mirror an English dialog in a Persian or Hebrew locale that has no
    // catalogue here.
    virtual wxLayoutDirection GetLayoutDirection() const wxOVERRIDE;

private:
    static void OnTerminationSignal(int signal);

    CRadixmorphDialog* m_dialog = nullptr;
    // Held for the life of the process; the kernel releases it however the process ends.
    std::unique_ptr<SingleInstanceLock> m_instanceChecker;
    // Ends them all on a termination signal, and keeps the windows under a modal box still.
    std::unique_ptr<ModalDialogStack> m_modalDialogs;

    wxDECLARE_EVENT_TABLE();
};

wxDECLARE_APP(CRadixmorphApp);

#endif // RADIXMORPH_RADIXMORPHAPP_H
