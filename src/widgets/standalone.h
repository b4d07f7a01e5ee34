///////////////////////////////////////////////////////////////////////////////
// Name:        standalone.h
// Purpose:     A static text and a static box that are no control's caption.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_STANDALONE_H
#define RADIXMORPH_STANDALONE_H

#include <wx/statbox.h>
#include <wx/stattext.h>

// wxGTK makes every static text the mnemonic label of the first keyboard-focusable control
// created after it, and GTK's accessibility layer then announces the text as that control's
// name: a byte's eight bits as the name of the next row's first bit box, "Binary Number:" as the
// name of bit 31's box. A text that captions nothing takes part in no such pairing here.
//
// GTK's labels also ignore wxBORDER_STATIC; this one draws the theme's own frame around its text
// when the style asks for that border.
class StandaloneText : public wxStaticText
{
public:
    StandaloneText(wxWindow* parent, wxWindowID id, const wxString& label,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = 0);

protected:
    virtual bool GTKWidgetNeedsMnemonic() const wxOVERRIDE { return false; }
};

// A group box is paired the same way, its caption (even an empty one) becoming the name of the
// first control inside it that takes the keyboard focus.
class StandaloneBox : public wxStaticBox
{
public:
    using wxStaticBox::wxStaticBox;

protected:
    virtual bool GTKWidgetNeedsMnemonic() const wxOVERRIDE { return false; }
};

#endif // RADIXMORPH_STANDALONE_H
