///////////////////////////////////////////////////////////////////////////////
// Name:        gatedtextctrl.cpp
// Purpose:     GatedTextCtrl: the GTK signals through which the entry would edit by itself.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "radixmorph/gatedtextctrl.h"

#include <wx/weakref.h>

#include "commonends.h"
#include "numericinput.h"

#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

namespace
{

// GTK's own words for its context-menu items, in whatever language GTK speaks.
bool HasGtkLabel(GtkWidget* item, const char* untranslated)
{
    const char* label = gtk_menu_item_get_label(GTK_MENU_ITEM(item));
    return label && g_strcmp0(label, g_dgettext("gtk30", untranslated)) == 0;
}

// A paste waits for the clipboard's owner to answer; the control may be gone by then.
struct PendingPaste
{
    wxWeakRef<wxTextCtrl> ctrl;
    long at; // where the middle button was pressed, or -1 for the caret
};

// The shortcut modifiers of a key's state, as ShortcutModifiers reports them.
int ShortcutModifiersOf(unsigned state)
{
    GdkModifierType modifiers = static_cast<GdkModifierType>(state);
    // X reports Super, Hyper and Meta as the real modifiers they sit on (Mod4, ...).
    gdk_keymap_add_virtual_modifiers(gdk_keymap_get_for_display(gdk_display_get_default()),
                                     &modifiers);
    int shortcut = 0;
    if (modifiers & GDK_CONTROL_MASK)
        shortcut |= wxMOD_CONTROL;
    if (modifiers & GDK_MOD1_MASK)
        shortcut |= wxMOD_ALT;
    if (modifiers & (GDK_SUPER_MASK | GDK_HYPER_MASK | GDK_META_MASK))
        shortcut |= wxMOD_META;
    return shortcut;
}

} // namespace

// The GTK side of the gate: the entry's signal handlers, each of which meets one way GTK would
// edit by itself, and what they keep between signals. It lives here, so that the control's
// header names no GTK type.
class GatedTextCtrl::Native
{
public:
    explicit Native(GatedTextCtrl& owner) : ctrl(owner) {}
    ~Native();

    void Connect();
    GtkWidget* Entry() const;
    // Sets the entry's layout left to right before it is drawn.
    void KeepLeftToRight();
    GdkWindow* InputMethodWindow() const;
    long PositionAtX(int widgetX) const;
    // The text position under a pointer event on the entry.
    long PositionAtPointer(double rootX) const;
    int XOfPosition(long pos) const;
    long MoveByCharacters(long pos, int count) const;
    long MoveByWords(long pos, int count) const;
    // What GTK's delete-from-cursor would delete, of the type and count its binding gives.
    void RangeToDelete(int type, int count, long* from, long* to) const;
    void RequestPaste(GtkClipboard* clipboard, long at);
    void ShowPreedit();
    void EndComposition();

    // GTK's entry accessible tells what happens to the entry from handlers of the entry's own
    // signals that it connects with no data (docs/platform.md, "What a screen reader is told of
    // a write"). While one of these lives, its signals' such handlers are held back.
    class AccessibleHeldBack
    {
    public:
        AccessibleHeldBack(GtkWidget* entry, std::initializer_list<const char*> signals);
        ~AccessibleHeldBack();
        AccessibleHeldBack(const AccessibleHeldBack&) = delete;
        AccessibleHeldBack& operator=(const AccessibleHeldBack&) = delete;
        // Whether there were any: else the entry has no accessible, and nobody listens.
        bool Held() const { return m_held > 0; }

    private:
        GtkWidget* m_entry;
        const std::vector<const char*> m_signals;
        guint m_held = 0;
    };

    // A write during which the accessible's reports of insertions and deletions are held back,
    // and the control tells the change itself.
    class TellingInstead
    {
    public:
        explicit TellingInstead(Native& native);
        // Emits the accessible's signal for the characters [from, to), when there are any and
        // the accessible is there to be told.
        void Tell(const char* signal, long from, long to) const;

    private:
        const AccessibleHeldBack m_heldBack;
        AtkObject* m_accessible = nullptr;
    };

    GatedTextCtrl& ctrl;

    // The members of wxGTK's implementation that the gate relies on (docs/platform.md, "The
    // wxGTK members the gate relies on"), as they were checked: a toolkit that changes one, or
    // a release beyond the one they were checked against, stops the build here.
    static_assert(wxCHECK_VERSION(3, 2, 0) && !wxCHECK_VERSION(3, 3, 0),
                  "the gate's use of wxGTK's implementation members was checked against wx 3.2; "
                  "check each against this version (docs/platform.md) before widening the range");
    static_assert(
        std::is_same<decltype(std::declval<GatedTextCtrl&>().m_imKeyEvent), GdkEventKey*>::value,
        "wxWindowGTK::m_imKeyEvent, the key the input method is looking at, changed");
    static_assert(std::is_same<decltype(std::declval<GatedTextCtrl&>().GTKDoInsertTextFromIM(
                                   std::declval<const char*>())),
                               bool>::value,
                  "wxWindowGTK::GTKDoInsertTextFromIM, which makes a commit a key's character, "
                  "changed");
    static_assert(std::is_same<decltype(std::declval<const GatedTextCtrl&>().GTKEntryOnKeypress(
                                   std::declval<GtkWidget*>())),
                               void>::value,
                  "wxTextEntry::GTKEntryOnKeypress, which merges a key's text events, changed");
    static_assert(std::is_constructible<EventsSuppressor, GatedTextCtrl*>::value,
                  "wxTextEntryBase::EventsSuppressor, which holds back wxEVT_TEXT, changed");

    GtkIMContext* m_inputMethod = nullptr;
    // The preedit's own small window beside the caret.
    GtkWidget* m_preedit = nullptr;
    GtkWidget* m_preeditLabel = nullptr;
    // The key a control holds for the input method, and which GDK key press it came with.
    std::unique_ptr<wxKeyEvent> m_heldKey;
    guint32 m_heldKeyTime = 0;
    guint m_heldKeyCode = 0;
    // Whether the left button was last pressed on the selection, where a drag of it starts.
    bool m_pressedOnSelection = false;
    // Whether the input method has a composition open (its preedit is shown).
    bool m_composing = false;
    // Set while the input method looks at a key, and whether that key is a shortcut.
    bool m_filteringKey = false;
    bool m_keyIsShortcut = false;
    // The entry's layout when last drawn (held, so that a new one is never taken for it), and
    // whether GTK chose right to left when it made it.
    PangoLayout* m_layout = nullptr;
    bool m_layoutMirrored = false;
    // The text's alignment as the caller set it, in a left-to-right layout.
    float m_alignment = 0;
    bool m_aligning = false;

private:
    void ConnectInputMethod();

