///////////////////////////////////////////////////////////////////////////////
// Name:        gatedtextctrl.cpp
// Purpose:     GatedTextCtrl: the GTK signals through which the entry would edit by itself.
///////////////////////////////////////////////////////////////////////////////

#include "gatedtextctrl.h"

#include <wx/weakref.h>

#include <gtk/gtk.h>

#include <algorithm>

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

} // namespace

GatedTextCtrl::OwnEdit::OwnEdit(GatedTextCtrl& ctrl) : m_ctrl(ctrl)
{
    ++m_ctrl.m_ownEdits;
    // What GTK began or refused before refers to a text that is now the program's.
    m_ctrl.m_hasHeldDeletion = false;
    m_ctrl.m_hasKeptSelection = false;
}

GatedTextCtrl::OwnEdit::~OwnEdit()
{
    --m_ctrl.m_ownEdits;
}

GatedTextCtrl::~GatedTextCtrl()
{
    if (m_dispatchEndSource)
        g_source_remove(m_dispatchEndSource);
    if (m_insertionHook)
        g_signal_remove_emission_hook(g_signal_lookup("insert-text", GTK_TYPE_EDITABLE),
                                      m_insertionHook);
    if (GtkWidget* entry = Entry())
        g_signal_handlers_disconnect_by_data(entry, this);
}

bool GatedTextCtrl::Create(wxWindow* parent, wxWindowID id, const wxString& value,
                           const wxPoint& pos, const wxSize& size, long style)
{
    if (!wxTextCtrl::Create(parent, id, value, pos, size, style, wxDefaultValidator, "text"))
        return false;
    GtkWidget* entry = Entry();
    // Connected after the toolkit's own handlers, which turn typed text into character events
    // and clipboard signals into clipboard events: what the control's event handlers take does
    // not come here, the rest does.
    g_signal_connect(entry, "insert-text", G_CALLBACK(OnInsertText), this);
    g_signal_connect(entry, "delete-text", G_CALLBACK(OnDeleteText), this);
    g_signal_connect(entry, "paste-clipboard", G_CALLBACK(OnPasteClipboard), this);
    g_signal_connect(entry, "button-press-event", G_CALLBACK(OnButtonPress), this);
    g_signal_connect(entry, "drag-data-received", G_CALLBACK(OnDragDataReceived), this);
    g_signal_connect(entry, "populate-popup", G_CALLBACK(OnPopulatePopup), this);
    g_signal_connect_after(entry, "grab-focus", G_CALLBACK(OnGrabFocus), this);
    // The toolkit stops an insertion whose character its key handler took, before the handler
    // above ever sees it; the hook sees every insertion start.
    m_insertionHook = g_signal_add_emission_hook(g_signal_lookup("insert-text", GTK_TYPE_EDITABLE),
                                                 0, OnInsertionStarts, this, nullptr);
    // Neither control can take an emoji: no chooser, no menu item for one.
    gtk_entry_set_input_hints(
        GTK_ENTRY(entry), static_cast<GtkInputHints>(gtk_entry_get_input_hints(GTK_ENTRY(entry)) |
                                                     GTK_INPUT_HINT_NO_EMOJI));
    return true;
}

void GatedTextCtrl::DoSetValue(const wxString& value, int flags)
{
    const OwnEdit own(*this);
    wxTextCtrl::DoSetValue(value, flags);
}

void GatedTextCtrl::WriteText(const wxString& text)
{
    const OwnEdit own(*this);
    wxTextCtrl::WriteText(text);
}

void GatedTextCtrl::Remove(long from, long to)
{
    const OwnEdit own(*this);
    wxTextCtrl::Remove(from, to);
}

GtkWidget* GatedTextCtrl::Entry() const
{
    return static_cast<GtkWidget*>(GetHandle());
}

