// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// The converter, the Help box, the About box and the refusal box in each language that has a
// catalogue: the texts are the catalogue's, and every character of every text lies inside its
// control, as the accessibility interface reports them.

#include "about.h"
#include "guitest.h"
#include "modal.h"
#include "radixmorphdialog.h"
#include "scopedenvironment.h"
#include "translations.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/log.h>
#include <wx/menuitem.h>
#include <wx/msgdlg.h>
#include <wx/statbox.h>
#include <wx/translation.h>

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <clocale>
#include <map>
#include <string>
#include <vector>

namespace
{

// The program's own start-up loader, run as if the desktop asked for that language (LANGUAGE,
// in a UTF-8 locale), with the program standing in the build tree beside its catalogues; for as
// long as it lives. "en" is the sources' own English.
class Language
{
public:
    explicit Language(const std::string& code)
        : m_language("LANGUAGE", code.c_str()), m_oldLocale(std::setlocale(LC_ALL, nullptr))
    {
        std::setlocale(LC_ALL, "C.UTF-8");
        // CatalogueFolderFor takes share/locale beside the program's folder.
        LoadTranslations(wxString(RADIXMORPH_CATALOGUE_FOLDER) + "/../../app/radixmorph");
    }
    ~Language()
    {
        wxTranslations::Set(nullptr);
        std::setlocale(LC_ALL, m_oldLocale.c_str());
    }
    bool Loaded() const { return wxTranslations::Get()->IsLoaded(CatalogueDomain); }

private:
    const ScopedEnvironment m_language;
    const std::string m_oldLocale;
};

struct TextRect
{
    int x, y, width, height;
};

TextRect ExtentsOf(AtkComponent* component)
{
    TextRect r{};
    atk_component_get_extents(component, &r.x, &r.y, &r.width, &r.height, ATK_XY_WINDOW);
    return r;
}

// Every character of the widget's text, as a screen reader is told where it is, lies inside
// the widget. Returns the text, or reports which character is outside.
std::string CheckTextInside(GtkWidget* widget)
{
    AtkObject* accessible = gtk_widget_get_accessible(widget);
    if (!ATK_IS_TEXT(accessible) || !ATK_IS_COMPONENT(accessible))
        return std::string();
    AtkText* text = ATK_TEXT(accessible);
    gchar* all = atk_text_get_text(text, 0, -1);
    const std::string content = all ? all : "";
    g_free(all);
    const TextRect box = ExtentsOf(ATK_COMPONENT(accessible));
    const int count = atk_text_get_character_count(text);
    for (int i = 0; i < count; ++i)
    {
        gunichar c = atk_text_get_character_at_offset(text, i);
        if (g_unichar_isspace(c))
            continue;
        TextRect r{};
        atk_text_get_character_extents(text, i, &r.x, &r.y, &r.width, &r.height, ATK_XY_WINDOW);
        EXPECT_TRUE(r.x >= box.x && r.y >= box.y && r.x + r.width <= box.x + box.width &&
                    r.y + r.height <= box.y + box.height)
            << "character " << i << " of '" << content << "' at " << r.x << "," << r.y << " "
            << r.width << "x" << r.height << " is outside its control at " << box.x << "," << box.y
            << " " << box.width << "x" << box.height;
    }
    return content;
}

void CollectWidgets(GtkWidget* widget, std::vector<GtkWidget*>& found)
{
    if (!gtk_widget_get_visible(widget))
        return;
    found.push_back(widget);
    if (GTK_IS_CONTAINER(widget))
    {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* child = children; child; child = child->next)
            CollectWidgets(GTK_WIDGET(child->data), found);
        g_list_free(children);
    }
}

