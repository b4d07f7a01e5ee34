///////////////////////////////////////////////////////////////////////////////
// Name:        numerictextctrl.h
// Purpose:     A single-line text control that lets only decimal digits be typed.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_NUMERICTEXTCTRL_H
#define RADIXMORPH_NUMERICTEXTCTRL_H

#include "gatedtextctrl.h"

/// A single-line text control into which only decimal digits can be typed, up to a length.
/// Typed characters other than digits are refused. A paste or a drop goes in as it came (within
/// the length limit), but for what would make it read as another number than it shows: Unicode
/// format characters (bidirectional marks, zero-width characters), line breaks and control
/// characters go, and other scripts' digits (full-width, Arabic-Indic, ...) become '0' to '9'.
/// Letters and signs stay, and so does whatever the program writes itself (SetValue,
/// ChangeValue, WriteText): the owner still has to cope with any content. Needs wxGTK 3.
class wxNumericTextCtrl : public GatedTextCtrl
{
public:
    /// For two-step creation: Create() makes the window.
    wxNumericTextCtrl() = default;
    wxNumericTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = 0)
    {
        Create(parent, id, value, pos, size, style);
    }

    bool Create(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = 0);

    /// The most characters the field takes (0: no limit). An edit that would pass it changes
    /// nothing and raises wxEVT_TEXT_MAXLEN. The limit is the control's, not GTK's: GTK checks
    /// it with the selection still in the text, so a digit typed over a full field's selection
    /// would be refused.
    virtual void SetMaxLength(unsigned long length) wxOVERRIDE { m_maxLength = length; }

private:
    virtual bool DecidesNativeEdits() const wxOVERRIDE { return true; }
    virtual size_t ApplyNativeEdit(const NativeEdit& edit) wxOVERRIDE;
    virtual bool OffersNativeCommand(NativeCommand WXUNUSED(command)) const wxOVERRIDE
    {
        return true;
    }

    /// Replaces [from, to) by as much of the text as the length limit leaves room for, and puts
    /// the caret after it; what is cut off is told with the toolkit's MAXLEN event. Returns how
    /// many characters were taken (a text of which none fit changes nothing).
    size_t ReplaceWithinLimit(long from, long to, const wxString& text);
    /// The same for pasted text, as the field shows it; returns how many characters of the text
    /// as it came were taken.
    size_t ReplacePasted(long from, long to, const wxString& text);

    void OnChar(wxKeyEvent& event);

    unsigned long m_maxLength = 0;

    wxDECLARE_DYNAMIC_CLASS(wxNumericTextCtrl);
    wxDECLARE_EVENT_TABLE();
};

#endif // RADIXMORPH_NUMERICTEXTCTRL_H
