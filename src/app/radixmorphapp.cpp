///////////////////////////////////////////////////////////////////////////////
// Name:        radixmorphapp.cpp
// Purpose:     CRadixmorphApp: start-up, the single-instance guard and the exit status.
///////////////////////////////////////////////////////////////////////////////

#include "radixmorphapp.h"

#include "radixmorphdialog.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/utils.h>

wxIMPLEMENT_APP(CRadixmorphApp);

wxBEGIN_EVENT_TABLE(CRadixmorphApp, wxApp)
wxEND_EVENT_TABLE()

bool CRadixmorphApp::OnInit()
{
    const wxString lockName = wxString::Format("Radixmorph-%s", wxGetUserId());
    m_instanceChecker = std::make_unique<wxSingleInstanceChecker>();
    bool locked;
    {
        // A lock that cannot be made (an unwritable home folder) is no reason to refuse the
        // user, nor to bother them with the toolkit's report of it.
        wxLogNull quiet;
        locked = m_instanceChecker->Create(lockName);
    }
    if (locked && m_instanceChecker->IsAnotherRunning())
    {
        wxLogError("Another program instance is already running, aborting.");
        return false;
    }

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
