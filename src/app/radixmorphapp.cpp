///////////////////////////////////////////////////////////////////////////////
// Name:        radixmorphapp.cpp
// Purpose:     CRadixmorphApp: start-up, the single-instance guard and the way out.
///////////////////////////////////////////////////////////////////////////////

#include "radixmorphapp.h"

#include "radixmorphdialog.h"

#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <csignal>
#include <vector>

wxIMPLEMENT_APP(CRadixmorphApp);

wxBEGIN_EVENT_TABLE(CRadixmorphApp, wxApp)
wxEND_EVENT_TABLE()

// The modal dialogs open at the moment, innermost last: the converter, and the About box or a
// message box above it.
class ModalDialogStack : public wxModalDialogHook
{
public:
    ModalDialogStack() { Register(); }
    ~ModalDialogStack() override { Unregister(); }

    wxDialog* Innermost() const { return m_open.empty() ? nullptr : m_open.back(); }

protected:
    int Enter(wxDialog* dialog) override
    {
        m_open.push_back(dialog);
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override
    {
        if (!m_open.empty() && m_open.back() == dialog)
            m_open.pop_back();
    }

private:
    std::vector<wxDialog*> m_open;
};

CRadixmorphApp::CRadixmorphApp() = default;

CRadixmorphApp::~CRadixmorphApp() = default;

bool CRadixmorphApp::OnInit()
{
    const wxString lockName = wxString::Format("Radixmorph-%s", wxGetUserId());
    m_instanceChecker = std::make_unique<SingleInstanceLock>();
    // A lock that cannot be made (no writable place for it) is no reason to refuse the user.
    m_instanceChecker->Create(lockName);
    if (m_instanceChecker->IsAnotherRunning())
    {
        wxLogError("Another program instance is already running, aborting.");
        return false;
    }

    // A desktop session ends its programs with SIGTERM (SIGHUP when the terminal goes, SIGINT
    // from Ctrl+C): they leave the way Exit does, through the end of the modal loop.
    m_modalDialogs = std::make_unique<ModalDialogStack>();
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        SetSignalHandler(signal, &CRadixmorphApp::OnTerminationSignal);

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
    wxGetApp().EndModalDialogs();
}

void CRadixmorphApp::EndModalDialogs()
{
    wxDialog* innermost = m_modalDialogs->Innermost();
    if (!innermost)
        return;
    // GTK's message box runs a loop of its own (gtk_dialog_run), which only a response ends.
    if (dynamic_cast<wxMessageDialog*>(innermost))
        gtk_dialog_response(GTK_DIALOG(innermost->GetHandle()), GTK_RESPONSE_DELETE_EVENT);
    else
        innermost->EndModal(wxID_CANCEL);
    // The next one out once this one's loop has returned to it.
    if (innermost != m_dialog)
        CallAfter(&CRadixmorphApp::EndModalDialogs);
}
