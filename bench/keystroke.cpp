// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// One hexadecimal digit typed into the converter as a user types it: a real key sent through the
// X server (XTEST), timed until the window is quiet again, when its last frame is drawn and every
// transition is over (a newly checked box fades its check mark in over 400 ms). Reported in wall
// time to that last frame, in this process's CPU time until then, and in frames, for keys that
// check one box and for keys that change many; the first frame's figures too, labelled as such.
// A click that unchecks a box is timed the same way, to its quiet window.
// Against a floor in the same run, alternating: a dialog with the same kinds of controls (two
// text fields, 32 check boxes, 4 labels, 3 buttons) where the same key lands in a plain field and
// plain wx calls make the same visible change, no masks.
//
//   keystroke_bench                     the keys, then a paste into a long masked field
//   keystroke_bench first converter     the first key of a fresh process, into the converter
//   keystroke_bench first floor         the same into the floor
//
// The key's handler alone is timed as well: its events handed straight to the field, with no X
// server, layout or repaint in it.

#include "radixmorph/maskedtextctrl.h"
#include "numberforms.h"
#include "radixmorphdialog.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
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
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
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

double Since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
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

// The frames a top-level window draws: how many, and when the last one was done, in wall and
// in CPU time.
class Frames
{
public:
    explicit Frames(wxWindow* window)
    {
        GdkFrameClock* clock = gtk_widget_get_frame_clock(GTK_WIDGET(window->GetHandle()));
        g_signal_connect(clock, "after-paint",
                         G_CALLBACK(+[](GdkFrameClock*, Frames* self)
                                    {
                                        ++self->count;
                                        self->lastWall = Clock::now();
                                        self->lastCpu = CpuMilliseconds();
                                    }),
                         this);
    }
    long count = 0;
    Clock::time_point lastWall;
    double lastCpu = 0;
};

// No frame for this long: the window has stopped changing.
constexpr auto QuietTime = std::chrono::milliseconds(600);

// A window that never stops drawing (a caret blinking after all, an animation nobody asked for)
// would hold the bench for ever; it is given up on, said, after this long.
constexpr auto QuietDeadline = std::chrono::seconds(60);

// Runs the loop until the window has drawn no frame for QuietTime.
void WaitForQuiet(const Frames& frames)
{
    long seen = -1;
    const auto start = Clock::now();
    auto since = start;
    while (Clock::now() - since < QuietTime)
    {
        if (Clock::now() - start > QuietDeadline)
        {
            std::fprintf(stderr, "bench: the window was still drawing after %lld s (%ld frames)\n",
                         static_cast<long long>(QuietDeadline.count()), frames.count);
            std::exit(1);
        }
        Dispatch();
        if (frames.count != seen)
        {
            seen = frames.count;
            since = Clock::now();
        }
        g_usleep(1000);
    }
}

struct Sample
{
    double firstWallMs;
    double firstCpuMs;
    double wallMs;
    double cpuMs;
    long frames;
};

// Types the key through the X server, and follows the window's frames until it is quiet again.
Sample TypeAndWaitForQuiet(Display* display, KeyCode key, const Frames& frames)
{
    const long before = frames.count;
    const double cpu = CpuMilliseconds();
    const auto start = Clock::now();
    XTestFakeKeyEvent(display, key, True, 0);
    XTestFakeKeyEvent(display, key, False, 0);
    XFlush(display);
    while (frames.count == before)
    {
        wxEventLoopBase::GetActive()->Dispatch();
        wxTheApp->ProcessPendingEvents();
    }
    Sample sample;
    sample.firstWallMs = std::chrono::duration<double, std::milli>(frames.lastWall - start).count();
    sample.firstCpuMs = frames.lastCpu - cpu;
    WaitForQuiet(frames);
    sample.wallMs = std::chrono::duration<double, std::milli>(frames.lastWall - start).count();
    sample.cpuMs = frames.lastCpu - cpu;
    sample.frames = frames.count - before;
    return sample;
}

