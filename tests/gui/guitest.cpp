// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// A gtest main that starts the toolkit, so that every test works with real windows, and the
// helpers the GUI tests share.

#include "guitest.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>

namespace
{

// CTest reports a test that ends with this status as skipped, not failed.
constexpr int SkipStatus = 77;

// More than any real burst of events; only there so that a window asking for idle time
// forever cannot hang a test.
constexpr int MaxDispatchesPerDrain = 100000;

int DispatchPending()
{
    int dispatched = 0;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    wxTheApp->ProcessPendingEvents();
    while (loop && loop->Pending() && dispatched < MaxDispatchesPerDrain)
    {
        loop->Dispatch();
        wxTheApp->ProcessPendingEvents();
        ++dispatched;
    }
    return dispatched;
}

} // namespace

void DrainEvents()
{
    DispatchPending();
}

void SettleInput()
{
    // Each round trip to the server can bring events whose handling asks the server for more
    // (focus changes, selection requests): go on until a round brings nothing.
    for (int round = 0; round < 50; ++round)
    {
        gdk_display_sync(gdk_display_get_default());
        if (DispatchPending() == 0)
            return;
    }
}

bool WaitFor(const std::function<bool()>& condition, int deadlineMs)
{
    wxStopWatch watch;
    while (!condition())
    {
        if (watch.Time() > deadlineMs)
            return false;
        SettleInput();
        if (!condition())
            g_usleep(2000);
    }
    return true;
}

bool WaitForQuiet(wxWindow* window, int deadlineMs)
{
    GdkFrameClock* clock = gtk_widget_get_frame_clock(GTK_WIDGET(window->GetHandle()));
    long frames = 0;
    const gulong counting =
        g_signal_connect(clock, "after-paint",
                         G_CALLBACK(+[](GdkFrameClock*, long* frames) { ++*frames; }), &frames);
    wxStopWatch watch;
    long seen = -1;
    long quietSince = 0;
    bool quiet = false;
    while (!quiet && watch.Time() < deadlineMs)
    {
        SettleInput();
        if (frames != seen)
        {
            seen = frames;
            quietSince = watch.Time();
        }
        quiet = watch.Time() - quietSince >= 500;
        g_usleep(2000);
    }
    g_signal_handler_disconnect(clock, counting);
    return quiet;
}

bool FocusAndWait(wxWindow* window)
{
    wxTopLevelWindow* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(window));
    if (top)
    {
        top->Raise();
        WaitFor([top] { return top->IsActive(); });
    }
    window->SetFocus();
    return WaitFor([window] { return wxWindow::FindFocus() == window; });
}

namespace
{

void PutText(const wxString& text, bool primary)
{
    wxTheClipboard->UsePrimarySelection(primary);
    if (wxTheClipboard->Open())
    {
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }
    wxTheClipboard->UsePrimarySelection(false);
}

} // namespace

void SetClipboardText(const wxString& text)
{
    PutText(text, false);
}

void SetPrimaryText(const wxString& text)
{
    PutText(text, true);
}

// The helper the end-to-end tests bind their keysyms with, so that both do it one way.
ExtraKeysyms::ExtraKeysyms(const std::vector<unsigned long>& keysyms)
{
    wxString command = RADIXMORPH_KEYSYMS " bind";
    for (unsigned long keysym : keysyms)
    {
        // Xlib names a Unicode keysym in memory of its own that nobody frees; the name is the
        // code point's.
        if ((keysym & 0xff000000) == 0x01000000)
            command += wxString::Format(" U%04lX", keysym & 0xffffff);
        else
            command += wxString(" ") + XKeysymToString(keysym);
    }
    wxArrayString output, errors;
    const long status = wxExecute(command, output, errors, wxEXEC_SYNC);
    EXPECT_EQ(status, 0) << "the keysym helper said: " << wxJoin(errors, ' ');
    if (status == 0 && !output.empty())
    {
        wxStringTokenizer codes(output[0], " ");
        while (codes.HasMoreTokens())
            m_codes.push_back(wxAtoi(codes.GetNextToken()));
    }
    SettleInput();
}

