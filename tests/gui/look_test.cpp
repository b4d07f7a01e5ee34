// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// How the dialogs look on the desktop they run on: every text fully visible and every field as
// tall as GTK's own entries, the byte labels framed in the theme's colour, the Help box with its
// icon, the About link without a menu of its own. CTest runs these once more at a scale of 2, at
// a 16 pt font and in a dark theme.

#include "about.h"
#include "converterview.h"
#include "guitest.h"
#include "logo.h"

#include <wx/button.h>
#include <wx/dcscreen.h>
#include <wx/hyperlink.h>
#include <wx/statbmp.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

class LookTest : public testing::Test
{
protected:
    void SetUp() override
    {
        dialog = new CRadixmorphDialog(nullptr, wxID_ANY, "Radixmorph");
        dialog->Show();
        ASSERT_TRUE(WaitFor([this] { return dialog->IsActive(); }));
        view = std::make_unique<ConverterView>(dialog);
        ASSERT_TRUE(view->Complete());
    }
    void TearDown() override
    {
        dialog->Destroy();
        DrainEvents();
    }

    CRadixmorphDialog* dialog = nullptr;
    std::unique_ptr<ConverterView> view;
};

// Every text a window shows fits inside its control.
void ExpectTextsFit(wxWindow* window)
{
    // Measured on a plain entry: the margins GTK reports for an aligned one include the shift
    // that the alignment gives the text.
    wxTextCtrl* ruler = new wxTextCtrl(window, wxID_ANY);
    for (wxWindow* child : window->GetChildren())
    {
        if (child == ruler)
            continue;
        if (wxTextCtrl* field = dynamic_cast<wxTextCtrl*>(child))
        {
            const wxSize needed =
                ruler->GetSizeFromTextSize(field->GetTextExtent(field->GetValue()));
            EXPECT_GE(field->GetSize().x, needed.x) << field->GetValue();
        }
        else if (dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxCheckBox*>(child) ||
                 dynamic_cast<wxButton*>(child) || dynamic_cast<wxHyperlinkCtrl*>(child))
        {
            const wxSize text = child->GetTextExtent(child->GetLabel());
            EXPECT_GE(child->GetClientSize().x, text.x) << child->GetLabel();
            EXPECT_GE(child->GetClientSize().y, text.y) << child->GetLabel();
        }
    }
    ruler->Destroy();
}

TEST_F(LookTest, EveryTextFitsItsControl)
{
    view->hex->SetMaskedValue("DDDDDDDD");
    view->dec->SetValue("4294967295");
    ExpectTextsFit(dialog);
    for (wxStaticText* label : view->labels)
    {
        for (const char* bits : {"11111111", "00000000"})
        {
            const wxSize text = label->GetTextExtent(bits);
            EXPECT_GE(label->GetClientSize().x, text.x) << bits;
            EXPECT_GE(label->GetClientSize().y, text.y) << bits;
        }
    }
    CAbout about(dialog, wxID_ANY, "About", wxDefaultPosition, wxDefaultSize, AboutBoxStyle);
    ExpectTextsFit(&about);
}

// The dialog leaves its background to GTK, which draws the theme's: what the toolkit's own
// erasing would have drawn is exactly that, pixel for pixel, once every transition is over.
TEST_F(LookTest, TheBackgroundIsTheThemesWithoutTheToolkitsErasing)
{
    // As built, the dialog repaints without the toolkit's erasing: no erase event is made.
    int erases = 0;
    auto countErase = [&erases](wxEraseEvent& event)
    {
        ++erases;
        event.Skip();
    };
    dialog->Bind(wxEVT_ERASE_BACKGROUND, countErase);
    view->hex->SetMaskedValue("12345678");
    dialog->Refresh();
    ASSERT_TRUE(WaitForQuiet(dialog));
    dialog->Unbind(wxEVT_ERASE_BACKGROUND, countErase);
    EXPECT_EQ(erases, 0);
    GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(dialog->GetHandle()));
    auto frame = [window]
    {
        GdkPixbuf* pixbuf = gdk_pixbuf_get_from_window(window, 0, 0, gdk_window_get_width(window),
                                                       gdk_window_get_height(window));
        std::string pixels(reinterpret_cast<const char*>(gdk_pixbuf_read_pixels(pixbuf)),
                           gdk_pixbuf_get_byte_length(pixbuf));
        g_object_unref(pixbuf);
        return pixels;
    };
    for (const char* value : {"00000000", "DEADBEEF", "FFFFFFFF"})
    {
        SCOPED_TRACE(value);
        dialog->SetBackgroundStyle(wxBG_STYLE_SYSTEM);
        view->hex->SetMaskedValue(value);
        dialog->Refresh();
        ASSERT_TRUE(WaitForQuiet(dialog));
        const std::string drawn = frame();
        dialog->SetBackgroundStyle(wxBG_STYLE_ERASE);
        dialog->Refresh();
        ASSERT_TRUE(WaitForQuiet(dialog));
        EXPECT_TRUE(frame() == drawn) << "the frames differ";
    }
}

