///////////////////////////////////////////////////////////////////////////////
// Name:        maskdemo.cpp
// Purpose:     A showcase and manual test bench of wxMaskedTextCtrl: a few masks, each with
//              the result of its validation once the field loses the focus. It uses the
//              library's public interface only, and is installed as its example.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include <radixmorph/maskedtextctrl.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <vector>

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
        // wxGTK makes a static text the label of the first control that takes the focus and is
        // created after it, and screen readers announce the field by that label. So each
        // caption is made right before its field, and the texts that caption nothing (the
        // headings, the masks, the results) after the last field; the grid places them all.
        std::vector<wxWindow*> captions, fields, masks, results;
        for (const DemoMask& demo : DemoMasks)
        {
            captions.push_back(new wxStaticText(panel, wxID_ANY, demo.caption));
            wxMaskedTextCtrl* field = new wxMaskedTextCtrl(panel, wxID_ANY, demo.mask);
            field->SetMinSize(
                field->GetSizeFromTextSize(field->GetTextExtent(demo.mask).x * 3 / 2));
            fields.push_back(field);
        }
        wxFlexGridSizer* grid = new wxFlexGridSizer(4, wxSize(10, 8));
        grid->AddGrowableCol(2);
        for (const char* heading : {"Field", "Mask", "Input", "Validate()"})
            grid->Add(new wxStaticText(panel, wxID_ANY, heading));
        for (size_t row = 0; row < fields.size(); ++row)
        {
            wxMaskedTextCtrl* field = static_cast<wxMaskedTextCtrl*>(fields[row]);
            wxStaticText* result = new wxStaticText(panel, wxID_ANY, "not checked yet");
            // Runs before the control's own focus-lost validation, which then finds the result
            // cached.
            field->Bind(wxEVT_KILL_FOCUS,
                        [field, result](wxFocusEvent& event)
                        {
                            result->SetLabel(field->Validate() ? "valid" : "invalid");
                            event.Skip();
                        });
            grid->Add(captions[row], 0, wxALIGN_CENTER_VERTICAL);
            grid->Add(new wxStaticText(panel, wxID_ANY, DemoMasks[row].mask), 0,
                      wxALIGN_CENTER_VERTICAL);
            grid->Add(field, 1, wxEXPAND);
            grid->Add(result, 0, wxALIGN_CENTER_VERTICAL);
        }

        wxBoxSizer* outer = new wxBoxSizer(wxVERTICAL);
        outer->Add(grid, 1, wxEXPAND | wxALL, 12);
        panel->SetSizer(outer);
        wxBoxSizer* frameSizer = new wxBoxSizer(wxVERTICAL);
        frameSizer->Add(panel, 1, wxEXPAND);
        SetSizerAndFit(frameSizer);
    }
};

} // namespace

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

wxIMPLEMENT_APP(MaskDemoApp);
