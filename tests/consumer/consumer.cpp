// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// Someone else's program with the two controls: a date that completes and validates (a leap day
// too), and a digits-only field that refuses a letter typed with a real key; made in code, and
// placed by an XRC file with the controls' own properties. It ends with 0 when each check holds,
// 1 with the reason otherwise.

#include <radixmorph/maskedtextctrl.h>
#include <radixmorph/numerictextctrl.h>
#ifdef CONSUMER_XRC
#include <radixmorph/maskeditxrc.h>
#endif

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/log.h>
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
        // What goes wrong is said on standard error, never in a box that waits for a click.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Consumer");
        wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
        wxMaskedTextCtrl* date = new wxMaskedTextCtrl(frame, wxID_ANY, "dd/mm/yyyy");
        wxNumericTextCtrl* digits = new wxNumericTextCtrl(frame, wxID_ANY);
        column->Add(date, 0, wxALL, 5);
        column->Add(digits, 0, wxALL, 5);
        frame->SetSizerAndFit(column);
        frame->Show();
        CallAfter(
            [this, frame, date, digits]
            {
                bool ok = Run(date, digits, '_');
                frame->Destroy();
#ifdef CONSUMER_XRC
                ok &= RunFromXrc();
#endif
                m_status = ok ? 0 : 1;
                ExitMainLoop();
            });
        return true;
    }
    int OnRun() override
    {
        wxApp::OnRun();
        return m_status;
    }

private:
    static bool Check(bool holds, const char* what)
    {
        if (!holds)
            std::fprintf(stderr, "consumer: %s\n", what);
        return holds;
    }

    static bool Run(wxMaskedTextCtrl* date, wxNumericTextCtrl* digits, char placeholder)
    {
        wxUIActionSimulator keys;
        date->SetFocus();
        if (!Check(WaitFor([date] { return date->HasFocus(); }), "the date field has no focus"))
            return false;
        keys.Text("051107");
        const wxString typed = wxString("05/11/07") + placeholder + placeholder;
        if (!Check(WaitFor([date, typed] { return date->GetValue() == typed; }),
                   "typing 051107 did not fill the date"))
            return false;
        bool ok = Check(date->Validate(), "05/11/07 did not validate");
        ok &= Check(date->GetValue() == "05/11/2007", "the year was not completed to 2007");
        date->SetMaskedValue("29022024");
        ok &= Check(date->Validate(), "29/02/2024 is a date");
        date->SetMaskedValue("29022023");
        ok &= Check(!date->Validate(), "29/02/2023 is no date");

        digits->SetFocus();
        if (!Check(WaitFor([digits] { return digits->HasFocus(); }),
                   "the digits field has no focus"))
            return false;
        keys.Char('a');
        keys.Char('7');
        ok &= Check(WaitFor([digits] { return digits->GetValue() == "7"; }),
                    "the digits field did not read 7 after a and 7");
        return ok;
    }

#ifdef CONSUMER_XRC
    static bool RunFromXrc()
    {
        wxXmlResource::Get()->InitAllHandlers();
        AddMaskedEditXmlHandlers();
        if (!Check(wxXmlResource::Get()->Load(CONSUMER_XRC), "the XRC file did not load"))
            return false;
        wxFrame* frame = wxXmlResource::Get()->LoadFrame(nullptr, "consumer");
        if (!Check(frame != nullptr, "the XRC file's frame was not made"))
            return false;
        wxMaskedTextCtrl* date = XRCCTRL(*frame, "date", wxMaskedTextCtrl);
        wxNumericTextCtrl* digits = XRCCTRL(*frame, "digits", wxNumericTextCtrl);
        wxMaskedTextCtrl* preset = XRCCTRL(*frame, "preset", wxMaskedTextCtrl);
        bool ok = Check(date && digits && preset, "the XRC file's controls were not made");
        if (ok)
        {
            frame->Show();
            ok &= Check(preset->GetValue() == "25/12/2023", "the XRC value was not laid");
            ok &= Check(preset->HasFlag(wxTE_CENTRE), "the XRC style was not taken");
            ok &= Run(date, digits, '-');
            digits->SetValue(wxEmptyString);
            wxUIActionSimulator().Text("12345678");
            ok &= Check(WaitFor([digits] { return digits->GetValue() == "123456"; }),
                        "the XRC length limit of 6 did not hold");
        }
        frame->Destroy();
        return ok;
    }
#endif

    int m_status = 1;
};

} // namespace

wxIMPLEMENT_APP(ConsumerApp);