    static void OnInsertText(GtkEditable* editable, const char* text, int length, int* position,
                             Native* native);
    static void OnDeleteText(GtkEditable* editable, int from, int to, Native* native);
    static void OnDeleteFromCursor(GtkWidget* entry, int type, int count, Native* native);
    static void OnBackspace(GtkWidget* entry, Native* native);
    static void OnCutClipboard(GtkWidget* entry, Native* native);
    static void OnPasteClipboard(GtkWidget* entry, Native* native);
    static int OnButtonPress(GtkWidget* entry, GdkEventButton* event, Native* native);
    static int OnMotionNotify(GtkWidget* entry, GdkEventMotion* event, Native* native);
    static void OnDragDataReceived(GtkWidget* entry, GdkDragContext* context, int x, int y,
                                   GtkSelectionData* data, unsigned info, unsigned time,
                                   Native* native);
    static void OnDragDataDelete(GtkWidget* entry, GdkDragContext* context, Native* native);
    static void OnPopulatePopup(GtkWidget* entry, GtkWidget* menu, Native* native);
    static void OnGrabFocus(GtkWidget* entry, Native* native);
    static int OnFocusIn(GtkWidget* entry, GdkEventFocus* event, Native* native);
    static int OnFocusOut(GtkWidget* entry, GdkEventFocus* event, Native* native);
    static int OnKeyRelease(GtkWidget* entry, GdkEventKey* event, Native* native);
    static int OnDraw(GtkWidget* entry, cairo_t* cr, Native* native);
    static void OnAlignmentChanged(GtkWidget* entry, GParamSpec* property, Native* native);
    static void OnRealize(GtkWidget* entry, Native* native);
    static void OnUnrealize(GtkWidget* entry, Native* native);
    static void OnCommit(GtkIMContext* context, const char* text, Native* native);
    static void SetTextContents(AtkEditableText* text, const char* contents);
    // The entry accessible's own setTextContents, which entries that no gate holds still use.
    static void (*s_entrySetTextContents)(AtkEditableText* text, const char* contents);
    static void OnPreeditChanged(GtkIMContext* context, Native* native);
    static void OnCaretMoved(GtkWidget* entry, GParamSpec* property, Native* native);
    static int OnRetrieveSurrounding(GtkIMContext* context, Native* native);
    static int OnDeleteSurrounding(GtkIMContext* context, int offset, int count, Native* native);
};

// The program's own write into the entry, while it runs: it passes the gate, and its wxEVT_TEXT
// is the toolkit's (SetValue and the rest send one each) or, for ShowText, held back for the one
// it sends when the write is whole.
class GatedTextCtrl::OwnWrite
{
public:
    enum class TextEvent
    {
        AsTheToolkitSends,
        OnceAtTheEnd
    };
    OwnWrite(GatedTextCtrl& ctrl, TextEvent textEvent);
    ~OwnWrite();
    OwnWrite(const OwnWrite&) = delete;
    OwnWrite& operator=(const OwnWrite&) = delete;

private:
    GatedTextCtrl& m_ctrl;
    GdkEventKey* m_keyEvent;
    const EventsSuppressor m_heldBack;
};

GatedTextCtrl::OwnWrite::OwnWrite(GatedTextCtrl& ctrl, TextEvent textEvent)
    : m_ctrl(ctrl), m_keyEvent(ctrl.m_imKeyEvent),
      m_heldBack(&ctrl, textEvent == TextEvent::OnceAtTheEnd)
{
    // The program writing the text ends a composition, which would otherwise be committed into
    // a text it no longer belongs to.
    if (textEvent == TextEvent::AsTheToolkitSends)
        ctrl.m_native->EndComposition();
    ++m_ctrl.m_ownWrites;
    // The toolkit makes character events of whatever is inserted while a key is with the input
    // method; what the control writes itself then is no key's character.
    m_ctrl.m_imKeyEvent = nullptr;
}

GatedTextCtrl::OwnWrite::~OwnWrite()
{
    m_ctrl.m_imKeyEvent = m_keyEvent;
    --m_ctrl.m_ownWrites;
}

GatedTextCtrl::EditScope::EditScope(GatedTextCtrl& ctrl) : m_ctrl(ctrl)
{
    g_object_ref(m_ctrl.m_native->Entry());
    g_object_freeze_notify(G_OBJECT(m_ctrl.m_native->Entry()));
}

GatedTextCtrl::EditScope::~EditScope()
{
    g_object_thaw_notify(G_OBJECT(m_ctrl.m_native->Entry()));
    g_object_unref(m_ctrl.m_native->Entry());
}

GatedTextCtrl::GatedTextCtrl() : m_native(new Native(*this)) {}

GatedTextCtrl::~GatedTextCtrl() = default;

// The key under which an entry holds its gate, for the accessible's replacement to find it.
static const char GateKey[] = "radixmorph-gate";

void (*GatedTextCtrl::Native::s_entrySetTextContents)(AtkEditableText*, const char*) = nullptr;

GatedTextCtrl::Native::~Native()
{
    if (GtkWidget* entry = Entry())
    {
        g_signal_handlers_disconnect_by_data(entry, this);
        g_object_set_data(G_OBJECT(entry), GateKey, nullptr);
    }
    if (m_preedit)
        gtk_widget_destroy(m_preedit);
    if (m_layout)
        g_object_unref(m_layout);
    if (m_inputMethod)
    {
        g_signal_handlers_disconnect_by_data(m_inputMethod, this);
        gtk_im_context_set_client_window(m_inputMethod, nullptr);
        g_object_unref(m_inputMethod);
    }
}

bool GatedTextCtrl::Create(wxWindow* parent, wxWindowID id, const wxString& value,
                           const wxPoint& pos, const wxSize& size, long style)
{
    if (!wxTextCtrl::Create(parent, id, value, pos, size, style, wxDefaultValidator, "text"))
        return false;
    m_native->Connect();
    return true;
}