TEST_F(LookTest, FieldsAreAsTallAsANativeEntry)
{
    // A plain GTK entry in a window of its own, at the same font and theme.
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget* native = gtk_entry_new();
    gtk_container_add(GTK_CONTAINER(window), native);
    gtk_widget_show(native);
    int minimum = 0, natural = 0;
    gtk_widget_get_preferred_height(native, &minimum, &natural);
    gtk_widget_destroy(window);
    ASSERT_GT(natural, 0);
    EXPECT_GE(view->hex->GetSize().y, natural);
    EXPECT_GE(view->dec->GetSize().y, natural);
}

// The colour of one screen pixel.
wxColour ScreenPixel(const wxPoint& at)
{
    wxScreenDC screen;
    wxColour colour;
    screen.GetPixel(at, &colour);
    return colour;
}

TEST_F(LookTest, ByteLabelsShowAThinBorder)
{
    SettleInput();
    for (wxStaticText* label : view->labels)
    {
        const wxRect rect = label->GetScreenRect();
        // Just outside the label, its edge, and inside it where no digit is.
        const wxPoint outside(rect.GetLeft() - 2, rect.GetTop() + rect.height / 2);
        const wxPoint edge(rect.GetLeft(), rect.GetTop() + rect.height / 2);
        const wxPoint topEdge(rect.GetLeft() + rect.width / 2, rect.GetTop());
        const wxPoint inside(rect.GetLeft() + 2, rect.GetTop() + 2);
        EXPECT_NE(ScreenPixel(edge), ScreenPixel(outside)) << "left edge";
        EXPECT_NE(ScreenPixel(topEdge), ScreenPixel(outside)) << "top edge";
        EXPECT_NE(ScreenPixel(edge), ScreenPixel(inside)) << "an edge of its own, not a fill";
    }
}

// The GTK message box on screen, once there is one.
GtkWidget* ShownMessageBox()
{
    GtkWidget* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* node = windows; node; node = node->next)
    {
        GtkWidget* window = GTK_WIDGET(node->data);
        if (GTK_IS_MESSAGE_DIALOG(window) && gtk_widget_get_mapped(window))
            found = window;
    }
    g_list_free(windows);
    return found;
}

// The widgets of a type inside a container, depth first.
void Collect(GtkWidget* widget, GType type, std::vector<GtkWidget*>& found)
{
    if (G_TYPE_CHECK_INSTANCE_TYPE(widget, type) && gtk_widget_get_visible(widget))
        found.push_back(widget);
    if (GTK_IS_CONTAINER(widget))
    {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* child = children; child; child = child->next)
            Collect(GTK_WIDGET(child->data), type, found);
        g_list_free(children);
    }
}

TEST_F(LookTest, HelpBoxShowsTheInformationIcon)
{
    std::string title, iconName, text;
    std::vector<std::string> buttons;
    // Inside the box's own loop: read it, then answer it.
    dialog->CallAfter(
        [&]
        {
            GtkWidget* box = nullptr;
            ASSERT_TRUE(WaitFor([&box] { return (box = ShownMessageBox()) != nullptr; }));
            title = gtk_window_get_title(GTK_WINDOW(box));
            std::vector<GtkWidget*> found;
            Collect(box, GTK_TYPE_IMAGE, found);
            for (GtkWidget* image : found)
            {
                const char* name = nullptr;
                gtk_image_get_icon_name(GTK_IMAGE(image), &name, nullptr);
                if (name)
                    iconName = name;
            }
            found.clear();
            Collect(gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(box)), GTK_TYPE_LABEL,
                    found);
            for (GtkWidget* label : found)
                text += gtk_label_get_text(GTK_LABEL(label));
            found.clear();
            Collect(box, GTK_TYPE_BUTTON, found);
            for (GtkWidget* button : found)
                buttons.push_back(gtk_button_get_label(GTK_BUTTON(button)));
            gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
        });
    Click(ButtonOf(dialog, ID_HELP));
    EXPECT_EQ(title, "Help");
    EXPECT_EQ(iconName, "dialog-information");
    EXPECT_EQ(text, "The program show the same number\n"
                    "in Hexadecimal, Decimal and Binary\n"
                    "representation. Every change in one\n"
                    "of these three formats will show the\n"
                    "corresponding modified number in the\n"
                    "other two formats.");
    ASSERT_EQ(buttons.size(), 1u);
}

