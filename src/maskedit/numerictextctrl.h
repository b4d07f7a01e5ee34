///////////////////////////////////////////////////////////////////////////////
// Name:        numerictextctrl.h
// Purpose:     A single-line text control that lets only decimal digits be typed.
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_NUMERICTEXTCTRL_H
#define RADIXMORPH_NUMERICTEXTCTRL_H

#include <wx/textctrl.h>

// Only typing is filtered: text that arrives otherwise (a paste, SetValue) goes in unchanged,
// so the owner still has to cope with whatever the field holds.
class wxNumericTextCtrl : public wxTextCtrl
{
public:
    wxNumericTextCtrl() = default;
    wxNumericTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = 0)
        : wxTextCtrl(parent, id, value, pos, size, style, wxDefaultValidator, "text")
    {
    }

private:
    void OnChar(wxKeyEvent& event);

    wxDECLARE_DYNAMIC_CLASS(wxNumericTextCtrl);
    wxDECLARE_EVENT_TABLE();
};

#endif // RADIXMORPH_NUMERICTEXTCTRL_H