void GatedTextCtrl::Native::Connect()
{
    GtkWidget* entry = Entry();
    // A screen reader's setTextContents reaches GTK's entry as a deletion of all of the text and
    // an insertion, which the gate would decide apart (docs/platform.md, "A screen reader's
    // replacement comes as two edits"); the entry accessible's implementation is taken over once,
    // so that the one call is decided as one replacement.
    g_object_set_data(G_OBJECT(entry), GateKey, this);
    if (!s_entrySetTextContents)
    {
        gpointer accessibleClass = g_type_class_ref(GTK_TYPE_ENTRY_ACCESSIBLE);
        auto* editableText = static_cast<AtkEditableTextIface*>(
            g_type_interface_peek(accessibleClass, ATK_TYPE_EDITABLE_TEXT));
        if (editableText)
        {
            s_entrySetTextContents = editableText->set_text_contents;
            editableText->set_text_contents = SetTextContents;
        }
        g_type_class_unref(accessibleClass);
    }
    // Connected after the toolkit's own handlers, which turn clipboard signals into clipboard
    // events; each of these stops GTK's own handling and decides the edit at once.
    g_signal_connect(entry, "insert-text", G_CALLBACK(OnInsertText), this);
    g_signal_connect(entry, "delete-text", G_CALLBACK(OnDeleteText), this);
    g_signal_connect(entry, "delete-from-cursor", G_CALLBACK(OnDeleteFromCursor), this);
    g_signal_connect(entry, "backspace", G_CALLBACK(OnBackspace), this);
    g_signal_connect(entry, "cut-clipboard", G_CALLBACK(OnCutClipboard), this);
    g_signal_connect(entry, "paste-clipboard", G_CALLBACK(OnPasteClipboard), this);
    g_signal_connect(entry, "button-press-event", G_CALLBACK(OnButtonPress), this);
    g_signal_connect(entry, "motion-notify-event", G_CALLBACK(OnMotionNotify), this);
    g_signal_connect(entry, "drag-data-received", G_CALLBACK(OnDragDataReceived), this);
    g_signal_connect(entry, "drag-data-delete", G_CALLBACK(OnDragDataDelete), this);
    g_signal_connect(entry, "populate-popup", G_CALLBACK(OnPopulatePopup), this);
    g_signal_connect_after(entry, "grab-focus", G_CALLBACK(OnGrabFocus), this);
    // Neither control can take an emoji: no chooser, no menu item for one.
    gtk_entry_set_input_hints(
        GTK_ENTRY(entry), static_cast<GtkInputHints>(gtk_entry_get_input_hints(GTK_ENTRY(entry)) |
                                                     GTK_INPUT_HINT_NO_EMOJI));
    ConnectInputMethod();
    // A mask's places and a number's digits read left to right in every language
    // (docs/platform.md, "GTK lays a number out right to left").
    gtk_widget_set_direction(entry, GTK_TEXT_DIR_LTR);
    m_alignment = gtk_entry_get_alignment(GTK_ENTRY(entry));
    g_signal_connect(entry, "draw", G_CALLBACK(OnDraw), this);
    g_signal_connect(entry, "notify::xalign", G_CALLBACK(OnAlignmentChanged), this);
}

// GTK lays the entry's text out right to left where it has no letter of its own to say otherwise
// (digits and spaces) and the entry has the focus while the keyboard's layout is a right-to-left
// one, and it places the text by that direction: the byte groups of "12  34  56  78" come out in
// the opposite order, and a right-aligned text at the left. The entry makes a new layout whenever
// its text, its focus or the keyboard changes, and keeps no direction of ours; so before each
// drawing its layout is made left to right, and the alignment GTK mirrors with the direction is
// handed to it mirrored.
void GatedTextCtrl::Native::KeepLeftToRight()
{
    GtkEntry* entry = GTK_ENTRY(Entry());
    PangoLayout* layout = gtk_entry_get_layout(entry);
    PangoContext* context = pango_layout_get_context(layout);
    // GTK sets the direction it chose into the context as it makes a layout, so a new layout's
    // context tells it; an old one's context is the one this left.
    if (layout != m_layout)
    {
        if (m_layout)
            g_object_unref(m_layout);
        m_layout = static_cast<PangoLayout*>(g_object_ref(layout));
        m_layoutMirrored = pango_context_get_base_dir(context) == PANGO_DIRECTION_RTL;
        pango_layout_set_auto_dir(layout, FALSE);
        if (m_layoutMirrored)
        {
            pango_context_set_base_dir(context, PANGO_DIRECTION_LTR);
            pango_layout_context_changed(layout);
        }
    }
    const float alignment = m_layoutMirrored ? 1 - m_alignment : m_alignment;
    if (gtk_entry_get_alignment(entry) != alignment)
    {
        m_aligning = true;
        gtk_entry_set_alignment(entry, alignment);
        m_aligning = false;
    }
}

int GatedTextCtrl::Native::OnDraw(GtkWidget*, cairo_t*, Native* native)
{
    native->KeepLeftToRight();
    return FALSE;
}

void GatedTextCtrl::Native::OnAlignmentChanged(GtkWidget* entry, GParamSpec*, Native* native)
{
    // The caller's own (the toolkit's, for a change of style), which reads left to right.
    if (!native->m_aligning)
        native->m_alignment = gtk_entry_get_alignment(GTK_ENTRY(entry));
}

// GTK's entry replaces the selection by what its input method commits in steps of its own: it
// deletes the selection, inserts the text, and then puts the caret after it, which collapses the
// selection even when the insertion was refused (docs/platform.md, "GTK's entry collapses the
// selection on a refused commit"). So keys go to an input method of the control's own first,
// and what it commits is decided before the entry does anything. The entry keeps its own input
// method for the keys this one does not take, which are no text; the simple one, so that it never
// starts a composition of its own.
void GatedTextCtrl::Native::ConnectInputMethod()
{
    GtkWidget* entry = Entry();
    g_object_set(entry, "im-module", "gtk-im-context-simple", nullptr);
    m_inputMethod = gtk_im_multicontext_new();
    g_object_set(m_inputMethod, "input-hints", gtk_entry_get_input_hints(GTK_ENTRY(entry)),
                 "input-purpose", gtk_entry_get_input_purpose(GTK_ENTRY(entry)), nullptr);
    g_signal_connect(m_inputMethod, "commit", G_CALLBACK(OnCommit), this);
    g_signal_connect(m_inputMethod, "preedit-changed", G_CALLBACK(OnPreeditChanged), this);
    g_signal_connect(m_inputMethod, "retrieve-surrounding", G_CALLBACK(OnRetrieveSurrounding),
                     this);
    g_signal_connect(m_inputMethod, "delete-surrounding", G_CALLBACK(OnDeleteSurrounding), this);
    g_signal_connect(entry, "focus-in-event", G_CALLBACK(OnFocusIn), this);
    g_signal_connect(entry, "focus-out-event", G_CALLBACK(OnFocusOut), this);
    g_signal_connect(entry, "key-release-event", G_CALLBACK(OnKeyRelease), this);
    g_signal_connect(entry, "notify::cursor-position", G_CALLBACK(OnCaretMoved), this);
    g_signal_connect_after(entry, "realize", G_CALLBACK(OnRealize), this);
    g_signal_connect(entry, "unrealize", G_CALLBACK(OnUnrealize), this);
    if (gtk_widget_get_realized(entry))
        OnRealize(entry, this);
}

