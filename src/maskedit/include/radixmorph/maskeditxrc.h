///////////////////////////////////////////////////////////////////////////////
// Name:        radixmorph/maskeditxrc.h
// Purpose:     XRC handlers for the masked and digits-only text controls.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_MASKEDITXRC_H
#define RADIXMORPH_MASKEDITXRC_H

#include <wx/xrc/xmlres.h>

/// `<object class="wxMaskedTextCtrl">`: the properties "mask", "value" (display or plain form) and
/// "placeholder" (one character), besides the usual ones of a window (position, size, style:
/// wxTE_LEFT, wxTE_CENTRE, wxTE_RIGHT, and the window styles).
class wxMaskedTextCtrlXmlHandler : public wxXmlResourceHandler
{
public:
    wxMaskedTextCtrlXmlHandler();
    virtual wxObject* DoCreateResource() wxOVERRIDE;
    virtual bool CanHandle(wxXmlNode* node) wxOVERRIDE;

private:
    wxDECLARE_DYNAMIC_CLASS(wxMaskedTextCtrlXmlHandler);
};

/// `<object class="wxNumericTextCtrl">`: the properties "value" and "maxlength", besides a
/// window's.
class wxNumericTextCtrlXmlHandler : public wxXmlResourceHandler
{
public:
    wxNumericTextCtrlXmlHandler();
    virtual wxObject* DoCreateResource() wxOVERRIDE;
    virtual bool CanHandle(wxXmlNode* node) wxOVERRIDE;

private:
    wxDECLARE_DYNAMIC_CLASS(wxNumericTextCtrlXmlHandler);
};

/// Gives the resource (the application's by default) both handlers; call it before loading a file
/// that places either control.
void AddMaskedEditXmlHandlers(wxXmlResource* resource = wxXmlResource::Get());

#endif // RADIXMORPH_MASKEDITXRC_H