void GatedTextCtrl::KeepSelection()
{
    // GTK's own two ends, so that a selection made leftwards comes back with its caret on the left.
    gint bound = 0, cursor = 0;
    g_object_get(Entry(), "selection-bound", &bound, "cursor-position", &cursor, nullptr);
    if (bound == cursor)
        return;
    m_hasKeptSelection = true;
    m_keptBound = bound;
    m_keptCursor = cursor;
    EndOfDispatchSoon();
}

void GatedTextCtrl::ShowOverwriteCaret(bool overwrite)
{
    gtk_entry_set_overwrite_mode(GTK_ENTRY(Entry()), overwrite);
}

// The text position under a point of the entry, as GTK finds it for a click or a drop.
long GatedTextCtrl::PositionAtX(int widgetX) const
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

void GatedTextCtrl::RangeForPaste(long at, long* from, long* to) const
{
    GetSelection(from, to);
    if (at >= 0 && (at < *from || at > *to))
        *from = *to = at;
}

void GatedTextCtrl::RequestPaste(GtkClipboard* clipboard, long at)
{
    gtk_clipboard_request_text(
        clipboard,
        [](GtkClipboard*, const char* text, void* data)
        {
            PendingPaste* paste = static_cast<PendingPaste*>(data);
            GatedTextCtrl* ctrl = static_cast<GatedTextCtrl*>(paste->ctrl.get());
            if (ctrl && text)
                ctrl->PasteNativeText(paste->at, wxString::FromUTF8(text));
            delete paste;
        },
        new PendingPaste{this, at});
}

void GatedTextCtrl::EndOfDispatchSoon()
{
    // Before any further event and before the repaint, once GTK has finished what it is doing.
    if (!m_dispatchEndSource)
        m_dispatchEndSource = g_idle_add_full(G_PRIORITY_HIGH, OnDispatchEnd, this, nullptr);
}

void GatedTextCtrl::OnInsertText(GtkEditable* editable, const char* text, int length, int* position,
                                 GatedTextCtrl* ctrl)
{
    if (ctrl->m_ownEdits > 0 || !ctrl->DecidesNativeEdits())
        return;
    g_signal_stop_emission_by_name(editable, "insert-text");
    ctrl->TypeNativeText(wxString::FromUTF8(text, length < 0 ? strlen(text) : length));
    // GTK puts the caret here once the insertion is over.
    *position = ctrl->GetInsertionPoint();
}

void GatedTextCtrl::OnDeleteText(GtkEditable* editable, int from, int to, GatedTextCtrl* ctrl)
{
    if (ctrl->m_ownEdits > 0 || !ctrl->DecidesNativeEdits())
        return;
    g_signal_stop_emission_by_name(editable, "delete-text");
    const long last = ctrl->GetLastPosition();
    const long end = to < 0 ? last : std::min<long>(to, last);
    const long start = std::min<long>(std::max(from, 0), end);
    ctrl->m_hasHeldDeletion = true;
    ctrl->m_heldFrom = start;
    ctrl->m_heldTo = end;
    ctrl->EndOfDispatchSoon();
}

int GatedTextCtrl::OnInsertionStarts(GSignalInvocationHint*, unsigned count, const GValue* params,
                                     void* data)
{
    GatedTextCtrl* ctrl = static_cast<GatedTextCtrl*>(data);
    // Whoever decides the insertion decides the deletion GTK made just before it.
    if (count > 0 && g_value_get_object(&params[0]) == G_OBJECT(ctrl->Entry()) &&
        ctrl->m_ownEdits == 0)
        ctrl->m_hasHeldDeletion = false;
    return TRUE;
}

void GatedTextCtrl::OnPasteClipboard(GtkWidget* entry, GatedTextCtrl* ctrl)
{
    if (!ctrl->DecidesNativeEdits())
        return;
    g_signal_stop_emission_by_name(entry, "paste-clipboard");
    ctrl->RequestPaste(gtk_widget_get_clipboard(entry, GDK_SELECTION_CLIPBOARD), -1);
}