void GatedTextCtrl::DoSetValue(const wxString& value, int flags)
{
    const OwnWrite own(*this, OwnWrite::TextEvent::AsTheToolkitSends);
    wxTextCtrl::DoSetValue(value, flags);
}

void GatedTextCtrl::WriteText(const wxString& text)
{
    const OwnWrite own(*this, OwnWrite::TextEvent::AsTheToolkitSends);
    wxTextCtrl::WriteText(text);
}

void GatedTextCtrl::Remove(long from, long to)
{
    const OwnWrite own(*this, OwnWrite::TextEvent::AsTheToolkitSends);
    wxTextCtrl::Remove(from, to);
}

int GatedTextCtrl::GTKIMFilterKeypress(GdkEventKey* event) const
{
    GtkWidget* entry = m_native->Entry();
    if (!DecidesNativeEdits() || !gtk_editable_get_editable(GTK_EDITABLE(entry)))
        return wxTextCtrl::GTKIMFilterKeypress(event);
    // As the toolkit's own filtering does, so that it can merge the key's text events.
    GTKEntryOnKeypress(entry);
    m_native->m_filteringKey = true;
    m_native->m_keyIsShortcut = ShortcutModifiersOf(event->state) != 0;
    gboolean taken = gtk_im_context_filter_keypress(m_native->m_inputMethod, event);
    m_native->m_filteringKey = false;
    const std::unique_ptr<wxKeyEvent> held = std::move(m_native->m_heldKey);
    if (!taken && held && m_native->m_heldKeyTime == event->time &&
        m_native->m_heldKeyCode == event->hardware_keycode)
    {
        // The toolkit's hook is const; the key it hands over is the control's to act on.
        taken = const_cast<GatedTextCtrl*>(this)->OnKeyPassedOn(*held);
    }
    return taken;
}

bool GatedTextCtrl::HoldForInputMethod(const wxKeyEvent& event)
{
    if (!DecidesNativeEdits())
        return false;
    GdkEvent* current = gtk_get_current_event();
    const bool fromToolkit =
        current && current->type == GDK_KEY_PRESS && gtk_widget_has_focus(m_native->Entry());
    if (fromToolkit)
    {
        m_native->m_heldKey.reset(new wxKeyEvent(event));
        m_native->m_heldKeyTime = current->key.time;
        m_native->m_heldKeyCode = current->key.hardware_keycode;
    }
    if (current)
        gdk_event_free(current);
    return fromToolkit;
}

GatedTextCtrl::Native::AccessibleHeldBack::AccessibleHeldBack(
    GtkWidget* entry, std::initializer_list<const char*> signals)
    : m_entry(entry), m_signals(signals)
{
    for (const char* signal : m_signals)
    {
        m_held += g_signal_handlers_block_matched(
            m_entry, static_cast<GSignalMatchType>(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_DATA),
            g_signal_lookup(signal, GTK_TYPE_ENTRY), 0, nullptr, nullptr, nullptr);
    }
}

GatedTextCtrl::Native::AccessibleHeldBack::~AccessibleHeldBack()
{
    if (!Held())
        return;
    for (const char* signal : m_signals)
    {
        g_signal_handlers_unblock_matched(
            m_entry, static_cast<GSignalMatchType>(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_DATA),
            g_signal_lookup(signal, GTK_TYPE_ENTRY), 0, nullptr, nullptr, nullptr);
    }
}

GatedTextCtrl::Native::TellingInstead::TellingInstead(Native& native)
    : m_heldBack(native.Entry(), {"insert-text", "delete-text"})
{
    // No accessible is made for this: without one nobody listens.
    if (m_heldBack.Held())
        m_accessible = gtk_widget_get_accessible(native.Entry());
}

void GatedTextCtrl::Native::TellingInstead::Tell(const char* signal, long from, long to) const
{
    if (m_accessible && from < to)
        g_signal_emit_by_name(m_accessible, signal, static_cast<int>(from),
                              static_cast<int>(to - from));
}

GtkWidget* GatedTextCtrl::Native::Entry() const
{
    return static_cast<GtkWidget*>(ctrl.GetHandle());
}

void GatedTextCtrl::ShowText(const wxString& text)
{
    const wxString shown = GetValue();
    if (shown != text)
    {
        // One notification for the whole write, below, whatever GTK reports of its steps.
        const OwnWrite own(*this, OwnWrite::TextEvent::OnceAtTheEnd);
        WriteDifference(shown, text);
    }
    SendTextUpdatedEvent();
}

void GatedTextCtrl::ShowText(const wxString& text, const TextChange& told)
{
    const wxString shown = GetValue();
    if (shown != text)
    {
        const OwnWrite own(*this, OwnWrite::TextEvent::OnceAtTheEnd);
        const Native::TellingInstead telling(*m_native);
        // What goes is told while it can still be read, as GTK's entry tells a deletion.
        telling.Tell("text-changed::delete", told.removedFrom, told.removedTo);
        WriteDifference(shown, text);
        telling.Tell("text-changed::insert", told.insertedFrom, told.insertedTo);
    }
    SendTextUpdatedEvent();
}

void GatedTextCtrl::WriteDifference(const wxString& shown, const wxString& text)
{
    const CommonEnds same = CommonEndsOf(shown, text);
    GtkEditable* editable = GTK_EDITABLE(m_native->Entry());
    if (same.prefix + same.suffix < shown.length())
        gtk_editable_delete_text(editable, static_cast<int>(same.prefix),
                                 static_cast<int>(shown.length() - same.suffix));
    if (same.prefix + same.suffix < text.length())
    {
        const wxString changed =
            text.substr(same.prefix, text.length() - same.suffix - same.prefix);
        const wxScopedCharBuffer bytes = changed.utf8_str();
        int position = static_cast<int>(same.prefix);
        gtk_editable_insert_text(editable, bytes.data(), static_cast<int>(bytes.length()),
                                 &position);
    }
}

