// One hexadecimal digit typed into the converter as a user types it: a real key sent through the
// X server (XTEST), timed from a quiet dialog to the end of the dialog's next repaint (GTK's
// frame clock "after-paint", once the window's pixels are drawn), in wall time and in this
// process's CPU time. Against a floor in the same run, alternating: a dialog with the same kinds
// of controls (two text fields, 32 check boxes, 4 labels, 3 buttons) where the same key lands in
// a plain field and plain SetValue calls make the same visible change, no masks.
//
// Also the handler alone, as before: the key's events handed straight to the field, timed until
// the handler returns, with no X server, layout or repaint in it.

#include "maskedtextctrl.h"
#include "numberforms.h"
#include "radixmorphdialog.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

double CpuMilliseconds()
{
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void Dispatch()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    wxTheApp->ProcessPendingEvents();
    while (loop->Pending())
    {
        loop->Dispatch();
        wxTheApp->ProcessPendingEvents();
    }
}

// Counts the repaints of a top-level window.
class PaintCounter
{
public:
    explicit PaintCounter(wxWindow* window)
    {
        GdkFrameClock* clock = gtk_widget_get_frame_clock(GTK_WIDGET(window->GetHandle()));
        g_signal_connect(clock, "after-paint",
                         G_CALLBACK(+[](GdkFrameClock*, PaintCounter* self) { ++self->paints; }),
                         this);
    }
    long paints = 0;
};

// Runs the loop until no repaint has come for a while: the check boxes' transitions are over.
void WaitForQuiet(const PaintCounter& counter)
{
    long seen = -1;
    auto since = Clock::now();
    while (Clock::now() - since < std::chrono::milliseconds(600))
    {
        Dispatch();
        if (counter.paints != seen)
        {
            seen = counter.paints;
            since = Clock::now();
        }
        g_usleep(1000);
    }
}

struct Sample
{
    double wallMs;
    double cpuMs;
};

// Types the key through the X server and waits for the window's next repaint.
Sample TypeAndWaitForRepaint(Display* display, KeyCode key, const PaintCounter& counter)
{
    const long before = counter.paints;
    const double cpu = CpuMilliseconds();
    const auto start = Clock::now();
    XTestFakeKeyEvent(display, key, True, 0);
    XTestFakeKeyEvent(display, key, False, 0);
    XFlush(display);
    while (counter.paints == before)
    {
        wxEventLoopBase::GetActive()->Dispatch();
        wxTheApp->ProcessPendingEvents();
    }
    return {std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
            CpuMilliseconds() - cpu};
}

// The floor: the converter's kinds of controls, made to show a typed digit's number with plain
// calls and no masks.
class FloorDialog : public wxDialog
{
public:
    FloorDialog() : wxDialog(nullptr, wxID_ANY, "Floor")
    {
        auto* top = new wxBoxSizer(wxVERTICAL);
        auto* group = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, ""), wxHORIZONTAL);
        auto* left = new wxBoxSizer(wxVERTICAL);
        left->Add(new wxStaticText(this, wxID_ANY, "Hexadecimal Number:"));
        hex = new wxTextCtrl(this, wxID_ANY, "0000000");
        left->Add(hex);
        left->Add(new wxStaticText(this, wxID_ANY, "Decimal Number:"));
        dec = new wxTextCtrl(this, wxID_ANY, "");
        left->Add(dec);
        group->Add(left);
        auto* right = new wxBoxSizer(wxVERTICAL);
        right->Add(new wxStaticText(this, wxID_ANY, "Binary Number:"));
        for (int byte = 3; byte >= 0; --byte)
        {
            auto* row = new wxBoxSizer(wxHORIZONTAL);
            for (int bit = byte * 8 + 7; bit >= byte * 8; --bit)
            {
                boxes[bit] = new wxCheckBox(this, wxID_ANY, wxString::Format("%02d", bit));
                row->Add(boxes[bit]);
            }
            labels[byte] = new wxStaticText(this, wxID_ANY, "00000000");
            row->Add(labels[byte]);
            right->Add(row);
        }
        group->Add(right);
        top->Add(group);
        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        for (const char* label : {"Exit", "Help", "About"})
            buttons->Add(new wxButton(this, wxID_ANY, label));
        top->Add(buttons);
        SetSizerAndFit(top);
        hex->Bind(wxEVT_TEXT, &FloorDialog::OnHex, this);
    }

    void OnHex(wxCommandEvent&)
    {
        const uint32_t value = ParseHexNumber(hex->GetValue().Left(8));
        dec->ChangeValue(FormatDecimalNumber(value));
        for (unsigned bit = 0; bit < 32; ++bit)
            boxes[bit]->SetValue((value >> bit) & 1u);
        for (unsigned byte = 0; byte < 4; ++byte)
            labels[byte]->SetLabel(FormatByteBits(value, byte));
    }

    wxTextCtrl* hex;
    wxTextCtrl* dec;
    wxCheckBox* boxes[32];
    wxStaticText* labels[4];
};