// Checks every text of a shown window; returns the texts of its labels, buttons and fields.
std::vector<std::string> CheckWindow(GtkWidget* window)
{
    std::vector<GtkWidget*> widgets;
    CollectWidgets(window, widgets);
    std::vector<std::string> texts;
    for (GtkWidget* widget : widgets)
    {
        // A button's text is its label's; the label is checked inside the button.
        if (GTK_IS_LABEL(widget) || GTK_IS_ENTRY(widget))
        {
            const std::string text = CheckTextInside(widget);
            if (!text.empty())
                texts.push_back(text);
        }
        if (GTK_IS_LABEL(widget))
        {
            // And inside the control that holds it, which is what clips it.
            GtkWidget* holder = gtk_widget_get_parent(widget);
            while (holder && !GTK_IS_BUTTON(holder) && holder != window)
                holder = gtk_widget_get_parent(holder);
            if (holder && GTK_IS_BUTTON(holder))
                CheckTextInside(holder);
        }
    }
    return texts;
}

// The controls of a wx dialog do not overlap one another.
void CheckNoOverlap(wxWindow* dialog)
{
    std::vector<wxWindow*> controls;
    for (wxWindow* child : dialog->GetChildren())
    {
        if (!child->IsKindOf(wxCLASSINFO(wxStaticBox)))
            controls.push_back(child);
    }
    const wxRect client(wxPoint(0, 0), dialog->GetClientSize());
    for (size_t i = 0; i < controls.size(); ++i)
    {
        EXPECT_TRUE(client.Contains(controls[i]->GetRect()))
            << controls[i]->GetLabel() << " is outside the dialog";
        for (size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(controls[i]->GetRect().Intersects(controls[j]->GetRect()))
                << "'" << controls[i]->GetLabel() << "' overlaps '" << controls[j]->GetLabel()
                << "'";
    }
}

bool Contains(const std::vector<std::string>& texts, const wxString& text)
{
    for (const std::string& t : texts)
    {
        if (wxString::FromUTF8(t) == text)
            return true;
    }
    return false;
}

// The GTK message box the toolkit shows for wxMessageBox: checked once it is on screen, then
// answered. Its loop is GTK's own, so the check runs from a GLib timeout inside it.
struct MessageBoxCheck
{
    std::vector<std::string> texts;
    bool seen = false;
    // The box's size at the poll before: a box is checked once it has kept its size from one
    // poll to the next, since a busy machine maps it before its layout has settled.
    int lastWidth = -1;
    int lastHeight = -1;

    static gboolean Poll(gpointer data)
    {
        MessageBoxCheck* check = static_cast<MessageBoxCheck*>(data);
        GList* windows = gtk_window_list_toplevels();
        GtkWidget* box = nullptr;
        for (GList* w = windows; w; w = w->next)
        {
            if (GTK_IS_MESSAGE_DIALOG(w->data) && gtk_widget_get_mapped(GTK_WIDGET(w->data)))
                box = GTK_WIDGET(w->data);
        }
        g_list_free(windows);
        if (!box)
            return G_SOURCE_CONTINUE;
        const int width = gtk_widget_get_allocated_width(box);
        const int height = gtk_widget_get_allocated_height(box);
        const bool settled = width == check->lastWidth && height == check->lastHeight;
        check->lastWidth = width;
        check->lastHeight = height;
        if (!settled)
            return G_SOURCE_CONTINUE;
        check->seen = true;
        check->texts = CheckWindow(box);
        const gchar* title = gtk_window_get_title(GTK_WINDOW(box));
        check->texts.push_back(title ? title : "");
        gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
        return G_SOURCE_REMOVE;
    }
    // Runs `show`, which opens the box; a box that never comes leaves the check unseen.
    void Run(const std::function<void()>& show)
    {
        const guint source = g_timeout_add(50, &MessageBoxCheck::Poll, this);
        show();
        if (!seen)
            g_source_remove(source);
    }
};

class TranslationsTest : public testing::TestWithParam<std::string>
{
};

// The title the toolkit gives its error box in each language, %s the program's name.
const std::map<std::string, const char*> ErrorTitles = {
    {"en", "%s Error"},  {"de", "%s Fehler"}, {"fr", "%s Erreur"}, {"es", "Error de %s"},
    {"he", "שגיאת %s"},  {"ar", "خطأ في %s"}, {"it", "Errore %s"}, {"pt_BR", "Erro do %s"},
    {"ru", "Ошибка %s"}, {"pl", "%s Błąd"},   {"ja", "%s エラー"}, {"zh_CN", "%s 错误"}};

// The English of the sources, and the words that the catalogue must have changed.
const char* const EnglishTexts[] = {
    "Hexadecimal Number:", "Decimal Number:", "Binary Number:", "Exit", "Help", "About"};

TEST_P(TranslationsTest, EveryTextIsTheCataloguesAndFitsItsControl)
{
    const std::string code = GetParam();
    Language language(code);
    const bool english = code == "en";
    ASSERT_TRUE(english || language.Loaded()) << "no catalogue for " << code;

    CRadixmorphDialog* dialog = new CRadixmorphDialog(nullptr, wxID_ANY, "Radixmorph");
    dialog->Show();
    ASSERT_TRUE(WaitFor([dialog] { return dialog->IsShownOnScreen(); }));
    WaitForQuiet(dialog);
    const std::vector<std::string> texts =
        CheckWindow(static_cast<GtkWidget*>(dialog->GetHandle()));
    CheckNoOverlap(dialog);
    for (const char* source : EnglishTexts)
    {
        // The buttons' sources carry their mnemonic.
        const wxString lookup =
            wxString(source).EndsWith(":") ? wxString(source) : "&" + wxString(source);
        const wxString shown = wxStripMenuCodes(wxGetTranslation(lookup));
        EXPECT_TRUE(Contains(texts, shown)) << "'" << shown << "' is not shown";
        EXPECT_EQ(shown == source, english) << source;
    }

    MessageBoxCheck help;
    help.Run([dialog] { Click(ButtonOf(dialog, ID_HELP)); });
    ASSERT_TRUE(help.seen);
    EXPECT_EQ(Contains(help.texts, "Help"), english);
    EXPECT_EQ(Contains(help.texts, "The program show the same number\n"
                                   "in Hexadecimal, Decimal and Binary\n"
                                   "representation. Every change in one\n"
                                   "of these three formats will show the\n"
                                   "corresponding modified number in the\n"
                                   "other two formats."),
              english);
    EXPECT_TRUE(Contains(help.texts, wxGetTranslation("Help")));

    {
        CAbout about(dialog, wxID_ANY, "About", wxDefaultPosition, wxDefaultSize, AboutBoxStyle);
        about.Show();
        ASSERT_TRUE(WaitFor([&about] { return about.IsShownOnScreen(); }));
        WaitForQuiet(&about);
        const std::vector<std::string> aboutTexts =
            CheckWindow(static_cast<GtkWidget*>(about.GetHandle()));
        CheckNoOverlap(&about);
        EXPECT_EQ(Contains(aboutTexts, "Licence: MIT"), english);
        EXPECT_EQ(Contains(aboutTexts, "Kestrovane Home Page"), english);
        EXPECT_TRUE(Contains(aboutTexts, wxGetTranslation("Licence: MIT")));
        EXPECT_TRUE(Contains(aboutTexts, wxGetTranslation("Kestrovane Home Page")));
        about.Hide();
    }

    // The refusal of a second copy, shown as the program's log shows it.
    MessageBoxCheck refusal;
    wxLog* previous = wxLog::SetActiveTarget(new wxLogGui);
    refusal.Run(
        []
        {
            wxLogError("Another program instance is already running, aborting.");
            wxLog::FlushActive();
        });
    delete wxLog::SetActiveTarget(previous);
    ASSERT_TRUE(refusal.seen);
    EXPECT_TRUE(Contains(refusal.texts, "Another program instance is already running, aborting."));
    // Its title is the toolkit's own text, from the toolkit's catalogue.
    EXPECT_TRUE(Contains(refusal.texts,
                         wxString::Format(ErrorTitles.at(code), wxTheApp->GetAppDisplayName())))
        << "the refusal box's title is not " << ErrorTitles.at(code);

    dialog->Destroy();
    DrainEvents();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationsTest,
                         testing::Values("en", "de", "fr", "es", "he", "ar", "it", "pt_BR", "ru",
                                         "pl", "ja", "zh_CN"),
                         [](const testing::TestParamInfo<std::string>& info)
                         { return info.param; });

} // namespace