void GatedTextCtrl::SetOverwriting(bool overwrite)
{
    if (GtkWidget* entry = m_native->Entry())
        gtk_entry_set_overwrite_mode(GTK_ENTRY(entry), overwrite);
}

bool GatedTextCtrl::IsOverwriting() const
{
    GtkWidget* entry = m_native->Entry();
    return entry && gtk_entry_get_overwrite_mode(GTK_ENTRY(entry));
}

int GatedTextCtrl::ShortcutModifiers(const wxKeyEvent& event)
{
    int shortcut = event.GetModifiers() & (wxMOD_CONTROL | wxMOD_ALT | wxMOD_META);
    // The toolkit's key event does not tell Super or Hyper; the key GTK is handling does.
    GdkModifierType state;
    if (gtk_get_current_event_state(&state))
        shortcut |= ShortcutModifiersOf(state);
    return shortcut;
}

void GatedTextCtrl::SetInputPurposeDigits()
{
    gtk_entry_set_input_purpose(GTK_ENTRY(m_native->Entry()), GTK_INPUT_PURPOSE_DIGITS);
    g_object_set(m_native->m_inputMethod, "input-purpose", GTK_INPUT_PURPOSE_DIGITS, nullptr);
}

// The text position under a point of the entry, as GTK finds it for a click or a drop.
long GatedTextCtrl::Native::PositionAtX(int widgetX) const
{
    GtkEntry* entry = GTK_ENTRY(Entry());
    int layoutX = 0;
    gtk_entry_get_layout_offsets(entry, &layoutX, nullptr);
    PangoLayout* layout = gtk_entry_get_layout(entry);
    int index = 0, trailing = 0;
    pango_layout_line_x_to_index(pango_layout_get_line_readonly(layout, 0),
                                 (widgetX - layoutX) * PANGO_SCALE, &index, &trailing);
    const char* text = gtk_entry_get_text(entry);
    const long byte = std::min<long>(gtk_entry_layout_index_to_text_index(entry, index),
                                     static_cast<long>(strlen(text)));
    return g_utf8_pointer_to_offset(text, text + byte) + trailing;
}

long GatedTextCtrl::Native::PositionAtPointer(double rootX) const
{
    // The event arrives on the entry's text area; its place in the entry decides the position.
    GtkWidget* entry = Entry();
    GtkAllocation allocation;
    gtk_widget_get_allocation(entry, &allocation);
    int originX = 0, originY = 0;
    gdk_window_get_origin(gtk_widget_get_window(entry), &originX, &originY);
    return PositionAtX(static_cast<int>(rootX) - originX - allocation.x);
}

// Where the caret stands at that position, from the entry's left edge.
int GatedTextCtrl::Native::XOfPosition(long pos) const
{
    GtkEntry* entry = GTK_ENTRY(Entry());
    int layoutX = 0;
    gtk_entry_get_layout_offsets(entry, &layoutX, nullptr);
    const char* text = gtk_entry_get_text(entry);
    const int byte = static_cast<int>(g_utf8_offset_to_pointer(text, pos) - text);
    PangoRectangle caret;
    pango_layout_index_to_pos(gtk_entry_get_layout(entry),
                              gtk_entry_text_index_to_layout_index(entry, byte), &caret);
    return layoutX + PANGO_PIXELS(caret.x);
}

// GTK's own steps through the text, from the layout's character attributes: by cursor positions
// (a character with its combining marks is one), and from word to word.
long GatedTextCtrl::Native::MoveByCharacters(long pos, int count) const
{
    int attributeCount = 0;
    const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(
        gtk_entry_get_layout(GTK_ENTRY(Entry())), &attributeCount);
    const long length = ctrl.GetLastPosition();
    for (; count > 0 && pos < length; --count)
    {
        do
            ++pos;
        while (pos < length && !attributes[pos].is_cursor_position);
    }
    for (; count < 0 && pos > 0; ++count)
    {
        do
            --pos;
        while (pos > 0 && !attributes[pos].is_cursor_position);
    }
    return pos;
}

long GatedTextCtrl::Native::MoveByWords(long pos, int count) const
{
    int attributeCount = 0;
    const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(
        gtk_entry_get_layout(GTK_ENTRY(Entry())), &attributeCount);
    const long length = ctrl.GetLastPosition();
    for (; count > 0 && pos < length; --count)
    {
        ++pos;
        while (pos < attributeCount - 1 && !attributes[pos].is_word_end)
            ++pos;
    }
    for (; count < 0 && pos > 0; ++count)
    {
        --pos;
        while (pos > 0 && !attributes[pos].is_word_start)
            --pos;
    }
    return std::min(pos, length);
}

void GatedTextCtrl::Native::RangeToDelete(int type, int count, long* from, long* to) const
{
    const long caret = ctrl.GetInsertionPoint();
    const long length = ctrl.GetLastPosition();
    *from = *to = caret;
    switch (static_cast<GtkDeleteType>(type))
    {
    case GTK_DELETE_CHARS:
        *from = std::min(caret, MoveByCharacters(caret, count));
        *to = std::max(caret, MoveByCharacters(caret, count));
        break;
    case GTK_DELETE_WORDS:
        // From the start of the word the caret is in (or the next one) or to the end of the
        // word it is in (or the one before), then on word by word.
        if (count < 0)
            *to = MoveByWords(MoveByWords(caret, -1), 1);
        else if (count > 0)
            *from = MoveByWords(MoveByWords(caret, 1), -1);
        // fall through
    case GTK_DELETE_WORD_ENDS:
        if (count < 0)
            *from = MoveByWords(*from, count);
        else
            *to = MoveByWords(*to, count);
        break;
    case GTK_DELETE_DISPLAY_LINE_ENDS:
    case GTK_DELETE_PARAGRAPH_ENDS:
        if (count < 0)
            *from = 0;
        else
            *to = length;
        break;
    case GTK_DELETE_DISPLAY_LINES:
    case GTK_DELETE_PARAGRAPHS:
        *from = 0;
        *to = length;
        break;
    case GTK_DELETE_WHITESPACE:
    {
        int attributeCount = 0;
        const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(
            gtk_entry_get_layout(GTK_ENTRY(Entry())), &attributeCount);
        while (*from > 0 && attributes[*from - 1].is_white)
            --*from;
        while (*to < std::min<long>(attributeCount, length) && attributes[*to].is_white)
            ++*to;
        break;
    }
    }
}

