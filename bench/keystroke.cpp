// One hexadecimal digit delivered to the converter's field, until every form shows the new
// number, against one bare SetValue on a plain text control, in one process.

#include "maskedtextctrl.h"
#include "radixmorphdialog.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// As the toolkit delivers a typed key: key down, then the character.
void Type(wxWindow* field, int ch)
{
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = ch;
    down.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(down);
    wxKeyEvent typed(wxEVT_CHAR);
    typed.m_keyCode = ch;
    typed.m_uniChar = ch;
    typed.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(typed);
}

class BenchApp : public wxApp
{
public:
    bool OnInit() override
    {
        const int rounds = 3001;
        CRadixmorphDialog* dialog = new CRadixmorphDialog(nullptr, wxID_ANY, "Radixmorph");
        dialog->Show();
        wxMaskedTextCtrl* hex = static_cast<wxMaskedTextCtrl*>(dialog->FindWindow(ID_HEX_TEXT));
        // The floor: a plain field of the same size beside the converter, in a window of its own.
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "floor");
        wxTextCtrl* plain =
            new wxTextCtrl(frame, wxID_ANY, wxEmptyString, wxDefaultPosition, hex->GetSize());
        frame->Show();
        Yield();

        std::vector<double> keystroke, setValue;
        for (int i = 0; i < rounds; ++i)
        {
            hex->SetSelection(0, 0);
            const uint32_t before = dialog->GetNumber();
            const auto start = Clock::now();
            Type(hex, "123456789abcdef"[i % 15]);
            keystroke.push_back(
                std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            if (dialog->GetNumber() == before)
                std::fprintf(stderr, "keystroke %d changed nothing\n", i);

            const wxString text = hex->GetValue();
            const auto set = Clock::now();
            plain->SetValue(text);
            setValue.push_back(
                std::chrono::duration<double, std::micro>(Clock::now() - set).count());
        }
        const double k = Median(keystroke), s = Median(setValue);
        std::printf("keystroke %.1f us, bare SetValue %.1f us, ratio %.1f\n", k, s, k / s);
        dialog->Destroy();
        frame->Destroy();
        return false;
    }
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    return wxEntry(argc, argv) == 255 ? 0 : 1;
}
