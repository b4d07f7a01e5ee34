// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// Everything GTK's entry would change by itself, met with real X input: typed and composed
// characters that do not fit, pastes by every route, drops, the context menus, key-theme
// bindings and the focus coming back. Each field keeps to its own rules, and a refusal changes
// nothing at all: not the text, not the caret, not the selection.

#include "guitest.h"
#include "radixmorph/maskedtextctrl.h"
#include "radixmorph/numerictextctrl.h"

#include <wx/datetime.h>
#include <wx/frame.h>
#include <wx/process.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include <X11/keysym.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

QuietMaskedCtrl* MakeMasked(wxWindow* parent, const char* mask)
{
    return new QuietMaskedCtrl(parent, wxID_ANY, mask, "", wxDefaultPosition, wxSize(240, -1), 0);
}

// The converter's two fields and editable date and time fields, between two plain ones.
class GateFrame : public wxFrame
{
public:
    GateFrame() : wxFrame(nullptr, wxID_ANY, "gate")
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        before = new wxTextCtrl(this, wxID_ANY, "before", wxDefaultPosition, wxSize(240, -1));
        hex = MakeMasked(this, "XX  XX  XX  XX");
        hex->SetPlaceholder('0');
        hex->SetEditable(false);
        dec = new wxNumericTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(240, -1), 0);
        dec->SetMaxLength(10);
        date = MakeMasked(this, "dd/mm/yyyy");
        key = MakeMasked(this, ">>>>-AAAA-<<<<");
        time = MakeMasked(this, "hh:nn:ss");
        dateTime = MakeMasked(this, "dd/mm/yyyy hh:nn");
        after = new wxTextCtrl(this, wxID_ANY, "after");
        for (wxWindow* field :
             std::vector<wxWindow*>{before, hex, dec, date, key, time, dateTime, after})
            sizer->Add(field, 0, wxALL, 5);
        SetSizerAndFit(sizer);
    }
    wxTextCtrl* before;
    QuietMaskedCtrl* hex;
    wxNumericTextCtrl* dec;
    QuietMaskedCtrl* date;
    QuietMaskedCtrl* key;
    QuietMaskedCtrl* time;
    QuietMaskedCtrl* dateTime;
    wxTextCtrl* after;
};

// What a field shows: its text and its selection (from = to for a caret).
struct FieldState
{
    std::string text;
    long from, to;
    bool operator==(const FieldState& other) const
    {
        return text == other.text && from == other.from && to == other.to;
    }
};

std::ostream& operator<<(std::ostream& out, const FieldState& state)
{
    return out << "'" << state.text << "' " << state.from << "-" << state.to;
}

FieldState StateOf(const wxTextCtrl* field)
{
    long from, to;
    field->GetSelection(&from, &to);
    return {field->GetValue().ToStdString(wxConvUTF8), from, to};
}

// Runs xdotool, whose keys go to the focused window through the X server as real key presses
// (non-ASCII ones through a keysym xdotool maps for the moment), and handles what they bring
// while it runs, as the program would.
void Xdotool(const std::vector<std::string>& args)
{
    std::vector<const char*> argv{"xdotool"};
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    argv.push_back(nullptr);
    bool ended = false;
    wxProcess process;
    process.Bind(wxEVT_END_PROCESS, [&ended](wxProcessEvent&) { ended = true; });
    ASSERT_GT(wxExecute(argv.data(), wxEXEC_ASYNC, &process), 0) << "xdotool did not start";
    ASSERT_TRUE(WaitFor([&ended] { return ended; }, 20000)) << "xdotool did not end";
    SettleInput();
}

void Type(const std::string& text)
{
    Xdotool({"type", "--delay", "30", "--", text});
}

void Keys(const std::vector<std::string>& keys)
{
    std::vector<std::string> args{"key", "--delay", "30", "--"};
    args.insert(args.end(), keys.begin(), keys.end());
    Xdotool(args);
}

GtkEntry* EntryOf(wxTextCtrl* field)
{
    return GTK_ENTRY(field->GetHandle());
}

// Where the caret at that position stands, as a fraction of the field's width.
double FractionAt(wxTextCtrl* field, long pos)
{
    GtkEntry* entry = EntryOf(field);
    int layoutX = 0;
    gtk_entry_get_layout_offsets(entry, &layoutX, nullptr);
    const char* text = gtk_entry_get_text(entry);
    PangoRectangle caret;
    pango_layout_index_to_pos(
        gtk_entry_get_layout(entry),
        gtk_entry_text_index_to_layout_index(
            entry, static_cast<int>(g_utf8_offset_to_pointer(text, pos) - text)),
        &caret);
    return double(layoutX + PANGO_PIXELS(caret.x)) / field->GetSize().x;
}

class NativeEditsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        frame = new GateFrame;
        frame->dec->Bind(wxEVT_TEXT_MAXLEN, [this](wxCommandEvent&) { ++tooLong; });
        frame->Show();
        ASSERT_TRUE(WaitFor([this] { return frame->IsActive(); }));
    }
    void TearDown() override
    {
        frame->Destroy();
        DrainEvents();
    }

    // Puts the field into the state given, with the keyboard focus.
    void Start(wxTextCtrl* field, const std::string& value, long from, long to)
    {
        ASSERT_TRUE(FocusAndWait(field));
        if (auto* masked = dynamic_cast<QuietMaskedCtrl*>(field))
        {
            masked->SetMaskedValue(value);
            masked->bells = 0;
        }
        else
        {
            field->ChangeValue(value);
        }
        field->SetSelection(from, to);
        SettleInput();
    }

    int BellsOf(wxTextCtrl* field) const
    {
        auto* masked = dynamic_cast<QuietMaskedCtrl*>(field);
        return masked ? masked->bells : 0;
    }

    GateFrame* frame = nullptr;
    // Pastes the decimal field refused as too long.
    int tooLong = 0;
};

enum class Field
{
    Hex,
    Decimal,
    Date,
    LicenceKey
};

wxTextCtrl* FieldOf(GateFrame* frame, Field field)
{
    switch (field)
    {
    case Field::Hex:
        return frame->hex;
    case Field::Decimal:
        return frame->dec;
    case Field::Date:
        return frame->date;
    case Field::LicenceKey:
        return frame->key;
    }
    return nullptr;
}

struct TypingCase
{
    std::string name;
    Field field;
    std::string value;
    long from, to;
    std::vector<std::vector<std::string>> input; // a text to type, or {"key", names...}
    FieldState after;
    int bells;
};

void Send(const std::vector<std::string>& input)
{
    if (!input.empty() && input[0] == "key")
        Keys(std::vector<std::string>(input.begin() + 1, input.end()));
    else
        Type(input.at(0));
}

// The table both harnesses run: tests/cases/typed-input.txt says how a row reads.
std::vector<std::string> SplitAt(const std::string& line, const std::string& separator)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = line.find(separator, from)) != std::string::npos;
         from = at + separator.size())
        parts.push_back(line.substr(from, at - from));
    parts.push_back(line.substr(from));
    return parts;
}