// Clicks the middle of the window through the X server, and follows the window's frames until it
// is quiet again.
Sample ClickAndWaitForQuiet(Display* display, wxWindow* target, const Frames& frames)
{
    const wxRect rect = target->GetScreenRect();
    XTestFakeMotionEvent(display, -1, rect.x + rect.width / 4, rect.y + rect.height / 2, 0);
    XSync(display, False);
    Dispatch();
    const long before = frames.count;
    const double cpu = CpuMilliseconds();
    const auto start = Clock::now();
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
    while (frames.count == before)
    {
        wxEventLoopBase::GetActive()->Dispatch();
        wxTheApp->ProcessPendingEvents();
    }
    WaitForQuiet(frames);
    Sample sample;
    sample.firstWallMs = sample.firstCpuMs = 0;
    sample.wallMs = std::chrono::duration<double, std::milli>(frames.lastWall - start).count();
    sample.cpuMs = frames.lastCpu - cpu;
    sample.frames = frames.count - before;
    return sample;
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
        for (wxCheckBox* box : boxes)
            box->Bind(wxEVT_CHECKBOX, &FloorDialog::OnBox, this);
    }

    // A clicked box: the number from the boxes, shown in the fields and the labels.
    void OnBox(wxCommandEvent&)
    {
        uint32_t value = 0;
        for (unsigned bit = 0; bit < 32; ++bit)
            value |= static_cast<uint32_t>(boxes[bit]->GetValue()) << bit;
        hex->ChangeValue(FormatHexNumber(value));
        dec->ChangeValue(FormatDecimalNumber(value));
        for (unsigned byte = 0; byte < 4; ++byte)
            labels[byte]->SetLabel(FormatByteBits(value, byte));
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

// A kind of key: what the field holds before it, and the digits typed in turn.
struct KeyKind
{
    const char* name;
    const char* before; // eight hexadecimal digits, the caret in front of them
    const char* digits;
};

const KeyKind keyKinds[] = {
    // Into an empty field: each makes a number with one bit set.
    {"a key that checks one box", "00000000", "1248"},
    // In front of a number: everything moves one digit on, up to 21 boxes change.
    {"a key that changes many boxes", "12345678", "9abcdef"},
};

KeyCode KeyOf(Display* display, char digit)
{
    const char name[2] = {digit, 0};
    return XKeysymToKeycode(display, XStringToKeysym(name));
}

// The two dialogs side by side, each ready for a key of a kind.
class Dialogs
{
public:
    Dialogs()
        : converter(new CRadixmorphDialog(nullptr, wxID_ANY, "Radixmorph")),
          hex(static_cast<wxMaskedTextCtrl*>(converter->FindWindow(ID_HEX_TEXT))),
          floor(new FloorDialog)
    {
        converter->Show();
        floor->Show();
        converterFrames = std::make_unique<Frames>(converter);
        floorFrames = std::make_unique<Frames>(floor);
    }
    ~Dialogs()
    {
        converter->Destroy();
        floor->Destroy();
    }

    void PrepareConverter(const KeyKind& kind)
    {
        Focus(converter, hex);
        hex->SetMaskedValue(kind.before);
        hex->SetSelection(0, 0);
        WaitForQuiet(*converterFrames);
    }
    void PrepareFloor(const KeyKind& kind)
    {
        Focus(floor, floor->hex);
        floor->hex->SetValue(kind.before);
        floor->hex->SetInsertionPoint(0);
        WaitForQuiet(*floorFrames);
    }

    CRadixmorphDialog* converter;
    wxMaskedTextCtrl* hex;
    FloorDialog* floor;
    std::unique_ptr<Frames> converterFrames;
    std::unique_ptr<Frames> floorFrames;
};

void PrintSample(const char* who, const Sample& s)
{
    std::printf("%s: %.1f ms wall, %.1f ms CPU, %ld frames to the quiet window (first frame %.1f "
                "ms wall, %.1f ms CPU)\n",
                who, s.wallMs, s.cpuMs, s.frames, s.firstWallMs, s.firstCpuMs);
}

// The first key of this process, into one of the two dialogs: what the user waits for right
// after the program starts.
void FirstKey(const std::string& into)
{
    Display* display = XOpenDisplay(nullptr);
    Dialogs dialogs;
    const KeyKind& kind = keyKinds[0];
    const bool converter = into == "converter";
    if (converter)
        dialogs.PrepareConverter(kind);
    else
        dialogs.PrepareFloor(kind);
    const Sample s =
        TypeAndWaitForQuiet(display, KeyOf(display, kind.digits[0]),
                            converter ? *dialogs.converterFrames : *dialogs.floorFrames);
    PrintSample(converter ? "radixmorph" : "floor", s);
    XCloseDisplay(display);
}

void Keys(Display* display)
{
    const int samples = 61;
    Dialogs dialogs;
    // A first key into each, so that neither pays for what the toolkit loads on first use.
    dialogs.PrepareConverter(keyKinds[0]);
    TypeAndWaitForQuiet(display, KeyOf(display, '1'), *dialogs.converterFrames);
    dialogs.PrepareFloor(keyKinds[0]);
    TypeAndWaitForQuiet(display, KeyOf(display, '1'), *dialogs.floorFrames);

    for (const KeyKind& kind : keyKinds)
    {
        std::vector<double> wall[2], cpu[2], frames[2], firstWall[2], firstCpu[2];
        for (int i = 0; i < samples; ++i)
        {
            const KeyCode key = KeyOf(display, kind.digits[i % std::strlen(kind.digits)]);
            for (int which = 0; which < 2; ++which)
            {
                if (which == 0)
                    dialogs.PrepareConverter(kind);
                else
                    dialogs.PrepareFloor(kind);
                const Sample s = TypeAndWaitForQuiet(
                    display, key, which == 0 ? *dialogs.converterFrames : *dialogs.floorFrames);
                wall[which].push_back(s.wallMs);
                cpu[which].push_back(s.cpuMs);
                frames[which].push_back(s.frames);
                firstWall[which].push_back(s.firstWallMs);
                firstCpu[which].push_back(s.firstCpuMs);
            }
        }
        std::printf("%s, median of %d real keys each (XTEST):\n", kind.name, samples);
        std::printf("  to the quiet window: radixmorph %.1f ms wall, %.1f ms CPU, %.0f frames; "
                    "floor %.1f ms wall, %.1f ms CPU, %.0f frames; ratio %.2f wall, %.2f CPU\n",
                    Median(wall[0]), Median(cpu[0]), Median(frames[0]), Median(wall[1]),
                    Median(cpu[1]), Median(frames[1]), Median(wall[0]) / Median(wall[1]),
                    Median(cpu[0]) / Median(cpu[1]));
        std::printf("  to the first frame only: radixmorph %.1f ms wall, %.1f ms CPU; floor %.1f "
                    "ms wall, %.1f ms CPU; ratio %.2f CPU\n",
                    Median(firstWall[0]), Median(firstCpu[0]), Median(firstWall[1]),
                    Median(firstCpu[1]), Median(firstCpu[0]) / Median(firstCpu[1]));
    }

    // A click that unchecks a box: bit 0 of 0x00000001, in each dialog, and back.
    {
        wxWindow* converterBox = dialogs.converter->FindWindow(BitBoxIds[0]);
        std::vector<double> wall[2], cpu[2], frames[2];
        for (int i = 0; i < samples; ++i)
        {
            for (int which = 0; which < 2; ++which)
            {
                if (which == 0)
                {
                    dialogs.PrepareConverter(keyKinds[0]);
                    dialogs.hex->SetMaskedValue("00000001");
                    WaitForQuiet(*dialogs.converterFrames);
                }
                else
                {
                    dialogs.PrepareFloor(keyKinds[0]);
                    dialogs.floor->boxes[0]->SetValue(true);
                    wxCommandEvent checked(wxEVT_CHECKBOX);
                    dialogs.floor->OnBox(checked);
                    WaitForQuiet(*dialogs.floorFrames);
                }
                const Sample s = ClickAndWaitForQuiet(
                    display, which == 0 ? converterBox : dialogs.floor->boxes[0],
                    which == 0 ? *dialogs.converterFrames : *dialogs.floorFrames);
                wall[which].push_back(s.wallMs);
                cpu[which].push_back(s.cpuMs);
                frames[which].push_back(s.frames);
            }
        }
        std::printf("a click that unchecks a box, median of %d real clicks each (XTEST):\n",
                    samples);
        std::printf("  to the quiet window: radixmorph %.1f ms wall, %.1f ms CPU, %.0f frames; "
                    "floor %.1f ms wall, %.1f ms CPU, %.0f frames; ratio %.2f CPU\n",
                    Median(wall[0]), Median(cpu[0]), Median(frames[0]), Median(wall[1]),
                    Median(cpu[1]), Median(frames[1]), Median(cpu[0]) / Median(cpu[1]));
    }

    // The handler alone.
    std::vector<double> handler;
    for (int i = 0; i < 3001; ++i)
    {
        dialogs.hex->SetSelection(0, 0);
        const auto start = Clock::now();
        DeliverKey(dialogs.hex, "123456789abcdef"[i % 15]);
        handler.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::printf("the key's handler alone (no X server, layout or repaint), median of 3001: "
                "%.0f us\n",
                Median(handler));
}

// A paste through the real control and GTK's clipboard, from the paste command until the field
// shows it: n digits into an empty field of n digits.
void Pastes()
{
    std::printf("a paste into an empty masked field as long as the text, through GTK's "
                "clipboard (median of 5):\n");
    double previous = 0;
    for (size_t n : {1000, 10000})
    {
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Paste");
        wxMaskedTextCtrl* field = new wxMaskedTextCtrl(frame, wxID_ANY, wxString('#', n));
        frame->Show();
        wxString digits;
        for (size_t i = 0; i < n; ++i)
            digits += wxUniChar('0' + i % 10);
        std::vector<double> wall, cpu;
        for (int run = 0; run < 5; ++run)
        {
            field->SetMaskedValue("");
            field->SetSelection(0, 0);
            if (wxTheClipboard->Open())
            {
                wxTheClipboard->SetData(new wxTextDataObject(digits));
                wxTheClipboard->Close();
            }
            Dispatch();
            const double startCpu = CpuMilliseconds();
            const auto start = Clock::now();
            field->Paste();
            while (field->GetValue() != digits)
                wxEventLoopBase::GetActive()->Dispatch();
            wall.push_back(Since(start));
            cpu.push_back(CpuMilliseconds() - startCpu);
        }
        std::printf("  %5zu characters: %.1f ms wall, %.1f ms CPU", n, Median(wall), Median(cpu));
        if (previous > 0)
            std::printf(", %.1f times the CPU of 1,000", Median(cpu) / previous);
        std::printf("\n");
        previous = Median(cpu);
        frame->Destroy();
        Dispatch();
    }
    wxTheClipboard->Clear();
}

class BenchApp : public wxApp
{
public:
    bool OnInit() override
    {
        // The loop that a modal dialog would run, made active for the measurement.
        wxEventLoop loop;
        wxEventLoopActivator activate(&loop);
        // A blinking caret draws frames of its own, which no key asked for.
        g_object_set(gtk_settings_get_default(), "gtk-cursor-blink", FALSE, nullptr);
        if (argc == 3 && wxString(argv[1]) == "first")
        {
            FirstKey(argv[2].ToStdString());
            return false;
        }
        Display* display = XOpenDisplay(nullptr);
        Keys(display);
        Pastes();
        XCloseDisplay(display);
        return false;
    }
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    // The figures are the outcome; OnInit returns false, so the toolkit reports a failed start.
    wxEntry(argc, argv);
    return 0;
}
