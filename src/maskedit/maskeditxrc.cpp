///////////////////////////////////////////////////////////////////////////////
// Name:        maskeditxrc.cpp
// Purpose:     XRC handlers for the masked and digits-only text controls.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "radixmorph/maskeditxrc.h"

#include "radixmorph/maskedtextctrl.h"
#include "radixmorph/numerictextctrl.h"

// Lets XRC resources build the masked and digits-only text controls. For each node, CanHandle
// matches the class name and DoCreateResource then makes the control, creates its window from the
// node's parameters and applies the common window attributes. The handlers take part only after
// AddMaskedEditXmlHandlers has registered them, so call it before loading a resource that names
// either class.
wxIMPLEMENT_DYNAMIC_CLASS(wxMaskedTextCtrlXmlHandler, wxXmlResourceHandler);
wxIMPLEMENT_DYNAMIC_CLASS(wxNumericTextCtrlXmlHandler, wxXmlResourceHandler);

namespace
{

// GetStyle resolves only names registered through AddStyle, so both constructors need this for
// alignment flags in a style parameter.
void AddTextStyles(wxXmlResourceHandler& handler)
{
    handler.AddStyle("wxTE_LEFT", wxTE_LEFT);
    handler.AddStyle("wxTE_CENTRE", wxTE_CENTRE);
    handler.AddStyle("wxTE_RIGHT", wxTE_RIGHT);
}

} // namespace

wxMaskedTextCtrlXmlHandler::wxMaskedTextCtrlXmlHandler()
{
    AddTextStyles(*this);
    AddWindowStyles();
}

wxObject* wxMaskedTextCtrlXmlHandler::DoCreateResource()
{
    // Reuses the instance the caller passed to the loader, if any, otherwise makes a new one;
    // either way the window comes from Create.
    XRC_MAKE_INSTANCE(ctrl, wxMaskedTextCtrl)
    // A mask, a value and a placeholder are data, never translated.
    if (!ctrl->Create(m_parentAsWindow, GetID(), GetText("mask", false), wxEmptyString,
                      GetPosition(), GetSize(), GetStyle()))
    {
        ReportParamError("mask", "the mask holds NUL or a character beyond 255");
        return ctrl;
    }
    const wxString placeholder = GetText("placeholder", false);
    if (!placeholder.empty())
    {
        // Codes above 127 may turn negative as a char, but SetPlaceholder casts back to unsigned
        // char, so 233 still arrives as 233.
        const wxUint32 code = placeholder[0].GetValue();
        if (placeholder.length() == 1 && code > 0 && code <= 255)
            ctrl->SetPlaceholder(static_cast<char>(code));
        else
            ReportParamError("placeholder", "one character, from 1 to 255, is expected");
    }
    // Laid after the placeholder is set, because placeholder characters inside the value mark
    // empty positions.
    const wxString value = GetText("value", false);
    if (!value.empty())
        ctrl->SetMaskedValue(value);
    SetupWindow(ctrl);
    return ctrl;
}

bool wxMaskedTextCtrlXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, "wxMaskedTextCtrl");
}

wxNumericTextCtrlXmlHandler::wxNumericTextCtrlXmlHandler()
{
    AddTextStyles(*this);
    AddWindowStyles();
}

wxObject* wxNumericTextCtrlXmlHandler::DoCreateResource()
{
    XRC_MAKE_INSTANCE(ctrl, wxNumericTextCtrl)
    ctrl->Create(m_parentAsWindow, GetID(), GetText("value", false), GetPosition(), GetSize(),
                 GetStyle());
    // Zero, the default, and negative lengths set no limit; cast to unsigned, -1 would become a
    // huge one.
    const long length = GetLong("maxlength", 0);
    if (length > 0)
        ctrl->SetMaxLength(static_cast<unsigned long>(length));
    SetupWindow(ctrl);
    return ctrl;
}

bool wxNumericTextCtrlXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, "wxNumericTextCtrl");
}

void AddMaskedEditXmlHandlers(wxXmlResource* resource)
{
    // The resource owns its handlers and deletes them.
    resource->AddHandler(new wxMaskedTextCtrlXmlHandler);
    resource->AddHandler(new wxNumericTextCtrlXmlHandler);
}