std::vector<TypingCase> ReadTypedInputTable()
{
    std::vector<TypingCase> rows;
    std::ifstream table(RADIXMORPH_TEST_CASES "/typed-input.txt");
    EXPECT_TRUE(table.good()) << "no table at " RADIXMORPH_TEST_CASES;
    const std::map<std::string, Field> fields = {{"hex", Field::Hex},
                                                 {"decimal", Field::Decimal},
                                                 {"date", Field::Date},
                                                 {"key", Field::LicenceKey}};
    for (std::string line; std::getline(table, line);)
    {
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> column = SplitAt(line, " | ");
        if (column.size() != 10 || !fields.count(column[1]))
        {
            ADD_FAILURE() << "a row that does not read: " << line;
            continue;
        }
        TypingCase row{column[0],
                       fields.at(column[1]),
                       column[2],
                       std::stol(column[3]),
                       std::stol(column[4]),
                       {},
                       {column[6], std::stol(column[7]), std::stol(column[8])},
                       std::stoi(column[9])};
        for (const std::string& step : SplitAt(column[5], " ; "))
        {
            if (step.rfind("type ", 0) == 0)
                row.input.push_back({step.substr(5)});
            else if (step.rfind("key ", 0) == 0)
            {
                std::vector<std::string> keys{"key"};
                for (const std::string& key : SplitAt(step.substr(4), " "))
                    keys.push_back(key);
                row.input.push_back(keys);
            }
            else
                ADD_FAILURE() << "a step that is neither typed nor a key: " << step;
        }
        rows.push_back(row);
    }
    return rows;
}

// Every keysym the rows type that the keyboard map may lack, bound before the first row: bound
// on the fly, a keysym's first key can reach GTK before the new map does, and be lost.
std::vector<unsigned long> KeysymsOf(const std::vector<TypingCase>& rows)
{
    std::vector<unsigned long> keysyms;
    const auto add = [&keysyms](unsigned long keysym)
    {
        if (keysym != GDK_KEY_VoidSymbol &&
            std::find(keysyms.begin(), keysyms.end(), keysym) == keysyms.end())
            keysyms.push_back(keysym);
    };
    for (const TypingCase& c : rows)
    {
        for (const auto& input : c.input)
        {
            if (!input.empty() && input[0] == "key")
            {
                for (size_t i = 1; i < input.size(); ++i)
                {
                    const std::string name = input[i].substr(input[i].rfind('+') + 1);
                    if (name.rfind("dead_", 0) == 0)
                        add(gdk_keyval_from_name(name.c_str()));
                }
                continue;
            }
            for (wxUniChar ch : wxString::FromUTF8(input.at(0)))
            {
                if (ch.GetValue() >= 0x80)
                    add(ch.GetValue() < 0x100 ? ch.GetValue() : 0x1000000 + ch.GetValue());
            }
        }
    }
    return keysyms;
}

TEST_F(NativeEditsTest, TypedAndComposedCharactersKeepToTheRulesOfTheField)
{
    const std::vector<TypingCase> rows = ReadTypedInputTable();
    const ExtraKeysyms keysyms(KeysymsOf(rows));
    EXPECT_FALSE(rows.empty());
    for (const TypingCase& c : rows)
    {
        SCOPED_TRACE(c.name);
        wxTextCtrl* field = FieldOf(frame, c.field);
        Start(field, c.value, c.from, c.to);
        for (const auto& input : c.input)
            Send(input);
        EXPECT_EQ(StateOf(field), c.after);
        EXPECT_EQ(BellsOf(field), c.bells);
        if (auto* masked = dynamic_cast<wxMaskedTextCtrl*>(field))
        {
            EXPECT_EQ(masked->GetValue(), masked->GetDisplayText()) << "elements and text differ";
        }
    }
}

TEST_F(NativeEditsTest, PastesByEveryRouteKeepToTheRulesOfTheField)
{
    // The read-only hexadecimal field refuses them all, with the bell, and stays as it was.
    // (Shift+Insert is no paste there: Insert switches between inserting and overwriting.)
    struct Route
    {
        const char* name;
        std::function<void(wxTextCtrl*)> paste;
    } routes[] = {
        {"Ctrl+V", [](wxTextCtrl*) { Keys({"ctrl+v"}); }},
        {"the program's Paste", [](wxTextCtrl* field) { field->Paste(); }},
        {"middle button",
         [](wxTextCtrl* field)
         {
             wxUIActionSimulator sim;
             sim.MouseMove(PointIn(field, 0.8));
             sim.MouseClick(wxMOUSE_BTN_MIDDLE);
         }},
    };
    for (const Route& route : routes)
    {
        SCOPED_TRACE(route.name);
        // Before the selection is made: GTK gives up a selection when another program takes the
        // primary one (and offers its own selection for a middle-button paste instead).
        SetClipboardText("FFFFFFFF");
        SetPrimaryText("FFFFFFFF");
        Start(frame->hex, "12345678", 4, 6);
        route.paste(frame->hex);
        EXPECT_TRUE(WaitFor([this] { return frame->hex->bells == 1; }));
        EXPECT_EQ(StateOf(frame->hex), (FieldState{"12  34  56  78", 4, 6}));
    }

    // An editable masked field takes pasted text as if it were typed from the caret: the
    // separators and the letter are refused (one bell), the digits go in.
    SetClipboardText("25/12/x2023");
    Start(frame->date, "", 0, 0);
    Keys({"ctrl+v"});
    EXPECT_TRUE(WaitFor([this] { return frame->date->bells == 1; }));
    EXPECT_EQ(StateOf(frame->date), (FieldState{"25/12/2023", 10, 10}));
    EXPECT_EQ(frame->date->GetPlainValue(), "25122023");

    // The decimal field takes pasted text unchanged over the selection; of what would not fit
    // into ten characters it takes the first ones, as GtkEntry does, and tells the owner.
    struct DecimalCase
    {
        const char* clipboard;
        FieldState after;
        int toldTooLong;
    } decimals[] = {
        {"12abc", {"12abc90", 5, 5}, 0},
        {"99999999", {"9999999990", 8, 8}, 0},
        {"12345678901", {"1234567890", 8, 8}, 1},
        {"98765432109", {"9876543290", 8, 8}, 1},
    };
    for (const DecimalCase& c : decimals)
    {
        SCOPED_TRACE(c.clipboard);
        SetClipboardText(c.clipboard);
        Start(frame->dec, "1234567890", 0, 8);
        const int tooLongBefore = tooLong;
        GtkWidget* menu = OpenContextMenu(frame->dec);
        ASSERT_TRUE(menu);
        ASSERT_TRUE(ChooseContextMenuItem(menu, "_Paste"));
        EXPECT_TRUE(WaitFor([&] { return StateOf(frame->dec) == c.after; })) << StateOf(frame->dec);
        EXPECT_EQ(tooLong - tooLongBefore, c.toldTooLong);
    }

    // The middle button pastes where it is pressed.
    Start(frame->dec, "", 0, 0);
    SetPrimaryText("42");
    wxUIActionSimulator sim;
    sim.MouseMove(PointIn(frame->dec, 0.5));
    sim.MouseClick(wxMOUSE_BTN_MIDDLE);
    EXPECT_TRUE(WaitFor([this] { return frame->dec->GetValue() == "42"; }));
}

// What a drag in progress has reached: whether it began, where the target last saw the
// pointer, and whether it is over.
struct DragProgress
{
    GdkDragContext* context = nullptr;
    int targetX = -1;
    int targetY = -1;
    bool ended = false;
};

// A plain drag copies; with Shift held once it has begun, it moves.
enum class DragAction
{
    Copy,
    Move
};

// What a drop leaves at its two ends. Every drop is checked at both: the field the text came
// from is where a move that the target took only partly would lose it.
struct DropEnds
{
    wxString target;
    wxString source;
};

