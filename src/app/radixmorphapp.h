///////////////////////////////////////////////////////////////////////////////
// Name:        radixmorphapp.h
// Purpose:     The application: one instance per user, the converter dialog run modally.
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_RADIXMORPHAPP_H
#define RADIXMORPH_RADIXMORPHAPP_H

#include <wx/app.h>
#include <wx/snglinst.h>

#include <memory>

class CRadixmorphDialog;

class CRadixmorphApp : public wxApp
{
public:
    virtual bool OnInit() wxOVERRIDE;
    // The whole run happens inside OnInit; this only hands back how it ended.
    virtual int OnRun() wxOVERRIDE;

private:
    CRadixmorphDialog* m_dialog = nullptr;
    // Held for the life of the process; released, and its lock file removed, as the process ends.
    std::unique_ptr<wxSingleInstanceChecker> m_instanceChecker;

    wxDECLARE_EVENT_TABLE();
};

wxDECLARE_APP(CRadixmorphApp);

#endif // RADIXMORPH_RADIXMORPHAPP_H
