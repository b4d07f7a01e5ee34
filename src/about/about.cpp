///////////////////////////////////////////////////////////////////////////////
// Name:        about.cpp
// Purpose:     CAbout: building the About box.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "about.h"

#include "logo.h"
#include "growtofit.h"
#include "productinfo.h"
#include "standalone.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <gtk/gtk.h>

wxIMPLEMENT_DYNAMIC_CLASS(CAbout, wxDialog);

wxBEGIN_EVENT_TABLE(CAbout, wxDialog)
    EVT_BUTTON(ID_ABOUT_OK, CAbout::OnOkClick)
wxEND_EVENT_TABLE()

namespace
{

const wxSize LinkSize(150, 15);

// GTK's link button opens a "Copy URL" menu of its own on a right click or the menu key, whatever
// the wx style says; the link here opens no menu.
void WithoutContextMenu(wxHyperlinkCtrl* link)
{
    GtkWidget* button = static_cast<GtkWidget*>(link->GetHandle());
    g_signal_connect(button, "button-press-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEventButton* press, gpointer) -> gboolean
                                { return gdk_event_triggers_context_menu((GdkEvent*)press); }),
                     nullptr);
    g_signal_connect(button, "popup-menu",
                     G_CALLBACK(+[](GtkWidget*, gpointer) -> gboolean { return TRUE; }), nullptr);
}

} // namespace

CAbout::CAbout() : m_linkCtrl(nullptr) {}

CAbout::CAbout(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
               const wxSize& size, long style)
    : m_linkCtrl(nullptr)
{
    // Set before the window exists: command events from the box's controls stop here and never
    // reach the converter dialog behind it.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    Create(parent, id, caption, pos, size, style);
    CreateControls();
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

CAbout::~CAbout() = default;

void CAbout::CreateControls()
{
    m_logo = LogoBitmaps();

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    wxStaticBox* group = new StandaloneBox(this, wxID_ANY, wxEmptyString);
    wxStaticBoxSizer* groupSizer = new wxStaticBoxSizer(group, wxVERTICAL);
    top->Add(groupSizer, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    wxBoxSizer* titleRow = new wxBoxSizer(wxHORIZONTAL);
    groupSizer->Add(titleRow, 0, wxALL, 5);
    wxStaticBitmap* logo = new wxStaticBitmap(this, wxID_STATIC, wxNullBitmap);
    // Given before the row takes it, so that the row sees its real size.
    logo->SetBitmap(m_logo);
    titleRow->Add(logo, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The texts caption no control: the link after them is announced by its own text.
    // TRANSLATORS: the About box's title beside the logo, and the output of
    // "radixmorph --version"; %s is the version number. Room for about 25 characters.
    const wxString title = wxString::Format(_("Radixmorph %s"), RADIXMORPH_VERSION);
    titleRow->Add(new StandaloneText(this, wxID_STATIC, title), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                  5);

    const wxString copyright = wxString::Format(
        // TRANSLATORS: the About box's copyright line; the first %s is the year, the second
        // the holder's name. Keep it on one line; the box grows to fit it.
        _("Copyright (C) %s %s"), RADIXMORPH_COPYRIGHT_YEAR, RADIXMORPH_VENDOR);
    groupSizer->Add(new StandaloneText(this, wxID_STATIC, copyright), 0, wxALL, 5);
    // TRANSLATORS: the About box's line under the copyright; MIT is the licence's name.
    groupSizer->Add(new StandaloneText(this, wxID_STATIC, _("Licence: MIT")), 0, wxALL, 5);

    m_linkCtrl =
        // TRANSLATORS: the About box's link to the maker's web site; Kestrovane is the maker's
        // name. The box grows to fit the text.
        new wxHyperlinkCtrl(this, wxID_STATIC, _("Kestrovane Home Page"), RADIXMORPH_HOMEPAGE,
                            wxDefaultPosition, LinkSize, wxNO_BORDER | wxHL_ALIGN_CENTRE);
    // GTK's link button needs more height for its label than 15.
    GrowToFit(m_linkCtrl, LinkSize, m_linkCtrl->GetBestSize());
    WithoutContextMenu(m_linkCtrl);
    groupSizer->Add(m_linkCtrl, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // TRANSLATORS: the About box's only button, which closes it.
    top->Add(new wxButton(this, ID_ABOUT_OK, _("OK"), wxDefaultPosition, wxDefaultSize, 0,
                          wxDefaultValidator),
             0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

void CAbout::OnOkClick(wxCommandEvent& event)
{
    EndModal(0);
    event.Skip();
}