// Drags the selected text of `source` onto the point of `target` with the left button, as a
// user does, and waits for the texts both ends must show afterwards (the same field's text when
// source and target are one); returns the actions the source offered. A move it does not offer
// is a copy. GTK drops only what the target has answered for: a release before the
// target has seen the pointer at the drop point, and before the source has its answer, cancels the
// drag or drops it at an earlier point, so the release waits for both. A refused drop then flies
// back to its source; the drag is over only once it has landed there.
GdkDragAction Drag(wxTextCtrl* source, wxTextCtrl* target, const DropEnds& expected,
                   double fraction = 0.5, DragAction action = DragAction::Copy,
                   double startFraction = 0.1)
{
    DragProgress progress;
    GtkWidget* sourceWidget = static_cast<GtkWidget*>(source->GetHandle());
    GtkWidget* targetWidget = static_cast<GtkWidget*>(target->GetHandle());
    const gulong begun =
        g_signal_connect(sourceWidget, "drag-begin",
                         G_CALLBACK(+[](GtkWidget*, GdkDragContext* context, DragProgress* progress)
                                    { progress->context = context; }),
                         &progress);
    const gulong ended =
        g_signal_connect(sourceWidget, "drag-end",
                         G_CALLBACK(+[](GtkWidget*, GdkDragContext*, DragProgress* progress)
                                    { progress->ended = true; }),
                         &progress);
    const gulong moved = g_signal_connect(
        targetWidget, "drag-motion",
        G_CALLBACK(+[](GtkWidget*, GdkDragContext*, int x, int y, unsigned, DragProgress* progress)
                   {
                       progress->targetX = x;
                       progress->targetY = y;
                       return FALSE;
                   }),
        &progress);

    wxUIActionSimulator sim;
    const wxPoint from = PointIn(source, startFraction);
    const wxPoint to = PointIn(target, fraction);
    sim.MouseMove(from);
    SettleInput();
    sim.MouseDown();
    SettleInput();
    const int steps = 12;
    for (int step = 1; step <= steps; ++step)
    {
        sim.MouseMove(from + (to - from) * step / steps);
        SettleInput();
    }
    long selectedFrom = 0, selectedTo = 0;
    source->GetSelection(&selectedFrom, &selectedTo);
    EXPECT_TRUE(WaitFor([&] { return progress.context != nullptr; }))
        << "the drag did not begin; the pressed field had " << selectedFrom << "-" << selectedTo
        << " selected and the focus " << (source->HasFocus() ? "in it" : "elsewhere");
    // GDK sets the offered actions with the drag's first motion.
    EXPECT_TRUE(WaitFor(
        [&] { return progress.context && gdk_drag_context_get_actions(progress.context); }));
    const GdkDragAction offered =
        progress.context ? gdk_drag_context_get_actions(progress.context) : GdkDragAction(0);
    // Shift pressed on the text would extend the selection instead of dragging it. Within one
    // field GTK moves by default, and copies with Ctrl held.
    const GdkDragAction wanted = action == DragAction::Move && (offered & GDK_ACTION_MOVE)
                                     ? GDK_ACTION_MOVE
                                     : GDK_ACTION_COPY;
    const int modifier = wanted == GDK_ACTION_MOVE ? WXK_SHIFT : WXK_CONTROL;
    const bool held = wanted == GDK_ACTION_MOVE || source == target;
    if (held)
    {
        sim.KeyDown(modifier);
        sim.MouseMove(to + wxPoint(1, 0));
        SettleInput();
        sim.MouseMove(to);
        SettleInput();
    }
    // The entry's drag-motion places the point within its allocation, as wx's screen
    // position does.
    const wxPoint inTarget = to - target->GetScreenPosition();
    EXPECT_TRUE(WaitFor(
        [&]
        {
            return progress.targetX == inTarget.x && progress.targetY == inTarget.y &&
                   progress.context &&
                   gdk_drag_context_get_selected_action(progress.context) == wanted;
        }))
        << "the target did not answer for the drop point " << inTarget.x << "," << inTarget.y
        << ": its last drag motion was at " << progress.targetX << "," << progress.targetY;
    sim.MouseUp();
    if (held)
        sim.KeyUp(modifier);
    SettleInput();
    EXPECT_TRUE(WaitFor([&] { return progress.ended; })) << "the drag did not end";
    g_signal_handler_disconnect(sourceWidget, begun);
    g_signal_handler_disconnect(sourceWidget, ended);
    g_signal_handler_disconnect(targetWidget, moved);
    // A move's source loses its text in a reply of its own, after the drop.
    EXPECT_TRUE(WaitFor(
        [&]
        { return target->GetValue() == expected.target && source->GetValue() == expected.source; }))
        << "the target shows '" << target->GetValue() << "', the source '" << source->GetValue()
        << "'";
    SettleInput();
    EXPECT_EQ(target->GetValue(), expected.target) << "what the target took";
    EXPECT_EQ(source->GetValue(), expected.source) << "what the source kept";
    return offered;
}

TEST_F(NativeEditsTest, DropsOnTheReadOnlyFieldAreRefused)
{
    // Refused, and the text stays where it was dragged from.
    frame->before->ChangeValue("ABC5");
    Start(frame->hex, "12345678", 0, 0);
    ASSERT_TRUE(FocusAndWait(frame->before));
    frame->before->SetSelection(0, 4);
    Drag(frame->before, frame->hex, {"12  34  56  78", "ABC5"});
    EXPECT_TRUE(WaitFor([this] { return frame->hex->bells == 1; }));
}

TEST_F(NativeEditsTest, DropsOnAnEditableFieldAreTypedWhereTheyLand)
{
    frame->before->ChangeValue("ABC5");
    Start(frame->date, "", 0, 0);
    ASSERT_TRUE(FocusAndWait(frame->before));
    frame->before->SetSelection(0, 4);
    Drag(frame->before, frame->date, {"5_/__/____", "ABC5"}, 0.02);
    EXPECT_TRUE(WaitFor([this] { return frame->date->bells == 1; }));
    EXPECT_EQ(frame->date->GetPlainValue(), "5_______");
}

// The read-only field offers only to copy what is dragged out of it, as a non-editable entry
// does, and a drag within it is refused: the field keeps its text. Within an editable masked field
// the dragged characters go and come back where they were dropped, through the mask; a copy is
// typed where it lands.
TEST_F(NativeEditsTest, DragsWithinAFieldGoThroughItsRules)
{
    for (DragAction action : {DragAction::Move, DragAction::Copy})
    {
        SCOPED_TRACE(action == DragAction::Move ? "move" : "copy");
        Start(frame->hex, "12345678", 0, 2);
        EXPECT_EQ(Drag(frame->hex, frame->hex, {"12  34  56  78", "12  34  56  78"},
                       FractionAt(frame->hex, 13), action, FractionAt(frame->hex, 1)),
                  GDK_ACTION_COPY);
        EXPECT_EQ(frame->hex->GetPlainValue(), "12345678");
    }
    // Out of it, a drag that would move copies; a screen reader hears nothing of how.
    frame->before->ChangeValue("ABC");
    Start(frame->hex, "12345678", 0, 2);
    int stateChanges = 0;
    AtkObject* accessible = gtk_widget_get_accessible(GTK_WIDGET(frame->hex->GetHandle()));
    const gulong told = g_signal_connect(
        accessible, "state-change::editable",
        G_CALLBACK(+[](AtkObject*, const char*, gboolean, int* count) { ++*count; }),
        &stateChanges);
    EXPECT_EQ(Drag(frame->hex, frame->before, {"ABC12", "12  34  56  78"}, 0.95, DragAction::Move,
                   FractionAt(frame->hex, 1)),
              GDK_ACTION_COPY);
    g_signal_handler_disconnect(accessible, told);
    EXPECT_EQ(stateChanges, 0);
    // "25" dropped before the year: moved, the month moves left into the day and "25" lands
    // before the year's digits, which stay where they were; copied, it pushes the year on, and
    // what no longer fits falls off the end.
    Start(frame->date, "25122023", 0, 2);
    EXPECT_EQ(Drag(frame->date, frame->date, {"12/25/2023", "12/25/2023"},
                   FractionAt(frame->date, 6), DragAction::Move, FractionAt(frame->date, 1)),
              GDK_ACTION_COPY | GDK_ACTION_MOVE);
    Start(frame->date, "25122023", 0, 2);
    Drag(frame->date, frame->date, {"25/12/2520", "25/12/2520"}, FractionAt(frame->date, 6),
         DragAction::Copy, FractionAt(frame->date, 1));
}

