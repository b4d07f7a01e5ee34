///////////////////////////////////////////////////////////////////////////////
// Name:        modaldialogstack.cpp
// Purpose:     ModalDialogStack: refusing commands under a modal box, and ending them all.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "modaldialogstack.h"

#include "desktop.h"

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <algorithm>

ModalDialogStack::ModalDialogStack()
{
    Register();
    wxEvtHandler::AddFilter(this);
}

ModalDialogStack::~ModalDialogStack()
{
    wxEvtHandler::RemoveFilter(this);
    Unregister();
}

void ModalDialogStack::EndAll()
{
    m_ending = true;
    EndInnermost();
}

int ModalDialogStack::Enter(wxDialog* dialog)
{
    // On the way out, a box that would still open (the toolkit's log shows its errors from an
    // idle, which may come while an inner loop unwinds) is answered as if it had been closed.
    if (m_ending)
        return wxID_CANCEL;
    m_open.push_back(dialog);
    return wxID_NONE;
}

void ModalDialogStack::Exit(wxDialog* dialog)
{
    m_open.erase(std::remove(m_open.begin(), m_open.end(), dialog), m_open.end());
    // This dialog's loop has returned, so the one below it is the innermost loop again and can
    // be left in its turn.
    if (m_ending)
        EndInnermost();
}

void ModalDialogStack::EndInnermost()
{
    if (m_open.empty())
        return;
    wxDialog* innermost = m_open.back();
    if (!EndMessageBoxLoop(innermost) && innermost->IsModal())
        innermost->EndModal(wxID_CANCEL);
}

int ModalDialogStack::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type != wxEVT_BUTTON && type != wxEVT_CHECKBOX && type != wxEVT_MENU)
        return Event_Skip;
    // dynamic_cast rather than wxDynamicCast, which casts down before it checks.
    wxWindow* source = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!source || m_open.empty() || wxGetTopLevelParent(source) == m_open.back())
        return Event_Skip;
    // GTK has already toggled a box pressed through the accessibility interface when the
    // toolkit hears of it; refusing the press puts it back (SetValue raises no event).
    if (wxCheckBox* box = dynamic_cast<wxCheckBox*>(source))
        box->SetValue(!box->GetValue());
    return Event_Ignore;
}