ExtraKeysyms::~ExtraKeysyms()
{
    if (m_codes.empty())
        return;
    wxString command = RADIXMORPH_KEYSYMS " unbind";
    for (int code : m_codes)
        command += wxString::Format(" %d", code);
    wxArrayString output, errors;
    wxExecute(command, output, errors, wxEXEC_SYNC);
    SettleInput();
}

wxPoint PointIn(const wxWindow* window, double fraction)
{
    const wxRect rect = window->GetScreenRect();
    return wxPoint(rect.x + int(rect.width * fraction), rect.y + rect.height / 2);
}

wxButton* ButtonOf(const wxWindow* parent, int id)
{
    return ChildOf<wxButton>(parent, id);
}

void Click(wxButton* button)
{
    wxCommandEvent event(wxEVT_COMMAND_BUTTON_CLICKED, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

void Click(wxCheckBox* box)
{
    box->SetValue(!box->GetValue());
    wxCommandEvent event(wxEVT_COMMAND_CHECKBOX_CLICKED, box->GetId());
    event.SetEventObject(box);
    event.SetInt(box->GetValue());
    box->GetEventHandler()->ProcessEvent(event);
}

TextRecorder::TextRecorder(wxWindow* window) : m_window(window)
{
    m_window->Bind(wxEVT_TEXT, &TextRecorder::OnText, this);
}

TextRecorder::~TextRecorder()
{
    m_window->Unbind(wxEVT_TEXT, &TextRecorder::OnText, this);
}

void TextRecorder::OnText(wxCommandEvent& event)
{
    texts.push_back(event.GetString().ToStdString());
    event.Skip();
}

namespace
{

std::string AccessibleText(AtkObject* accessible, int from, int to)
{
    gchar* text = atk_text_get_text(ATK_TEXT(accessible), from, to);
    std::string copy = text ? text : "";
    g_free(text);
    return copy;
}

} // namespace

AccessibleEvents::AccessibleEvents(wxTextCtrl* field)
    : m_field(field), m_accessible(gtk_widget_get_accessible(GTK_WIDGET(field->GetHandle())))
{
    AtkObject* accessible = ATK_OBJECT(m_accessible);
    g_signal_connect(
        accessible, "text-changed::insert",
        G_CALLBACK(+[](AtkObject* accessible, int at, int length, AccessibleEvents* self)
                   {
                       self->events.push_back("insert " + std::to_string(at) + " " +
                                              std::to_string(length) + " '" +
                                              AccessibleText(accessible, at, at + length) + "'");
                   }),
        this);
    // Told before the characters go, so that they can still be read.
    g_signal_connect(
        accessible, "text-changed::delete",
        G_CALLBACK(+[](AtkObject* accessible, int at, int length, AccessibleEvents* self)
                   {
                       self->events.push_back("delete " + std::to_string(at) + " " +
                                              std::to_string(length) + " '" +
                                              AccessibleText(accessible, at, at + length) + "'");
                   }),
        this);
    g_signal_connect(accessible, "text-caret-moved",
                     G_CALLBACK(+[](AtkObject*, int at, AccessibleEvents* self)
                                { self->events.push_back("caret " + std::to_string(at)); }),
                     this);
    g_signal_connect(accessible, "text-selection-changed",
                     G_CALLBACK(+[](AtkObject*, AccessibleEvents* self)
                                { self->events.push_back("selection"); }),
                     this);
}

AccessibleEvents::~AccessibleEvents()
{
    g_signal_handlers_disconnect_by_data(m_accessible, this);
}

namespace
{

GtkWidget* MappedPopupOf(GtkWidget* entry)
{
    for (GList* menu = gtk_menu_get_for_attach_widget(entry); menu; menu = menu->next)
    {
        GtkWidget* widget = GTK_WIDGET(menu->data);
        if (gtk_widget_get_mapped(widget))
            return widget;
    }
    return nullptr;
}

// The screen centre of a widget inside a popup, from its window's origin and its allocation.
wxPoint ScreenCentre(GtkWidget* widget)
{
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    int x = 0, y = 0;
    gdk_window_get_origin(gtk_widget_get_window(widget), &x, &y);
    return wxPoint(x + allocation.x + allocation.width / 2,
                   y + allocation.y + allocation.height / 2);
}

} // namespace

GtkWidget* OpenContextMenu(wxTextCtrl* field, double fraction)
{
    wxUIActionSimulator sim;
    sim.MouseMove(PointIn(field, fraction));
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    return WaitForContextMenu(field);
}

GtkWidget* WaitForContextMenu(wxTextCtrl* field)
{
    GtkWidget* entry = static_cast<GtkWidget*>(field->GetHandle());
    GtkWidget* menu = nullptr;
    WaitFor([&] { return (menu = MappedPopupOf(entry)) != nullptr; });
    return menu;
}

std::vector<ContextMenuItem> ContextMenuItems(GtkWidget* menu)
{
    std::vector<ContextMenuItem> items;
    GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* child = children; child; child = child->next)
    {
        GtkWidget* item = GTK_WIDGET(child->data);
        if (GTK_IS_SEPARATOR_MENU_ITEM(item) || !gtk_widget_get_visible(item))
            continue;
        const char* label = gtk_menu_item_get_label(GTK_MENU_ITEM(item));
        items.push_back({label ? label : "", gtk_widget_is_sensitive(item) != FALSE});
    }
    g_list_free(children);
    return items;
}

bool ChooseContextMenuItem(GtkWidget* menu, const std::string& label)
{
    GtkWidget* chosen = nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* child = children; child; child = child->next)
    {
        GtkWidget* item = GTK_WIDGET(child->data);
        const char* itemLabel =
            GTK_IS_MENU_ITEM(item) ? gtk_menu_item_get_label(GTK_MENU_ITEM(item)) : nullptr;
        if (itemLabel && label == itemLabel)
            chosen = item;
    }
    g_list_free(children);
    if (!chosen)
        return false;
    wxUIActionSimulator sim;
    sim.MouseMove(ScreenCentre(chosen));
    sim.MouseClick();
    return WaitFor([menu] { return !gtk_widget_get_mapped(menu); });
}