// As the toolkit delivers a typed key: key down, then the character.
void DeliverKey(wxWindow* field, int ch)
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

// Brings the window to the front with the keyboard focus on the field.
void Focus(wxTopLevelWindow* window, wxWindow* field)
{
    window->Raise();
    while (!window->IsActive() || wxWindow::FindFocus() != field)
    {
        field->SetFocus();
        Dispatch();
        g_usleep(1000);
    }
}

class BenchApp : public wxApp
{
public:
    bool OnInit() override
    {
        // The loop that a modal dialog would run, made active for the measurement.
        wxEventLoop loop;
        wxEventLoopActivator activate(&loop);
        const int samples = 61;
        g_object_set(gtk_settings_get_default(), "gtk-cursor-blink", FALSE, nullptr);
        Display* display = XOpenDisplay(nullptr);
        const char digits[] = "123456789abcdef";

        CRadixmorphDialog* converter = new CRadixmorphDialog(nullptr, wxID_ANY, "Radixmorph");
        wxMaskedTextCtrl* hex = static_cast<wxMaskedTextCtrl*>(converter->FindWindow(ID_HEX_TEXT));
        FloorDialog* floor = new FloorDialog;
        converter->Show();
        floor->Show();
        const PaintCounter converterPaints(converter);
        const PaintCounter floorPaints(floor);

        std::vector<double> wall[2], cpu[2];
        for (int i = 0; i < samples; ++i)
        {
            const KeyCode key =
                XKeysymToKeycode(display, XStringToKeysym(wxString(digits[i % 15]).c_str()));
            // The converter: an empty field with the caret on its first digit.
            Focus(converter, hex);
            hex->SetMaskedValue("");
            WaitForQuiet(converterPaints);
            Sample s = TypeAndWaitForRepaint(display, key, converterPaints);
            wall[0].push_back(s.wallMs);
            cpu[0].push_back(s.cpuMs);
            // The floor: the digit goes before seven zeros, making the same number.
            Focus(floor, floor->hex);
            floor->hex->SetValue("0000000");
            floor->hex->SetInsertionPoint(0);
            WaitForQuiet(floorPaints);
            s = TypeAndWaitForRepaint(display, key, floorPaints);
            wall[1].push_back(s.wallMs);
            cpu[1].push_back(s.cpuMs);
        }
        std::printf("keystroke to the next repaint, median of %d real keys each (XTEST, GTK "
                    "after-paint):\n",
                    samples);
        std::printf("  radixmorph %.1f ms wall, %.1f ms CPU; floor %.1f ms wall, %.1f ms CPU; "
                    "ratio %.2f wall, %.2f CPU\n",
                    Median(wall[0]), Median(cpu[0]), Median(wall[1]), Median(cpu[1]),
                    Median(wall[0]) / Median(wall[1]), Median(cpu[0]) / Median(cpu[1]));

        // The handler alone.
        std::vector<double> handler;
        for (int i = 0; i < 3001; ++i)
        {
            hex->SetSelection(0, 0);
            const auto start = Clock::now();
            DeliverKey(hex, digits[i % 15]);
            handler.push_back(
                std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        std::printf("the key's handler alone (no X server, layout or repaint), median of 3001: "
                    "%.0f us\n",
                    Median(handler));
        XCloseDisplay(display);
        converter->Destroy();
        floor->Destroy();
        return false;
    }
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    return wxEntry(argc, argv) == 255 ? 0 : 1;
}