TEST_F(LookTest, TheAboutLinkOpensNoMenuAndStillOpensItsPage)
{
    CAbout* about =
        new CAbout(dialog, wxID_ANY, "About", wxDefaultPosition, wxDefaultSize, AboutBoxStyle);
    std::vector<wxString> opened;
    // Taken here, so that the test opens no browser.
    about->Bind(wxEVT_HYPERLINK,
                [&opened](wxHyperlinkEvent& event) { opened.push_back(event.GetURL()); });
    about->Show();
    ASSERT_TRUE(WaitFor([about] { return about->IsActive(); }));
    wxHyperlinkCtrl* link = nullptr;
    for (wxWindow* child : about->GetChildren())
        link = link ? link : dynamic_cast<wxHyperlinkCtrl*>(child);
    ASSERT_TRUE(link);

    wxUIActionSimulator sim;
    sim.MouseMove(PointIn(link));
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    SettleInput();
    GtkWidget* button = static_cast<GtkWidget*>(link->GetHandle());
    for (GList* menu = gtk_menu_get_for_attach_widget(button); menu; menu = menu->next)
        EXPECT_FALSE(gtk_widget_get_mapped(GTK_WIDGET(menu->data))) << "a menu opened";
    EXPECT_TRUE(opened.empty());

    sim.MouseClick();
    EXPECT_TRUE(WaitFor([&opened] { return !opened.empty(); }));
    EXPECT_EQ(opened, std::vector<wxString>{link->GetURL()});
    about->Destroy();
}

// Whether two pictures have the same size and the same pixels, transparency included.
bool SamePicture(const wxImage& one, const wxImage& other)
{
    if (one.GetSize() != other.GetSize())
        return false;
    for (int y = 0; y < one.GetHeight(); ++y)
    {
        for (int x = 0; x < one.GetWidth(); ++x)
        {
            const bool clear = one.IsTransparent(x, y), otherClear = other.IsTransparent(x, y);
            if (clear != otherClear)
                return false;
            if (!clear && (one.GetRed(x, y) != other.GetRed(x, y) ||
                           one.GetGreen(x, y) != other.GetGreen(x, y) ||
                           one.GetBlue(x, y) != other.GetBlue(x, y)))
                return false;
        }
    }
    return true;
}

TEST_F(LookTest, TheLogoAndIconAreDrawnForTheScreensScale)
{
    // The 32 px picture at a scale of 1, its own 64 px rendering at 2, never one doubled.
    const double scale = dialog->GetContentScaleFactor();
    const wxImage drawn = wxBitmap(scale > 1.5 ? logo64_xpm : logo_xpm).ConvertToImage();
    CAbout about(dialog, wxID_ANY, "About", wxDefaultPosition, wxDefaultSize, AboutBoxStyle);
    wxStaticBitmap* logo = nullptr;
    for (wxWindow* child : about.GetChildren())
        logo = logo ? logo : dynamic_cast<wxStaticBitmap*>(child);
    ASSERT_TRUE(logo);
    EXPECT_TRUE(SamePicture(logo->GetBitmap().ConvertToImage(), drawn)) << "scale " << scale;
    EXPECT_EQ(logo->GetSize(), wxSize(32, 32)) << "the logo takes the same room at any scale";

    // The icon as given to the window (GetIcon looks for one of the logical size only).
    ASSERT_EQ(dialog->GetIcons().GetIconCount(), 1u);
    wxBitmap icon;
    icon.CopyFromIcon(dialog->GetIcons().GetIconByIndex(0));
    EXPECT_TRUE(SamePicture(icon.ConvertToImage(), drawn)) << "scale " << scale;
}

} // namespace