void GatedTextCtrl::RangeForPaste(long at, long* from, long* to) const
{
    GetSelection(from, to);
    if (at >= 0 && (at < *from || at > *to))
        *from = *to = at;
}

size_t GatedTextCtrl::Apply(const NativeEdit& edit)
{
    const EditScope scope(*this);
    return ApplyNativeEdit(edit);
}

void GatedTextCtrl::ApplyToSelection(NativeEdit::Route route)
{
    long from, to;
    GetSelection(&from, &to);
    if (from != to)
        Apply(NativeEdit{route, from, to, wxString()});
}

void GatedTextCtrl::Native::RequestPaste(GtkClipboard* clipboard, long at)
{
    gtk_clipboard_request_text(
        clipboard,
        [](GtkClipboard*, const char* text, void* data)
        {
            PendingPaste* paste = static_cast<PendingPaste*>(data);
            GatedTextCtrl* ctrl = static_cast<GatedTextCtrl*>(paste->ctrl.get());
            if (ctrl && text)
            {
                long from, to;
                ctrl->RangeForPaste(paste->at, &from, &to);
                ctrl->Apply(
                    NativeEdit{NativeEdit::Route::Pasted, from, to, wxString::FromUTF8(text)});
            }
            delete paste;
        },
        new PendingPaste{&ctrl, at});
}

// Text GTK would insert at a position by itself, through no route named below (a key theme's
// insert-at-cursor, a screen reader's editing): typed there.
void GatedTextCtrl::Native::OnInsertText(GtkEditable* editable, const char* text, int length,
                                         int* position, Native* native)
{
    if (native->ctrl.m_ownWrites > 0 || !native->ctrl.DecidesNativeEdits())
        return;
    g_signal_stop_emission_by_name(editable, "insert-text");
    native->ctrl.Apply(NativeEdit{NativeEdit::Route::Typed, *position, *position,
                                  wxString::FromUTF8(text, length < 0 ? strlen(text) : length)});
    // GTK puts the caret here once the insertion is over.
    *position = native->ctrl.GetInsertionPoint();
}

// A deletion through no route named below (a screen reader's editing): deleted as a whole.
void GatedTextCtrl::Native::OnDeleteText(GtkEditable* editable, int from, int to, Native* native)
{
    if (native->ctrl.m_ownWrites > 0 || !native->ctrl.DecidesNativeEdits())
        return;
    g_signal_stop_emission_by_name(editable, "delete-text");
    const long last = native->ctrl.GetLastPosition();
    const long end = to < 0 ? last : std::min<long>(to, last);
    const long start = std::min<long>(std::max(from, 0), end);
    if (start < end)
        native->ctrl.Apply(NativeEdit{NativeEdit::Route::Deleted, start, end, wxString()});
}

void GatedTextCtrl::Native::OnDeleteFromCursor(GtkWidget* entry, int type, int count,
                                               Native* native)
{
    if (!native->ctrl.DecidesNativeEdits())
        return;
    g_signal_stop_emission_by_name(entry, "delete-from-cursor");
    gtk_im_context_reset(native->m_inputMethod);
    long from, to;
    native->ctrl.GetSelection(&from, &to);
    // With a selection GTK deletes just that, whatever the binding says.
    if (from == to)
        native->RangeToDelete(type, count, &from, &to);
    if (from == to)
        return;
    const bool backwards = count < 0 && to == native->ctrl.GetInsertionPoint();
    native->ctrl.Apply(NativeEdit{backwards ? NativeEdit::Route::DeletedBackward
                                            : NativeEdit::Route::DeletedForward,
                                  from, to, wxString()});
}

void GatedTextCtrl::Native::OnBackspace(GtkWidget* entry, Native* native)
{
    if (!native->ctrl.DecidesNativeEdits())
        return;
    g_signal_stop_emission_by_name(entry, "backspace");
    gtk_im_context_reset(native->m_inputMethod);
    long from, to;
    native->ctrl.GetSelection(&from, &to);
    if (from == to)
        from = native->MoveByCharacters(to, -1);
    if (from < to)
        native->ctrl.Apply(NativeEdit{NativeEdit::Route::DeletedBackward, from, to, wxString()});
}

// Cut copies the selection, as GTK's would, and then deletes it by the control's rules; where
// the control refuses the deletion, the copy stands.
void GatedTextCtrl::Native::OnCutClipboard(GtkWidget* entry, Native* native)
{
    if (!native->ctrl.DecidesNativeEdits())
        return;
    g_signal_stop_emission_by_name(entry, "cut-clipboard");
    long from, to;
    native->ctrl.GetSelection(&from, &to);
    if (from == to)
        return;
    g_signal_emit_by_name(entry, "copy-clipboard");
    native->ctrl.ApplyToSelection(NativeEdit::Route::Deleted);
}

void GatedTextCtrl::Native::OnPasteClipboard(GtkWidget* entry, Native* native)
{
    if (!native->ctrl.DecidesNativeEdits())
        return;
    g_signal_stop_emission_by_name(entry, "paste-clipboard");
    native->RequestPaste(gtk_widget_get_clipboard(entry, GDK_SELECTION_CLIPBOARD), -1);
}

int GatedTextCtrl::Native::OnButtonPress(GtkWidget* entry, GdkEventButton* event, Native* native)
{
    // A click ends a composition before the caret moves, as GtkEntry ends it: what the input
    // method commits of it lands where the composition was.
    if (event->type == GDK_BUTTON_PRESS)
        native->EndComposition();
    gboolean primaryPaste = TRUE;
    g_object_get(gtk_widget_get_settings(entry), "gtk-enable-primary-paste", &primaryPaste,
                 nullptr);
    if (event->type == GDK_BUTTON_PRESS && event->button == GDK_BUTTON_PRIMARY)
    {
        long from, to;
        native->ctrl.GetSelection(&from, &to);
        const long at = native->PositionAtPointer(event->x_root);
        native->m_pressedOnSelection = from < to && at >= from && at <= to;
    }
    if (event->type != GDK_BUTTON_PRESS || event->button != GDK_BUTTON_MIDDLE || !primaryPaste ||
        !native->ctrl.DecidesNativeEdits())
        return FALSE;
    const long at = native->PositionAtPointer(event->x_root);
    if (!gtk_widget_has_focus(entry))
        gtk_entry_grab_focus_without_selecting(GTK_ENTRY(entry));
    native->RequestPaste(gtk_widget_get_clipboard(entry, GDK_SELECTION_PRIMARY), at);
    return TRUE;
}