TEST_F(NativeEditsTest, ContextMenusOfferOnlyWhatWorks)
{
    using Items = std::vector<std::pair<std::string, bool>>;
    auto itemsOf = [](wxTextCtrl* field)
    {
        Items items;
        GtkWidget* menu = OpenContextMenu(field);
        EXPECT_TRUE(menu);
        if (!menu)
            return items;
        for (const ContextMenuItem& item : ContextMenuItems(menu))
            items.emplace_back(item.label, item.sensitive);
        gtk_menu_shell_deactivate(GTK_MENU_SHELL(menu));
        SettleInput();
        return items;
    };
    SetClipboardText("1234");

    Start(frame->hex, "12345678", 0, 5);
    EXPECT_EQ(itemsOf(frame->hex), (Items{{"Cu_t", false},
                                          {"_Copy", true},
                                          {"_Paste", false},
                                          {"_Delete", false},
                                          {"Select _All", true}}));
    Start(frame->dec, "1234", 0, 2);
    EXPECT_EQ(itemsOf(frame->dec), (Items{{"Cu_t", true},
                                          {"_Copy", true},
                                          {"_Paste", true},
                                          {"_Delete", true},
                                          {"Select _All", true}}));

    // Select All in the hexadecimal field stays once the menu has closed.
    Start(frame->hex, "12345678", 4, 4);
    GtkWidget* menu = OpenContextMenu(frame->hex);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(ChooseContextMenuItem(menu, "Select _All"));
    SettleInput();
    EXPECT_EQ(StateOf(frame->hex), (FieldState{"12  34  56  78", 0, 14}));

    // Delete and Cut in an editable masked field delete through the mask.
    Start(frame->date, "12052020", 0, 2);
    menu = OpenContextMenu(frame->date, 0.05);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(ChooseContextMenuItem(menu, "_Delete"));
    EXPECT_TRUE(WaitFor([this] { return frame->date->GetValue() == "05/20/20__"; }));
    EXPECT_EQ(frame->date->GetPlainValue(), "052020__");
    Start(frame->date, "12052020", 3, 5);
    menu = OpenContextMenu(frame->date, 0.25);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(ChooseContextMenuItem(menu, "Cu_t"));
    EXPECT_TRUE(WaitFor([this] { return frame->date->GetValue() == "12/20/20__"; }));
}

// Every date and time field is checked and tidied when the focus leaves it, however it leaves:
// by Tab, by a click on another field, or by a switch to another window.
TEST_F(NativeEditsTest, LeavingADateOrTimeFieldValidatesIt)
{
    const wxString year = wxString::Format("%d", wxDateTime::Today().GetYear());
    struct Case
    {
        QuietMaskedCtrl* field;
        const char* typed;
        wxString tidied;
    };
    const Case cases[] = {
        {frame->date, "0511__07", "05/11/2007"},
        {frame->time, "2_____", "20:00:00"},
        {frame->dateTime, "0102____2_5_", "01/02/" + year + " 20:50"},
    };
    wxFrame* other = new wxFrame(nullptr, wxID_ANY, "other window", wxPoint(600, 400));
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Tab", [] { Keys({"Tab"}); }},
        {"a click on another field",
         [this]
         {
             wxUIActionSimulator sim;
             sim.MouseMove(PointIn(frame->after));
             sim.MouseClick();
         }},
        {"a window switch",
         [other]
         {
             other->Show();
             other->Raise();
         }},
    };
    for (const auto& [way, leave] : ways)
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(way) + ", " + c.typed);
            Start(c.field, c.typed, 0, 0);
            ASSERT_NE(c.field->GetValue(), c.tidied);
            leave();
            EXPECT_TRUE(WaitFor([&c] { return c.field->GetValue() == c.tidied; }))
                << "the field shows '" << c.field->GetValue() << "'";
            other->Hide();
            frame->Raise();
            ASSERT_TRUE(WaitFor([this] { return frame->IsActive(); }));
        }
    }
    other->Destroy();
}

TEST_F(NativeEditsTest, FocusComingBackKeepsTheCaretAndSelection)
{
    wxFrame* other = new wxFrame(nullptr, wxID_ANY, "other window", wxPoint(600, 400));
    other->Show();
    for (FieldState kept : {FieldState{"12  34  56  78", 5, 5}, FieldState{"12  34  56  78", 4, 9}})
    {
        Start(frame->hex, "12345678", kept.from, kept.to);
        other->Raise();
        ASSERT_TRUE(WaitFor([other] { return other->IsActive(); }));
        frame->Raise();
        ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == frame->hex; }));
        SettleInput();
        EXPECT_EQ(StateOf(frame->hex), kept);
    }
    other->Destroy();
}

TEST_F(NativeEditsTest, OverwriteModeShowsABlockCaret)
{
    Start(frame->date, "12052020", 0, 0);
    EXPECT_FALSE(gtk_entry_get_overwrite_mode(EntryOf(frame->date)));
    Keys({"Insert"});
    EXPECT_TRUE(gtk_entry_get_overwrite_mode(EntryOf(frame->date)));
    TextRecorder recorder(frame);
    Type("3");
    EXPECT_EQ(StateOf(frame->date), (FieldState{"32/05/2020", 1, 1}));
    EXPECT_EQ(recorder.texts, std::vector<std::string>{"32/05/2020"}) << "overwriting writes once";
    Keys({"Insert"});
    EXPECT_FALSE(gtk_entry_get_overwrite_mode(EntryOf(frame->date)));
}

// Insert never turns overwriting on in the digits-only field (its filter drops the key), but a
// key theme's toggle-overwrite binding does, as in any GtkEntry: a digit then replaces the one
// after the caret, also in a full field, and is added at the end.
TEST_F(NativeEditsTest, TheDigitsOnlyFieldOverwritesOnceToldTo)
{
    Start(frame->dec, "1234567890", 2, 2);
    Keys({"Insert"});
    EXPECT_FALSE(gtk_entry_get_overwrite_mode(EntryOf(frame->dec)));
    g_signal_emit_by_name(frame->dec->GetHandle(), "toggle-overwrite");
    ASSERT_TRUE(gtk_entry_get_overwrite_mode(EntryOf(frame->dec)));
    Type("9");
    EXPECT_EQ(StateOf(frame->dec), (FieldState{"1294567890", 3, 3}));
    EXPECT_EQ(tooLong, 0);
    Start(frame->dec, "123", 3, 3);
    Type("4");
    EXPECT_EQ(StateOf(frame->dec), (FieldState{"1234", 4, 4}));
    g_signal_emit_by_name(frame->dec->GetHandle(), "toggle-overwrite");
    Start(frame->dec, "123", 1, 1);
    Type("9");
    EXPECT_EQ(StateOf(frame->dec), (FieldState{"1923", 2, 2}));
}

// The entry's overwrite mode is the masked field's one record of it: a key theme's
// toggle-overwrite switches typing as the Insert key does, and the Insert key switches it back.
TEST_F(NativeEditsTest, TheMaskedFieldOverwritesAsItsCaretShows)
{
    Start(frame->hex, "12345678", 1, 1);
    g_signal_emit_by_name(frame->hex->GetHandle(), "toggle-overwrite");
    ASSERT_TRUE(gtk_entry_get_overwrite_mode(EntryOf(frame->hex)));
    EXPECT_FALSE(frame->hex->IsInsertMode());
    Type("9");
    EXPECT_EQ(StateOf(frame->hex), (FieldState{"19  34  56  78", 4, 4}));
    Keys({"Insert"});
    EXPECT_FALSE(gtk_entry_get_overwrite_mode(EntryOf(frame->hex)));
    EXPECT_TRUE(frame->hex->IsInsertMode());
    Start(frame->hex, "12345678", 1, 1);
    Type("9");
    EXPECT_EQ(StateOf(frame->hex), (FieldState{"19  23  45  67", 4, 4}));
}

