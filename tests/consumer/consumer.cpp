// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// Someone else's program with the two controls: a date that completes and validates (a leap day
// too), and a digits-only field that refuses a letter typed with a real key. It ends with 0 when
// each check holds, 1 with the reason otherwise.

#include <radixmorph/maskedtextctrl.h>
#include <radixmorph/numerictextctrl.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdio>
#include <functional>

namespace
{

// Runs the toolkit's events until the condition holds, for a minute at most.
bool WaitFor(const std::function<bool()>& condition)
{
    wxStopWatch watch;
    while (!condition())
    {
        if (watch.Time() > 60000)
            return false;
        wxYield();
        wxMilliSleep(10);
    }
    return true;
}

class ConsumerApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Consumer");
        wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
        m_date = new wxMaskedTextCtrl(frame, wxID_ANY, "dd/mm/yyyy");
        m_digits = new wxNumericTextCtrl(frame, wxID_ANY);
        column->Add(m_date, 0, wxALL, 5);
        column->Add(m_digits, 0, wxALL, 5);
        frame->SetSizerAndFit(column);
        frame->Show();
        CallAfter(
            [this, frame]
            {
                m_status = Run() ? 0 : 1;
                frame->Destroy();
            });
        return true;
    }
    int OnExit() override { return m_status; }
    int OnRun() override
    {
        wxApp::OnRun();
        return m_status;
    }

private:
    bool Check(bool holds, const char* what)
    {
        if (!holds)
            std::fprintf(stderr, "consumer: %s\n", what);
        return holds;
    }

    bool Run()
    {
        wxUIActionSimulator keys;
        m_date->SetFocus();
        if (!Check(WaitFor([this] { return m_date->HasFocus(); }), "the date field has no focus"))
            return false;
        keys.Text("051107");
        if (!Check(WaitFor([this] { return m_date->GetValue() == "05/11/07__"; }),
                   "typing 051107 did not fill the date"))
            return false;
        bool ok = Check(m_date->Validate(), "05/11/07 did not validate");
        ok &= Check(m_date->GetValue() == "05/11/2007", "the year was not completed to 2007");
        m_date->SetMaskedValue("29022024");
        ok &= Check(m_date->Validate(), "29/02/2024 is a date");
        m_date->SetMaskedValue("29022023");
        ok &= Check(!m_date->Validate(), "29/02/2023 is no date");

        m_digits->SetFocus();
        if (!Check(WaitFor([this] { return m_digits->HasFocus(); }),
                   "the digits field has no focus"))
            return false;
        keys.Char('a');
        keys.Char('7');
        ok &= Check(WaitFor([this] { return m_digits->GetValue() == "7"; }),
                    "the digits field did not read 7 after a and 7");
        return ok;
    }

    wxMaskedTextCtrl* m_date = nullptr;
    wxNumericTextCtrl* m_digits = nullptr;
    int m_status = 1;
};

} // namespace

wxIMPLEMENT_APP(ConsumerApp);
