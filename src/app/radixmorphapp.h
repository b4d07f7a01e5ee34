///////////////////////////////////////////////////////////////////////////////
// Name:        radixmorphapp.h
// Purpose:     The application: one instance per user, the converter dialog run modally.
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_RADIXMORPHAPP_H
#define RADIXMORPH_RADIXMORPHAPP_H

#include <wx/app.h>

class wxSingleInstanceChecker;
class CRadixmorphDialog;

class CRadixmorphApp : public wxApp
{
public:
    virtual bool OnInit() wxOVERRIDE;
    // The whole run happens inside OnInit; this only hands back how it ended.
    virtual int OnRun() wxOVERRIDE;

private:
    CRadixmorphDialog* m_dialog = nullptr;
    wxSingleInstanceChecker* m_instanceChecker = nullptr;

    wxDECLARE_EVENT_TABLE();
};

wxDECLARE_APP(CRadixmorphApp);

#endif // RADIXMORPH_RADIXMORPHAPP_H