// GTK's entry starts a drag of its selection from the motion that passes the drag threshold, and
// offers to move it whenever the entry is editable, by its own flag, read then. The read-only
// masked field keeps its entry editable, so that typing reaches it, and refuses the source side
// of a move: so where the control offers no cut, the motions of a press on the selection go to
// GTK's entry as a non-editable entry's, which offers only a copy (docs/platform.md, "A drag
// offers a move wherever the entry is editable"). The accessible is not told of the flag's
// round trip, which nobody would see.
int GatedTextCtrl::Native::OnMotionNotify(GtkWidget* entry, GdkEventMotion* event, Native* native)
{
    if (!native->m_pressedOnSelection || !(event->state & GDK_BUTTON1_MASK) ||
        !native->ctrl.DecidesNativeEdits() ||
        native->ctrl.OffersNativeCommand(NativeCommand::Cut) ||
        !gtk_editable_get_editable(GTK_EDITABLE(entry)))
        return FALSE;
    g_signal_stop_emission_by_name(entry, "motion-notify-event");
    const AccessibleHeldBack heldBack(entry, {"notify"});
    gtk_editable_set_editable(GTK_EDITABLE(entry), FALSE);
    const gboolean handled = GTK_WIDGET_GET_CLASS(entry)->motion_notify_event(entry, event);
    gtk_editable_set_editable(GTK_EDITABLE(entry), TRUE);
    return handled;
}

void GatedTextCtrl::Native::OnDragDataReceived(GtkWidget* entry, GdkDragContext* context, int x,
                                               int, GtkSelectionData* data, unsigned, unsigned time,
                                               Native* native)
{
    if (!native->ctrl.DecidesNativeEdits())
        return;
    g_signal_stop_emission_by_name(entry, "drag-data-received");
    const bool move = gdk_drag_context_get_selected_action(context) == GDK_ACTION_MOVE;
    // GTK lets a drag within the entry start only from its selection, and never drop into it.
    const bool within = gtk_drag_get_source_widget(context) == entry;
    gchar* dropped = reinterpret_cast<gchar*>(gtk_selection_data_get_text(data));
    if (!dropped)
    {
        gtk_drag_finish(context, FALSE, FALSE, time);
        return;
    }
    const wxString text = wxString::FromUTF8(dropped);
    g_free(dropped);
    const long at = native->PositionAtX(x);
    long from, to;
    size_t taken;
    if (within && move)
    {
        native->ctrl.GetSelection(&from, &to);
        taken = native->ctrl.Apply(NativeEdit{NativeEdit::Route::Moved, from, to, text, at});
    }
    else
    {
        native->ctrl.RangeForPaste(at, &from, &to);
        taken = native->ctrl.Apply(NativeEdit{NativeEdit::Route::Pasted, from, to, text});
    }
    // GTK's finish deletes the whole dragged text from its source, however much was taken: a
    // move from elsewhere is finished as a move only when all of it was (docs/platform.md, "A
    // drop's finish deletes the whole dragged text").
    // A move within the field has deleted its source itself.
    gtk_drag_finish(context, taken > 0, move && !within && taken == text.length(), time);
}

// The source side of a move: the dragged text, which is the selection, goes by the control's
// rules.
void GatedTextCtrl::Native::OnDragDataDelete(GtkWidget* entry, GdkDragContext*, Native* native)
{
    if (!native->ctrl.DecidesNativeEdits())
        return;
    g_signal_stop_emission_by_name(entry, "drag-data-delete");
    native->ctrl.ApplyToSelection(NativeEdit::Route::Deleted);
}

void GatedTextCtrl::Native::OnPopulatePopup(GtkWidget* entry, GtkWidget* menu, Native* native)
{
    if (!native->ctrl.DecidesNativeEdits())
        return;
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* node = items; node; node = node->next)
    {
        GtkWidget* item = GTK_WIDGET(node->data);
        if (!GTK_IS_MENU_ITEM(item))
            continue;
        bool offered = true;
        if (HasGtkLabel(item, "Cu_t"))
        {
            offered = native->ctrl.OffersNativeCommand(NativeCommand::Cut);
        }
        else if (HasGtkLabel(item, "_Paste"))
        {
            offered = native->ctrl.OffersNativeCommand(NativeCommand::Paste);
        }
        else if (HasGtkLabel(item, "_Delete"))
        {
            offered = native->ctrl.OffersNativeCommand(NativeCommand::Delete);
            // GTK's Delete deletes through no signal of the entry's own: the item is the
            // intent, and it deletes by the control's rules instead.
            g_signal_handlers_disconnect_matched(item, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr,
                                                 entry);
            g_signal_connect(item, "activate", G_CALLBACK(+[](GtkMenuItem*, Native* native) {
                                 native->ctrl.ApplyToSelection(NativeEdit::Route::Deleted);
                             }),
                             native);
        }
        if (!offered)
            gtk_widget_set_sensitive(item, FALSE);
    }
    g_list_free(items);
}

void GatedTextCtrl::Native::OnGrabFocus(GtkWidget*, Native* native)
{
    native->ctrl.OnNativeFocusGrab();
}

int GatedTextCtrl::Native::OnFocusIn(GtkWidget*, GdkEventFocus*, Native* native)
{
    gtk_im_context_focus_in(native->m_inputMethod);
    return FALSE;
}

int GatedTextCtrl::Native::OnFocusOut(GtkWidget*, GdkEventFocus*, Native* native)
{
    gtk_im_context_focus_out(native->m_inputMethod);
    gtk_im_context_reset(native->m_inputMethod);
    return FALSE;
}

// The input method's window is the entry's own input-only window over its text, as GTK's entry
// has it: XIM makes its client a native X window, and the drawn window the entry shares with the
// rest of the dialog, made native, is painted by nobody (docs/platform.md, "XIM and a drawn
// window").
GdkWindow* GatedTextCtrl::Native::InputMethodWindow() const
{
    GtkWidget* entry = Entry();
    GdkWindow* parent = gtk_widget_get_window(entry);
    for (GList* child = gdk_window_peek_children(parent); child; child = child->next)
    {
        GdkWindow* window = GDK_WINDOW(child->data);
        gpointer owner = nullptr;
        gdk_window_get_user_data(window, &owner);
        if (owner == entry && gdk_window_is_input_only(window))
            return window;
    }
    return parent;
}

// Some compositions end when a modifier is let go.
int GatedTextCtrl::Native::OnKeyRelease(GtkWidget*, GdkEventKey* event, Native* native)
{
    return native->ctrl.DecidesNativeEdits() &&
           gtk_im_context_filter_keypress(native->m_inputMethod, event);
}