TEST_F(NativeEditsTest, KeyThemeBindingsGoThroughTheMask)
{
    GtkSettings* settings = gtk_settings_get_default();
    gchar* theme = nullptr;
    g_object_get(settings, "gtk-key-theme-name", &theme, nullptr);
    g_object_set(settings, "gtk-key-theme-name", "Emacs", nullptr);
    SettleInput();

    // Ctrl+K deletes to the end through the mask.
    Start(frame->date, "25122023", 3, 3);
    Keys({"ctrl+k"});
    EXPECT_TRUE(WaitFor([this] { return frame->date->GetValue() == "25/__/____"; }));
    EXPECT_EQ(frame->date->GetPlainValue(), "25______");

    // Every deletion of the key theme goes through the mask in the read-only field too, as
    // Delete and Backspace do, from after "12  3".
    const struct
    {
        const char* key;
        FieldState after;
    } deletions[] = {
        {"ctrl+d", {"12  35  67  80", 5, 5}}, // the next character
        {"ctrl+h", {"12  45  67  80", 4, 4}}, // the one before
        {"ctrl+k", {"12  30  00  00", 5, 5}}, // to the end
        {"alt+d", {"12  35  67  80", 5, 5}},  // to the end of the word
        {"ctrl+w", {"12  45  67  80", 4, 4}}, // to the start of the word
        {"ctrl+u", {"00  00  00  00", 0, 0}}, // the whole line
    };
    for (const auto& d : deletions)
    {
        SCOPED_TRACE(d.key);
        Start(frame->hex, "12345678", 5, 5);
        Keys({d.key});
        EXPECT_TRUE(WaitFor([&] { return StateOf(frame->hex) == d.after; }))
            << StateOf(frame->hex).text;
        EXPECT_EQ(frame->hex->bells, 0);
    }

    g_object_set(settings, "gtk-key-theme-name", theme, nullptr);
    g_free(theme);
}

TEST_F(NativeEditsTest, TypingNotifiesAsOftenAsItsSteps)
{
    struct Case
    {
        long from, to;
        std::vector<std::string> texts;
    } cases[] = {
        {0, 0, {"91  23  45  67", "91  23  45  67"}},
        {4, 6, {"12  56  78  00", "12  95  67  80", "12  95  67  80"}},
    };
    for (const Case& c : cases)
    {
        Start(frame->hex, "12345678", c.from, c.to);
        TextRecorder recorder(frame);
        Type("9");
        EXPECT_EQ(recorder.texts, c.texts) << c.from << "-" << c.to;
    }
}

TEST_F(NativeEditsTest, TheProgramsOwnWritesStandOnAReadOnlyField)
{
    QuietMaskedCtrl* hex = frame->hex;
    hex->SetMaskedValue("12345678");
    const struct
    {
        const char* name;
        std::function<void()> write;
        const char* text;
    } writes[] = {
        {"ChangeValue", [hex] { hex->ChangeValue("ab"); }, "ab"},
        {"SetValue", [hex] { hex->SetValue("cd"); }, "cd"},
        {"AppendText", [hex] { hex->AppendText("ef"); }, "cdef"},
        {"WriteText",
         [hex]
         {
             hex->SetInsertionPoint(0);
             hex->WriteText("gh");
         },
         "ghcdef"},
        {"Replace", [hex] { hex->Replace(0, 2, "ij"); }, "ijcdef"},
        {"Remove", [hex] { hex->Remove(0, 2); }, "cdef"},
    };
    for (const auto& w : writes)
    {
        w.write();
        SettleInput();
        EXPECT_EQ(hex->GetValue(), w.text) << w.name;
    }
    // The elements are untouched; the next masked operation shows them again.
    EXPECT_EQ(hex->GetPlainValue(), "12345678");
    hex->UpdateDisplay(-1);
    EXPECT_EQ(hex->GetValue(), "12  34  56  78");
}

// Switches GTK to the Emacs key theme for as long as it lives.
class EmacsKeys
{
public:
    EmacsKeys()
    {
        g_object_get(gtk_settings_get_default(), "gtk-key-theme-name", &m_theme, nullptr);
        g_object_set(gtk_settings_get_default(), "gtk-key-theme-name", "Emacs", nullptr);
        SettleInput();
    }
    ~EmacsKeys()
    {
        g_object_set(gtk_settings_get_default(), "gtk-key-theme-name", m_theme, nullptr);
        g_free(m_theme);
    }

private:
    gchar* m_theme = nullptr;
};

// In the Emacs key theme Alt+F and Alt+B move by words and Alt+D deletes one: through the mask
// in a masked field, as GTK would in the decimal field.
TEST_F(NativeEditsTest, KeyThemeWordKeysMoveAndDeleteByWords)
{
    const EmacsKeys emacs;
    const Field key = Field::LicenceKey, dec = Field::Decimal;
    const TypingCase cases[] = {
        {"licence key: Alt+F",
         key,
         "ABCD1234wxyz",
         0,
         0,
         {{"key", "alt+f"}},
         {"ABCD-1234-wxyz", 4, 4},
         0},
        {"licence key: Alt+F twice, Alt+B",
         key,
         "ABCD1234wxyz",
         0,
         0,
         {{"key", "alt+f", "alt+f", "alt+b"}},
         {"ABCD-1234-wxyz", 5, 5},
         0},
        // The digits cannot close the gap among the letters: the word's positions are emptied.
        {"licence key: Alt+D",
         key,
         "ABCD1234wxyz",
         0,
         0,
         {{"key", "alt+d"}},
         {"____-1234-wxyz", 0, 0},
         0},
        {"decimal: Alt+B, Alt+F", dec, "12345", 5, 5, {{"key", "alt+b"}}, {"12345", 0, 0}, 0},
        {"decimal: Alt+D", dec, "12345", 0, 0, {{"key", "alt+d"}}, {"", 0, 0}, 0},
    };
    for (const TypingCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        wxTextCtrl* field = FieldOf(frame, c.field);
        Start(field, c.value, c.from, c.to);
        for (const auto& input : c.input)
            Send(input);
        EXPECT_EQ(StateOf(field), c.after);
        EXPECT_EQ(BellsOf(field), c.bells);
    }
}

// A screen reader is told of the characters that changed, and of the caret once, where the edit
// leaves it.
TEST_F(NativeEditsTest, EditsAreToldAsTheUserMadeThem)
{
    struct Case
    {
        const char* name;
        Field field;
        const char* value;
        long from, to;
        std::vector<std::string> input;
        std::vector<std::string> told;
    } cases[] = {
        {"a digit typed",
         Field::Hex,
         "",
         0,
         0,
         {"7"},
         {"delete 0 1 '0'", "insert 0 1 '7'", "caret 1"}},
        {"a digit typed before others",
         Field::Hex,
         "1200",
         1,
         1,
         {"7"},
         {"delete 13 1 '0'", "insert 1 1 '7'", "caret 4"}},
        // Characters that move along the places are not told; the one that falls off the end,
        // or the placeholder that comes in there, is.
        {"a digit typed into a full field",
         Field::Hex,
         "12345678",
         0,
         0,
         {"9"},
         {"delete 13 1 '8'", "insert 0 1 '9'", "caret 1"}},
        {"Backspace before others",
         Field::Hex,
         "12345678",
         5,
         5,
         {"key", "BackSpace"},
         {"delete 4 1 '3'", "insert 13 1 '0'", "caret 4"}},
        {"Delete before others",
         Field::Hex,
         "12345678",
         1,
         1,
         {"key", "Delete"},
         {"delete 1 1 '2'", "insert 13 1 '0'", "caret 1"}},
        {"a refused key", Field::Hex, "12345678", 1, 1, {"x"}, {}},
        {"Backspace",
         Field::Hex,
         "7",
         1,
         1,
         {"key", "BackSpace"},
         {"delete 0 1 '7'", "insert 0 1 '0'", "caret 0"}},
        {"a paste",
         Field::Date,
         "",
         0,
         0,
         {"key", "ctrl+v"},
         {"delete 0 2 '__'", "insert 0 2 '25'", "caret 3"}},
        {"a digit typed into the decimal field",
         Field::Decimal,
         "12",
         2,
         2,
         {"3"},
         {"insert 2 1 '3'", "caret 3"}},
    };
    SetClipboardText("25");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        wxTextCtrl* field = FieldOf(frame, c.field);
        Start(field, c.value, c.from, c.to);
        AccessibleEvents told(field);
        Send(c.input);
        EXPECT_TRUE(WaitFor([&] { return told.events.size() >= c.told.size(); }));
        SettleInput();
        EXPECT_EQ(told.events, c.told);
    }
}