int GatedTextCtrl::OnButtonPress(GtkWidget* entry, GdkEventButton* event, GatedTextCtrl* ctrl)
{
    gboolean primaryPaste = TRUE;
    g_object_get(gtk_widget_get_settings(entry), "gtk-enable-primary-paste", &primaryPaste,
                 nullptr);
    if (event->type != GDK_BUTTON_PRESS || event->button != GDK_BUTTON_MIDDLE || !primaryPaste ||
        !ctrl->DecidesNativeEdits())
        return FALSE;
    // The press arrives on the entry's text area; its place in the entry decides the position.
    GtkAllocation allocation;
    gtk_widget_get_allocation(entry, &allocation);
    int originX = 0, originY = 0;
    gdk_window_get_origin(gtk_widget_get_window(entry), &originX, &originY);
    const long at = ctrl->PositionAtX(static_cast<int>(event->x_root) - originX - allocation.x);
    if (!gtk_widget_has_focus(entry))
        gtk_entry_grab_focus_without_selecting(GTK_ENTRY(entry));
    ctrl->RequestPaste(gtk_widget_get_clipboard(entry, GDK_SELECTION_PRIMARY), at);
    return TRUE;
}

void GatedTextCtrl::OnDragDataReceived(GtkWidget* entry, GdkDragContext* context, int x, int,
                                       GtkSelectionData* data, unsigned, unsigned time,
                                       GatedTextCtrl* ctrl)
{
    if (!ctrl->DecidesNativeEdits())
        return;
    g_signal_stop_emission_by_name(entry, "drag-data-received");
    gchar* text = reinterpret_cast<gchar*>(gtk_selection_data_get_text(data));
    bool taken = false;
    if (text)
    {
        taken = ctrl->PasteNativeText(ctrl->PositionAtX(x), wxString::FromUTF8(text));
        g_free(text);
    }
    // Only text that was taken is removed from where a move took it.
    gtk_drag_finish(context, taken,
                    taken && gdk_drag_context_get_selected_action(context) == GDK_ACTION_MOVE,
                    time);
}

void GatedTextCtrl::OnPopulatePopup(GtkWidget*, GtkWidget* menu, GatedTextCtrl* ctrl)
{
    if (!ctrl->DecidesNativeEdits())
        return;
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* node = items; node; node = node->next)
    {
        GtkWidget* item = GTK_WIDGET(node->data);
        if (!GTK_IS_MENU_ITEM(item))
            continue;
        bool offered = true;
        if (HasGtkLabel(item, "Cu_t"))
            offered = ctrl->OffersNativeCommand(NativeCommand::Cut);
        else if (HasGtkLabel(item, "_Paste"))
            offered = ctrl->OffersNativeCommand(NativeCommand::Paste);
        else if (HasGtkLabel(item, "_Delete"))
            offered = ctrl->OffersNativeCommand(NativeCommand::Delete);
        if (!offered)
            gtk_widget_set_sensitive(item, FALSE);
    }
    g_list_free(items);
}

void GatedTextCtrl::OnGrabFocus(GtkWidget*, GatedTextCtrl* ctrl)
{
    ctrl->OnNativeFocusGrab();
}

int GatedTextCtrl::OnDispatchEnd(void* data)
{
    GatedTextCtrl* ctrl = static_cast<GatedTextCtrl*>(data);
    ctrl->m_dispatchEndSource = 0;
    if (ctrl->m_hasHeldDeletion)
    {
        ctrl->m_hasHeldDeletion = false;
        ctrl->DeleteNativeRange(ctrl->m_heldFrom, ctrl->m_heldTo);
    }
    if (ctrl->m_hasKeptSelection)
    {
        ctrl->m_hasKeptSelection = false;
        gint bound = 0, cursor = 0;
        g_object_get(ctrl->Entry(), "selection-bound", &bound, "cursor-position", &cursor, nullptr);
        if (bound != ctrl->m_keptBound || cursor != ctrl->m_keptCursor)
            gtk_editable_select_region(GTK_EDITABLE(ctrl->Entry()), ctrl->m_keptBound,
                                       ctrl->m_keptCursor);
    }
    return G_SOURCE_REMOVE;
}
