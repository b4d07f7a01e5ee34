///////////////////////////////////////////////////////////////////////////////
// Name:        about.h
// Purpose:     The About box: logo, name and version, copyright, licence and home page.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_ABOUT_H
#define RADIXMORPH_ABOUT_H

#include <wx/bmpbndl.h>
#include <wx/dialog.h>

class wxHyperlinkCtrl;

enum
{
    ID_ABOUT_OK = 10042
};

// A title bar with its menu and close box; no resizing border.
constexpr long AboutBoxStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;

class CAbout : public wxDialog
{
public:
    // For dynamic creation only: makes no window.
    CAbout();
    CAbout(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
           const wxSize& size, long style);
    virtual ~CAbout();

    void CreateControls();

    void OnOkClick(wxCommandEvent& event);

private:
    // The 32 px logo, and its 64 px rendering for a scale of 2.
    wxBitmapBundle m_logo;
    wxHyperlinkCtrl* m_linkCtrl;

    wxDECLARE_DYNAMIC_CLASS(CAbout);
    wxDECLARE_EVENT_TABLE();
};

#endif // RADIXMORPH_ABOUT_H