ExpectedForms::ExpectedForms(uint32_t value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02X  %02X  %02X  %02X", unsigned(value >> 24),
                  unsigned((value >> 16) & 0xFF), unsigned((value >> 8) & 0xFF),
                  unsigned(value & 0xFF));
    hex = buffer;
    decimal = value == 0 ? std::string() : std::to_string(value);
    for (int byte = 0; byte < 4; ++byte)
    {
        for (int bit = byte * 8 + 7; bit >= byte * 8; --bit)
            byteBits[byte] += (value >> bit) & 1u ? '1' : '0';
    }
}

namespace
{

// The application object that the tests run in; it only has to exist and own an event loop.
class TestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the cases (as CTest does to make one entry of each) needs no display.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    // A failed toolkit assertion fails the test; the toolkit's own answer, a modal dialog,
    // would wait for a click forever.
    wxSetAssertHandler(
        [](const wxString& file, int line, const wxString& function, const wxString& condition,
           const wxString& message)
        {
            ADD_FAILURE_AT(file.utf8_str(), line)
                << "toolkit assertion in " << function << ": " << condition << " " << message;
        });
    // The compositions the suite types are those of GTK's own simple input method, whatever the
    // desktop chose or GTK would choose where IBus or fcitx is installed; a run for another one
    // (the XIM look) names it in RADIXMORPH_IM_MODULE.
    const char* inputMethod = std::getenv("RADIXMORPH_IM_MODULE");
    setenv("GTK_IM_MODULE", inputMethod ? inputMethod : "gtk-im-context-simple", 1);
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv))
    {
        std::fprintf(stderr, "skipped: the GUI tests need an X display; run them with "
                             "scripts/with-display.sh, as scripts/test.sh does\n");
        return SkipStatus;
    }
    wxTheApp->CallOnInit();
    int status;
    {
        // An active loop makes the toolkit deliver events the way it does in the program.
        wxEventLoop loop;
        wxEventLoopActivator activate(&loop);
        status = RUN_ALL_TESTS();
    }
    // The toolkit's clipboard frees only the data of the selection it last used when it goes:
    // give up both, so that what the tests put there is freed too.
    for (bool primary : {true, false})
    {
        wxTheClipboard->UsePrimarySelection(primary);
        wxTheClipboard->Clear();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return status;
}
