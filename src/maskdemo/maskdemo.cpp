///////////////////////////////////////////////////////////////////////////////
// Name:        maskdemo.cpp
// Purpose:     A showcase and manual test bench of wxMaskedTextCtrl: a few masks, each with
//              the result of its validation once the field loses the focus.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "growtofit.h"
#include "radixmorph/maskedtextctrl.h"
#include "standalone.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

struct DemoMask
{
    const char* caption;
    const char* mask;
};

const DemoMask DemoMasks[] = {
    {"Date", "dd/mm/yyyy"},
    {"Time", "hh:nn:ss"},
    {"Date and time", "dd/mm/yyyy hh:nn"},
    {"Licence key", ">>>>-AAAA-<<<<"},
    {"Order number", "Order \\#####"},
};

class MaskDemoFrame : public wxFrame
{
public:
    MaskDemoFrame() : wxFrame(nullptr, wxID_ANY, "Masked fields")
    {
        wxPanel* panel = new wxPanel(this);
        wxFlexGridSizer* grid = new wxFlexGridSizer(4, wxSize(10, 8));
        grid->AddGrowableCol(2);
        for (const char* heading : {"Field", "Mask", "Input", "Validate()"})
            grid->Add(new StandaloneText(panel, wxID_ANY, heading));
        for (const DemoMask& demo : DemoMasks)
            AddRow(panel, grid, demo);

        wxBoxSizer* outer = new wxBoxSizer(wxVERTICAL);
        outer->Add(grid, 1, wxEXPAND | wxALL, 12);
        panel->SetSizer(outer);
        wxBoxSizer* frameSizer = new wxBoxSizer(wxVERTICAL);
        frameSizer->Add(panel, 1, wxEXPAND);
        SetSizerAndFit(frameSizer);
    }

private:
    void AddRow(wxWindow* parent, wxSizer* grid, const DemoMask& demo)
    {
        // The caption is made right before its field, which it labels; the other texts of the
        // row label nothing.
        wxStaticText* caption = new wxStaticText(parent, wxID_ANY, demo.caption);
        wxStaticText* mask = new StandaloneText(parent, wxID_ANY, demo.mask);
        wxMaskedTextCtrl* field = new wxMaskedTextCtrl(parent, wxID_ANY, demo.mask);
        GrowToFit(field, wxDefaultSize,
                  FieldSizeForText(field, field->GetTextExtent(demo.mask).x * 3 / 2));
        wxStaticText* result = new StandaloneText(parent, wxID_ANY, "not checked yet");
        // Runs before the control's own focus-lost validation, which then finds the result
        // cached.
        field->Bind(wxEVT_KILL_FOCUS,
                    [field, result](wxFocusEvent& event)
                    {
                        result->SetLabel(field->Validate() ? "valid" : "invalid");
                        event.Skip();
                    });
        grid->Add(caption, 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(mask, 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(field, 1, wxEXPAND);
        grid->Add(result, 0, wxALIGN_CENTER_VERTICAL);
    }
};

class MaskDemoApp : public wxApp
{
public:
    bool OnInit() override
    {
        MaskDemoFrame* frame = new MaskDemoFrame;
        frame->Centre();
        frame->Show();
        return true;
    }
};

} // namespace

wxIMPLEMENT_APP(MaskDemoApp);
