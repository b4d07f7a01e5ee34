///////////////////////////////////////////////////////////////////////////////
// Name:        messageboxicon.cpp
// Purpose:     MessageBoxIcon: an emission hook on GTK's "show" that adds the icon.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "messageboxicon.h"

#include <gtk/gtk.h>

namespace
{

const char* IconNameOf(GtkMessageType type)
{
    switch (type)
    {
    case GTK_MESSAGE_INFO:
        return "dialog-information";
    case GTK_MESSAGE_WARNING:
        return "dialog-warning";
    case GTK_MESSAGE_QUESTION:
        return "dialog-question";
    case GTK_MESSAGE_ERROR:
        return "dialog-error";
    default:
        return nullptr;
    }
}

gboolean AddIconOnShow(GSignalInvocationHint*, guint count, const GValue* params, gpointer)
{
    GObject* shown = count > 0 ? static_cast<GObject*>(g_value_get_object(&params[0])) : nullptr;
    if (!shown || !GTK_IS_MESSAGE_DIALOG(shown) || g_object_get_data(shown, "radixmorph-icon"))
        return TRUE;
    GtkMessageType type = GTK_MESSAGE_OTHER;
    g_object_get(shown, "message-type", &type, nullptr);
    const char* name = IconNameOf(type);
    if (!name)
        return TRUE;
    // Where GTK's own, deprecated, image of a message dialog goes: first in the box that holds
    // the text, at the top.
    GtkWidget* text = gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(shown));
    GtkWidget* row = gtk_widget_get_parent(text);
    GtkWidget* icon = gtk_image_new_from_icon_name(name, GTK_ICON_SIZE_DIALOG);
    gtk_widget_set_halign(icon, GTK_ALIGN_CENTER);
    gtk_widget_set_valign(icon, GTK_ALIGN_START);
    gtk_container_add(GTK_CONTAINER(row), icon);
    gtk_box_reorder_child(GTK_BOX(row), icon, 0);
    gtk_widget_show(icon);
    g_object_set_data(shown, "radixmorph-icon", icon);
    return TRUE;
}

guint ShowSignal()
{
    return g_signal_lookup("show", GTK_TYPE_WIDGET);
}

} // namespace

MessageBoxIcon::MessageBoxIcon()
    : m_hook(g_signal_add_emission_hook(ShowSignal(), 0, AddIconOnShow, nullptr, nullptr))
{
}

MessageBoxIcon::~MessageBoxIcon()
{
    g_signal_remove_emission_hook(ShowSignal(), m_hook);
}