void GatedTextCtrl::Native::OnRealize(GtkWidget*, Native* native)
{
    gtk_im_context_set_client_window(native->m_inputMethod, native->InputMethodWindow());
}

void GatedTextCtrl::Native::OnUnrealize(GtkWidget*, Native* native)
{
    gtk_im_context_set_client_window(native->m_inputMethod, nullptr);
}

void GatedTextCtrl::Native::SetTextContents(AtkEditableText* text, const char* contents)
{
    GtkWidget* entry = gtk_accessible_get_widget(GTK_ACCESSIBLE(text));
    Native* native =
        entry ? static_cast<Native*>(g_object_get_data(G_OBJECT(entry), GateKey)) : nullptr;
    if (!native || !native->ctrl.DecidesNativeEdits())
    {
        if (s_entrySetTextContents)
            s_entrySetTextContents(text, contents);
        return;
    }
    if (!contents || !gtk_editable_get_editable(GTK_EDITABLE(entry)))
        return;
    native->ctrl.Apply(NativeEdit{NativeEdit::Route::Replaced, 0, native->ctrl.GetLastPosition(),
                                  wxString::FromUTF8(contents)});
}

void GatedTextCtrl::Native::OnCommit(GtkIMContext*, const char* committed, Native* native)
{
    if (!native->ctrl.DecidesNativeEdits() || !committed || !*committed)
        return;
    // Full-width and other scripts' digits are typed as the ASCII ones they stand for.
    const wxString meant = CommittedText(wxString::FromUTF8(committed));
    const wxScopedCharBuffer meantBytes = meant.utf8_str();
    const char* text = meantBytes.data();
    if (native->m_filteringKey)
    {
        // Some input methods commit for keys held with Ctrl or Alt; a shortcut is never text.
        if (native->m_keyIsShortcut)
            return;
        // One key's one character comes to the control's character handler, as the toolkit
        // sends it; what the handler passes on is typed here, as the entry would type it.
        if (g_utf8_strlen(text, -1) == 1)
        {
            const EditScope scope(native->ctrl);
            if (native->ctrl.GTKDoInsertTextFromIM(text))
                return;
        }
    }
    long from, to;
    native->ctrl.GetSelection(&from, &to);
    native->ctrl.Apply(NativeEdit{NativeEdit::Route::Typed, from, to, wxString::FromUTF8(text)});
}

// The preedit is shown in a small window of its own beside the caret, never inside the text: in
// a masked field the text is always exactly what the mask shows.
void GatedTextCtrl::Native::OnPreeditChanged(GtkIMContext*, Native* native)
{
    native->ShowPreedit();
}

// The caret can move while a composition stays open (the program sets it); the preedit and the
// input method's windows go with it.
void GatedTextCtrl::Native::OnCaretMoved(GtkWidget*, GParamSpec*, Native* native)
{
    if (native->m_composing)
        native->ShowPreedit();
}

// Only a composition that is open is ended: asking every input method to reset at every write
// of the program would be a round trip to it (IBus) for nothing.
void GatedTextCtrl::Native::EndComposition()
{
    if (m_composing && m_inputMethod)
        gtk_im_context_reset(m_inputMethod);
}

void GatedTextCtrl::Native::ShowPreedit()
{
    gchar* preedit = nullptr;
    gtk_im_context_get_preedit_string(m_inputMethod, &preedit, nullptr, nullptr);
    const bool composing = preedit && *preedit;
    m_composing = composing;
    if (!composing)
    {
        if (m_preedit)
            gtk_widget_hide(m_preedit);
        g_free(preedit);
        return;
    }
    GtkWidget* entry = Entry();
    if (!m_preedit)
    {
        m_preedit = gtk_popover_new(entry);
        gtk_popover_set_modal(GTK_POPOVER(m_preedit), FALSE);
        // Above the caret: input methods put their candidate windows below the rectangle they
        // are given, which would cover a preedit shown there.
        gtk_popover_set_position(GTK_POPOVER(m_preedit), GTK_POS_TOP);
        m_preeditLabel = gtk_label_new(nullptr);
        gtk_container_add(GTK_CONTAINER(m_preedit), m_preeditLabel);
        gtk_widget_show(m_preeditLabel);
    }
    gtk_label_set_text(GTK_LABEL(m_preeditLabel), preedit);
    g_free(preedit);

    // The caret's rectangle, in the entry's coordinates.
    int layoutY = 0;
    gtk_entry_get_layout_offsets(GTK_ENTRY(entry), nullptr, &layoutY);
    PangoRectangle line;
    pango_layout_get_pixel_extents(gtk_entry_get_layout(GTK_ENTRY(entry)), nullptr, &line);
    const GdkRectangle at = {XOfPosition(ctrl.GetInsertionPoint()), layoutY + line.y, 1,
                             std::max(line.height, 1)};
    gtk_popover_set_pointing_to(GTK_POPOVER(m_preedit), &at);
    // The input method is told the same rectangle, in its window, which lies inside the entry.
    GtkAllocation allocation;
    gtk_widget_get_allocation(entry, &allocation);
    int windowX = 0, windowY = 0;
    GdkWindow* window = InputMethodWindow();
    if (window != gtk_widget_get_window(entry))
        gdk_window_get_position(window, &windowX, &windowY);
    GdkRectangle location = {allocation.x + at.x - windowX, allocation.y + at.y - windowY, at.width,
                             at.height};
    gtk_im_context_set_cursor_location(m_inputMethod, &location);
    gtk_widget_show(m_preedit);
}

int GatedTextCtrl::Native::OnRetrieveSurrounding(GtkIMContext* context, Native* native)
{
    const char* text = gtk_entry_get_text(GTK_ENTRY(native->Entry()));
    const long caret = native->ctrl.GetInsertionPoint();
    gtk_im_context_set_surrounding(context, text, -1,
                                   static_cast<int>(g_utf8_offset_to_pointer(text, caret) - text));
    return TRUE;
}

int GatedTextCtrl::Native::OnDeleteSurrounding(GtkIMContext*, int offset, int count, Native* native)
{
    const long last = native->ctrl.GetLastPosition();
    const long from = std::clamp<long>(native->ctrl.GetInsertionPoint() + offset, 0, last);
    const long to = std::clamp<long>(from + count, from, last);
    if (from < to)
        native->ctrl.Apply(NativeEdit{NativeEdit::Route::Deleted, from, to, wxString()});
    return TRUE;
}