TEST_F(NativeEditsTest, CutOnTheReadOnlyFieldCopiesAndRings)
{
    SetClipboardText("before");
    Start(frame->hex, "12345678", 4, 6);
    Keys({"ctrl+x"});
    EXPECT_EQ(StateOf(frame->hex), (FieldState{"12  34  56  78", 4, 6}));
    EXPECT_EQ(frame->hex->bells, 1);
    GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    gchar* copied = gtk_clipboard_wait_for_text(clipboard);
    EXPECT_STREQ(copied, "34");
    g_free(copied);
    // Copy is no refusal.
    Keys({"ctrl+c"});
    EXPECT_EQ(frame->hex->bells, 1);
}

// Into an empty field a paste or drop starts at the first editable position, wherever the
// pointer is, as a click there does; into one that holds characters, at the pointer.
TEST_F(NativeEditsTest, PastesAndDropsIntoAnEmptyFieldStartAtItsFirstPosition)
{
    struct Case
    {
        const char* name;
        QuietMaskedCtrl* field;
        const char* value;
        const char* pasted;
        int x; // pixels from the field's left edge
        const char* text;
        const char* validated;
    } cases[] = {
        // As far from the left edge as the first digit, the second, the first of the minutes and
        // the second of the minutes, at the default font.
        {"time, 10 px in", frame->time, "", "1430", 10, "14:30:__", "14:30:00"},
        {"time, 14 px in", frame->time, "", "1430", 14, "14:30:__", "14:30:00"},
        {"time, 28 px in", frame->time, "", "1430", 28, "14:30:__", "14:30:00"},
        {"time, 38 px in", frame->time, "", "1430", 38, "14:30:__", "14:30:00"},
        {"date and time, right half", frame->dateTime, "", "25/12/2023", 170, "25/12/2023 __:__",
         "25/12/2023 00:00"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Once the field has the focus: the whole text GTK selects then would be the primary
        // selection.
        Start(c.field, c.value, 0, 0);
        SetPrimaryText(c.pasted);
        wxUIActionSimulator sim;
        sim.MouseMove(PointIn(c.field, double(c.x) / c.field->GetSize().x));
        sim.MouseClick(wxMOUSE_BTN_MIDDLE);
        EXPECT_TRUE(WaitFor([&] { return c.field->GetValue() == c.text; })) << c.field->GetValue();
        // What was pasted is what validates.
        EXPECT_TRUE(c.field->Validate());
        EXPECT_EQ(c.field->GetValue(), c.validated);
    }

    // Into a field that holds characters the middle button pastes where it is pressed.
    Start(frame->time, "12", 0, 0);
    SetPrimaryText("45");
    wxUIActionSimulator sim;
    sim.MouseMove(PointIn(frame->time, 0.95));
    sim.MouseClick(wxMOUSE_BTN_MIDDLE);
    SettleInput();
    EXPECT_EQ(frame->time->GetValue(), "12:__:__");

    for (double at : {0.05, 0.5, 0.95})
    {
        SCOPED_TRACE(at);
        frame->before->ChangeValue("12");
        Start(frame->time, "", 0, 0);
        ASSERT_TRUE(FocusAndWait(frame->before));
        frame->before->SetSelection(0, 2);
        // A copy leaves its source.
        Drag(frame->before, frame->time, {"12:__:__", "12"}, at);
    }
}

// A drag with Shift moves the text: the field it came from loses it only when the field it
// goes to took all of it.
TEST_F(NativeEditsTest, AMoveFromAnotherWindowTakesItsSourceOnlyWhenAllWasTaken)
{
    wxFrame* other = new wxFrame(nullptr, wxID_ANY, "other window", wxPoint(700, 100));
    wxTextCtrl* source = new wxTextCtrl(other, wxID_ANY, "", wxDefaultPosition, wxSize(240, -1));
    other->Show();
    ASSERT_TRUE(WaitFor([other] { return other->IsShownOnScreen(); }));
    struct Case
    {
        const char* dragged;
        const char* taken;
        const char* left;
        int bells;
    } cases[] = {
        {"ABC5", "5_/__/____", "ABC5", 1},
        {"1234", "12/34/____", "", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dragged);
        Start(frame->date, "", 0, 0);
        source->ChangeValue(c.dragged);
        ASSERT_TRUE(FocusAndWait(source));
        source->SetSelection(0, -1);
        Drag(source, frame->date, {c.taken, c.left}, 0.3, DragAction::Move);
        EXPECT_EQ(frame->date->bells, c.bells);
    }
    other->Destroy();
}

// A drag within one field moves its text: it goes from where it was as a deletion does, and is
// typed where it is dropped.
TEST_F(NativeEditsTest, ADragWithinAFieldMovesItsText)
{
    Start(frame->date, "12052020", 0, 2);
    Drag(frame->date, frame->date, {"05/20/1220", "05/20/1220"}, FractionAt(frame->date, 8),
         DragAction::Move);
    EXPECT_EQ(frame->date->GetPlainValue(), "05201220");
    EXPECT_EQ(frame->date->bells, 0);
}

// GTK's own input method (Ctrl+Shift+U, then hexadecimal digits) composes in a preedit; it is
// shown beside the field, never inside the mask, and only what it commits is typed.
TEST_F(NativeEditsTest, AnInputMethodsPreeditStaysOutOfTheMask)
{
    GtkEntry* entry = EntryOf(frame->date);
    auto layoutText = [entry]
    { return std::string(pango_layout_get_text(gtk_entry_get_layout(entry))); };
    Start(frame->date, "", 0, 0);
    Keys({"ctrl+shift+u", "3", "1"});
    SettleInput();
    EXPECT_EQ(layoutText(), "__/__/____");
    EXPECT_EQ(StateOf(frame->date), (FieldState{"__/__/____", 0, 0}));
    Keys({"Escape"});
    EXPECT_EQ(StateOf(frame->date), (FieldState{"__/__/____", 0, 0}));

    Keys({"ctrl+shift+u", "3", "1", "space"});
    EXPECT_TRUE(WaitFor([this] { return frame->date->GetValue() == "1_/__/____"; }))
        << frame->date->GetValue();
    EXPECT_EQ(layoutText(), "1_/__/____");
    EXPECT_EQ(frame->date->bells, 0);
}

// The preedit's window, shown above the caret line: input methods put their candidate windows
// below the rectangle they are given, the caret's, so the two never cover each other.
TEST_F(NativeEditsTest, ThePreeditIsShownAboveTheCaretLine)
{
    GtkWidget* entry = static_cast<GtkWidget*>(frame->dec->GetHandle());
    // GTK keeps a window's popovers among its internal children.
    const auto preedit = [entry]() -> GtkWidget*
    {
        std::pair<GtkWidget*, GtkWidget*> search{entry, nullptr};
        gtk_container_forall(
            GTK_CONTAINER(gtk_widget_get_toplevel(entry)),
            [](GtkWidget* child, gpointer data)
            {
                auto* s = static_cast<std::pair<GtkWidget*, GtkWidget*>*>(data);
                if (GTK_IS_POPOVER(child) &&
                    gtk_popover_get_relative_to(GTK_POPOVER(child)) == s->first &&
                    gtk_widget_get_mapped(child))
                    s->second = child;
            },
            &search);
        return search.second;
    };
    Start(frame->dec, "12", 2, 2);
    Keys({"ctrl+shift+u", "3"});
    ASSERT_TRUE(WaitFor([&] { return preedit() != nullptr; }));
    int popoverX = 0, popoverY = 0;
    gdk_window_get_origin(gtk_widget_get_window(preedit()), &popoverX, &popoverY);
    const int popoverBottom = popoverY + gdk_window_get_height(gtk_widget_get_window(preedit()));
    int entryX = 0, entryY = 0;
    gdk_window_get_origin(gtk_widget_get_window(entry), &entryX, &entryY);
    GtkAllocation allocation;
    gtk_widget_get_allocation(entry, &allocation);
    int layoutY = 0;
    gtk_entry_get_layout_offsets(GTK_ENTRY(entry), nullptr, &layoutY);
    EXPECT_LE(popoverBottom, entryY + allocation.y + layoutY);
    // The caret set by the program takes the preedit with it.
    const auto pointedAtX = [&]
    {
        GdkRectangle at = {0, 0, 0, 0};
        gtk_popover_get_pointing_to(GTK_POPOVER(preedit()), &at);
        return at.x;
    };
    const int atTheEnd = pointedAtX();
    frame->dec->SetInsertionPoint(0);
    EXPECT_TRUE(WaitFor([&] { return pointedAtX() < atTheEnd; }))
        << "the preedit still points at " << atTheEnd;
    Keys({"Escape"});
    EXPECT_TRUE(WaitFor([&] { return preedit() == nullptr; }));
}

// Keys go to the input method before the field acts on them, as in GtkEntry: while a composition
// is open, Delete, Home and the arrows are the composition's, and the number stays as it was;
// once it is over they are the field's again.
TEST_F(NativeEditsTest, EditingKeysEditAnOpenComposition)
{
    for (const char* key : {"Delete", "Home", "Left", "Right", "Insert", "ctrl+BackSpace"})
    {
        SCOPED_TRACE(key);
        Start(frame->hex, "12345678", 4, 4);
        Keys({"ctrl+shift+u", "3", key});
        SettleInput();
        EXPECT_EQ(StateOf(frame->hex), (FieldState{"12  34  56  78", 4, 4}));
        EXPECT_TRUE(frame->hex->IsInsertMode());
        Keys({"Escape"});
        SettleInput();
    }
    Start(frame->hex, "12345678", 4, 4);
    Keys({"Delete"});
    EXPECT_EQ(StateOf(frame->hex), (FieldState{"12  45  67  80", 4, 4}));
}

// A click and a write of the program end a composition, as in GtkEntry: what the input method
// commits of it (GTK's simple method commits the character of the code typed so far) lands
// where the composition was, before the click moves the caret, and the program's write stands.
// The key that would have finished the composition afterwards types nothing of it.
TEST_F(NativeEditsTest, AClickOrAWriteEndsAComposition)
{
    const struct
    {
        const char* name;
        std::function<void()> end;
        const char* after;
    } enders[] = {
        {"a click before the digits",
         [this]
         {
             wxUIActionSimulator sim;
             sim.MouseMove(PointIn(frame->dec, 0.02));
             sim.MouseClick();
         },
         "123"},
        {"a write", [this] { frame->dec->ChangeValue("12"); }, "12"},
    };
    for (const auto& e : enders)
    {
        SCOPED_TRACE(e.name);
        Start(frame->dec, "12", 2, 2);
        Keys({"ctrl+shift+u", "3", "3"});
        SettleInput();
        e.end();
        SettleInput();
        Keys({"space"});
        SettleInput();
        EXPECT_EQ(frame->dec->GetValue(), e.after);
    }
}

// Pasted into the decimal field by the middle button: what looks like a number reads as it.
TEST_F(NativeEditsTest, TheDecimalFieldShowsWhatItsNumberReads)
{
    // And input methods are told that it takes digits.
    EXPECT_EQ(gtk_entry_get_input_purpose(EntryOf(frame->dec)), GTK_INPUT_PURPOSE_DIGITS);
    const struct
    {
        const char* name;
        const char* pasted;
        const char* shown;
    } cases[] = {
        {"bidirectional marks",
         "\xe2\x80\x8f\xe2\x80\xae"
         "1234\xe2\x80\xac",
         "1234"},
        {"fullwidth digits", "\xef\xbc\x91\xef\xbc\x92\xef\xbc\x93", "123"},
        {"Arabic-Indic digits", "\xd9\xa3\xd9\xa4\xd9\xa5", "345"},
        {"a line break", "12\n34", "1234"},
        {"letters stay", "12abc", "12abc"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Start(frame->dec, "", 0, 0);
        SetPrimaryText(wxString::FromUTF8(c.pasted));
        wxUIActionSimulator sim;
        sim.MouseMove(PointIn(frame->dec, 0.5));
        sim.MouseClick(wxMOUSE_BTN_MIDDLE);
        EXPECT_TRUE(WaitFor([&] { return frame->dec->GetValue() == c.shown; }))
            << frame->dec->GetValue();
    }
}

// A screen reader's setTextContents replaces the whole text as one edit, where GTK's entry would
// delete and insert apart: laid through the mask as SetMaskedValue lays it (the read-only field
// too), and in the digits-only field cut to its length as GtkEntry cuts it. A plain entry of the
// same program still replaces its text as GTK does.
TEST_F(NativeEditsTest, AScreenReadersReplacementReplacesTheWholeText)
{
    const auto setTextContents = [](wxTextCtrl* field, const char* contents)
    {
        AtkObject* accessible =
            gtk_widget_get_accessible(static_cast<GtkWidget*>(field->GetHandle()));
        ASSERT_TRUE(ATK_IS_EDITABLE_TEXT(accessible));
        atk_editable_text_set_text_contents(ATK_EDITABLE_TEXT(accessible), contents);
    };
    const struct
    {
        Field field;
        const char* before;
        const char* contents;
        const char* after;
        const char* plain;
    } cases[] = {
        {Field::Hex, "12345678", "DEADBEEF", "DE  AD  BE  EF", "DEADBEEF"},
        {Field::Hex, "12345678", "ab  cd", "AB  CD  00  00", "ABCD0000"},
        {Field::Date, "25122023", "01/02/2003", "01/02/2003", "01022003"},
        {Field::Decimal, "123", "99999999999", "9999999999", nullptr},
        {Field::Decimal, "1234567890", "42", "42", nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.contents);
        wxTextCtrl* field = FieldOf(frame, c.field);
        Start(field, c.before, 0, 0);
        setTextContents(field, c.contents);
        EXPECT_TRUE(WaitFor([&] { return field->GetValue() == c.after; })) << field->GetValue();
        if (c.plain)
        {
            EXPECT_EQ(static_cast<QuietMaskedCtrl*>(field)->GetPlainValue(), c.plain);
        }
        EXPECT_EQ(BellsOf(field), 0);
    }

    auto* plain = new wxTextCtrl(frame, wxID_ANY, "abc");
    setTextContents(plain, "xyz");
    EXPECT_EQ(plain->GetValue(), "xyz");
    plain->Destroy();
}

// However long, a paste is typed in one pass through the mask and written once.
TEST_F(NativeEditsTest, APasteIsOneWriteOfTheText)
{
    const size_t length = 400;
    QuietMaskedCtrl* digits = MakeMasked(frame, std::string(length, '#').c_str());
    frame->GetSizer()->Add(digits);
    frame->Layout();
    Start(digits, "", 0, 0);
    std::string pasted;
    for (size_t i = 0; i < length; ++i)
        pasted += char('0' + i % 10);
    SetClipboardText(pasted);
    TextRecorder recorder(frame);
    AccessibleEvents told(digits);
    digits->Paste();
    EXPECT_TRUE(WaitFor([&] { return digits->GetValue() == pasted; }));
    SettleInput();
    EXPECT_EQ(recorder.texts, std::vector<std::string>{pasted});
    EXPECT_EQ(told.events.size(), 3u) << "one deletion, one insertion and the caret";
    EXPECT_EQ(digits->bells, 0);
}

} // namespace

// What every control over GTK's entry must do with the edits GTK would make by itself, run
// against each of them, as the toolkit tests every text entry through one reusable case: the
// masked control editable and read-only, and the digits-only field. Each describes itself once.
struct EditableMaskedControl
{
    static wxTextCtrl* Of(GateFrame* frame) { return frame->date; }
    static constexpr const char* value = "25122023";
    static constexpr const char* shown = "25/12/2023";
    static constexpr const char* refusedKeys[] = {"x"};
    static constexpr int bellsForARefusal = 1;
    // Ctrl+K from after "25/".
    static constexpr long killFrom = 3;
    static constexpr const char* afterKill = "25/__/____";
    static constexpr int bellsForAKill = 0;
    // From after "25/12": the month's '2' goes and the rest moves left, as the Backspace key
    // does it.
    static constexpr const char* afterBackspaceSignal = "25/12/023_";
    static constexpr int bellsForABackspaceSignal = 0;
};

struct ReadOnlyMaskedControl
{
    static wxTextCtrl* Of(GateFrame* frame) { return frame->hex; }
    static constexpr const char* value = "12345678";
    static constexpr const char* shown = "12  34  56  78";
    static constexpr const char* refusedKeys[] = {"g"};
    static constexpr int bellsForARefusal = 1;
    // A key binding's deletion goes through the mask on a read-only field too, as the Delete
    // key does: Ctrl+K from after "12  " empties the rest.
    static constexpr long killFrom = 4;
    static constexpr const char* afterKill = "12  00  00  00";
    static constexpr int bellsForAKill = 0;
    // From after "12  3": the '3' goes, as the Backspace key does it.
    static constexpr const char* afterBackspaceSignal = "12  45  67  80";
    static constexpr int bellsForABackspaceSignal = 0;
};

struct DigitsOnlyControl
{
    static wxTextCtrl* Of(GateFrame* frame) { return frame->dec; }
    static constexpr const char* value = "1234567890";
    static constexpr const char* shown = "1234567890";
    static constexpr const char* refusedKeys[] = {"a", "space"};
    // The digits-only field drops what it does not take without a sound.
    static constexpr int bellsForARefusal = 0;
    // Its filter drops every Ctrl with a letter, Ctrl+K among them, before a key binding sees it.
    static constexpr long killFrom = 3;
    static constexpr const char* afterKill = "1234567890";
    static constexpr int bellsForAKill = 0;
    // The Backspace key itself is dropped by its filter; the signal deletes the '5'.
    static constexpr const char* afterBackspaceSignal = "123467890";
    static constexpr int bellsForABackspaceSignal = 0;
};

template <typename Control> class GtkEditsTest : public NativeEditsTest
{
protected:
    wxTextCtrl* Field() { return Control::Of(frame); }
    void StartWithValue(long from, long to) { Start(Field(), Control::value, from, to); }
};

using Controls = testing::Types<EditableMaskedControl, ReadOnlyMaskedControl, DigitsOnlyControl>;
TYPED_TEST_SUITE(GtkEditsTest, Controls);

TYPED_TEST(GtkEditsTest, ARefusedKeyOverASelectionTellsNothing)
{
    for (const char* key : TypeParam::refusedKeys)
    {
        SCOPED_TRACE(key);
        this->StartWithValue(1, 3);
        wxTextCtrl* field = this->Field();
        const FieldState before = StateOf(field);
        EXPECT_EQ(before.text, TypeParam::shown);
        AccessibleEvents told(field);
        TextRecorder recorder(this->frame);
        Keys({key});
        EXPECT_EQ(StateOf(field), before);
        EXPECT_EQ(told.events, std::vector<std::string>{});
        EXPECT_EQ(recorder.texts, std::vector<std::string>{});
        EXPECT_EQ(this->BellsOf(field), TypeParam::bellsForARefusal);
    }
}

TYPED_TEST(GtkEditsTest, ShortcutKeysAreNeverTyped)
{
    for (const char* key : {"alt+4", "ctrl+4", "super+4", "alt+e"})
    {
        SCOPED_TRACE(key);
        this->StartWithValue(0, 0);
        const FieldState before = StateOf(this->Field());
        TextRecorder recorder(this->frame);
        Keys({key});
        EXPECT_EQ(StateOf(this->Field()), before);
        EXPECT_EQ(recorder.texts, std::vector<std::string>{});
    }
}

TYPED_TEST(GtkEditsTest, TheMenuKeyAndShiftF10OpenTheContextMenu)
{
    for (const char* key : {"Menu", "shift+F10"})
    {
        SCOPED_TRACE(key);
        this->StartWithValue(1, 1);
        const FieldState before = StateOf(this->Field());
        Keys({key});
        GtkWidget* menu = WaitForContextMenu(this->Field());
        ASSERT_TRUE(menu) << "no context menu";
        gtk_menu_shell_deactivate(GTK_MENU_SHELL(menu));
        SettleInput();
        EXPECT_EQ(StateOf(this->Field()), before);
    }
}

// A key binding's deletion (Ctrl+K in the Emacs key theme) is decided by the end of the key's
// own event: what the field shows then is the outcome, and nothing follows later.
TYPED_TEST(GtkEditsTest, AKeysDeletionIsDoneByTheEndOfItsEvent)
{
    const EmacsKeys emacs;
    this->StartWithValue(TypeParam::killFrom, TypeParam::killFrom);
    wxTextCtrl* field = this->Field();
    std::vector<std::string> atEventEnd;
    const gulong after = g_signal_connect(
        field->GetHandle(), "event-after",
        G_CALLBACK(+[](GtkWidget* entry, GdkEvent* event, std::vector<std::string>* texts)
                   {
                       if (event->type == GDK_KEY_PRESS && event->key.keyval == GDK_KEY_k)
                           texts->push_back(gtk_entry_get_text(GTK_ENTRY(entry)));
                   }),
        &atEventEnd);
    Keys({"ctrl+k"});
    g_signal_handler_disconnect(field->GetHandle(), after);
    EXPECT_EQ(atEventEnd, std::vector<std::string>{TypeParam::afterKill});
    EXPECT_EQ(field->GetValue(), TypeParam::afterKill);
    EXPECT_EQ(this->BellsOf(field), TypeParam::bellsForAKill);
}

// GTK's backspace signal (what a key theme binds, and an input method's deletion) deletes once:
// the gate stops GTK's own deletion, which would come on top of the control's.
TYPED_TEST(GtkEditsTest, OneBackspaceSignalDeletesOnce)
{
    this->StartWithValue(5, 5);
    wxTextCtrl* field = this->Field();
    g_signal_emit_by_name(field->GetHandle(), "backspace");
    SettleInput();
    EXPECT_EQ(StateOf(field).text, TypeParam::afterBackspaceSignal);
    EXPECT_EQ(this->BellsOf(field), TypeParam::bellsForABackspaceSignal);
}
