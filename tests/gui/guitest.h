// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// Shared helpers for tests that run in a real wx application on an X display.
//
// A test never waits for a fixed time: it waits for the state it checks (WaitFor, with a
// deadline), or, where the check is that nothing happened, for the X server and the toolkit to
// have dealt with every input sent so far (SettleInput).

#ifndef RADIXMORPH_GUITEST_H
#define RADIXMORPH_GUITEST_H

#include "radixmorph/maskedtextctrl.h"

#include <wx/event.h>
#include <wx/window.h>

#include <functional>
#include <string>
#include <vector>

class wxButton;
class wxCheckBox;
class wxTextCtrl;

// Dispatches whatever the toolkit has queued, without waiting for more.
void DrainEvents();

// Waits until the X server has processed every request sent so far (the simulated input
// among them) and the toolkit has handled the events that resulted.
void SettleInput();

// Pumps until the condition holds or the deadline passes; returns the condition's last value.
// The deadline only bounds a failing wait, so it is generous: on a busy machine the window
// manager alone can take seconds to activate a window.
bool WaitFor(const std::function<bool()>& condition, int deadlineMs = 30000);

// Waits until a shown top-level window has drawn no frame for half a second: every transition of
// its controls (a check mark fading in) is over. False when it is still drawing at the deadline.
bool WaitForQuiet(wxWindow* window, int deadlineMs = 30000);

// Gives a shown top-level window the keyboard focus on the given child and waits for it.
bool FocusAndWait(wxWindow* window);

// Puts text on the clipboard, or on the X11 primary selection, as another program's copy would.
void SetClipboardText(const wxString& text);
void SetPrimaryText(const wxString& text);

// Gives these keysyms keycodes of their own on the display for as long as it lives. xdotool
// would otherwise map each keysym it types for a moment only, and a program that is slow to read
// its input (under a sanitizer, on a busy machine) then looks it up after the mapping is gone.
class ExtraKeysyms
{
public:
    explicit ExtraKeysyms(const std::vector<unsigned long>& keysyms);
    ~ExtraKeysyms();
    ExtraKeysyms(const ExtraKeysyms&) = delete;
    ExtraKeysyms& operator=(const ExtraKeysyms&) = delete;

private:
    std::vector<int> m_codes;
};

// The screen point at the given fraction of a window's width, halfway down.
wxPoint PointIn(const wxWindow* window, double fraction = 0.5);

// The first child of the given class with the given id (ids may be shared between classes).
template <typename T> T* ChildOf(const wxWindow* parent, int id)
{
    for (wxWindow* child : parent->GetChildren())
    {
        if (child->GetId() == id)
        {
            if (T* found = dynamic_cast<T*>(child))
                return found;
        }
    }
    return nullptr;
}

wxButton* ButtonOf(const wxWindow* parent, int id);

// A masked field that counts its bell instead of sounding it.
class QuietMaskedCtrl : public wxMaskedTextCtrl
{
public:
    using wxMaskedTextCtrl::wxMaskedTextCtrl;
    void Bell() override { ++bells; }
    int bells = 0;
};

// A button press as the toolkit reports it.
void Click(wxButton* button);

// A check box click as the toolkit reports it: the box changes, then its command event follows.
void Click(wxCheckBox* box);

// Every text notification that reaches a window, in order (an owner sees them after the
// control's own handling).
class TextRecorder
{
public:
    explicit TextRecorder(wxWindow* window);
    ~TextRecorder();
    std::vector<std::string> texts;

private:
    void OnText(wxCommandEvent& event);
    wxWindow* m_window;
};

// What the accessibility interface tells a screen reader of a text field, in order, as the
// field's accessible object announces it: "insert 0 1 '7'", "delete 0 1 '0'" (the characters
// inserted or about to go), "caret 1", "selection".
class AccessibleEvents
{
public:
    explicit AccessibleEvents(wxTextCtrl* field);
    ~AccessibleEvents();
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;
    std::vector<std::string> events;

private:
    wxTextCtrl* m_field;
    void* m_accessible;
};

// GTK's own context menu of a text field: opened with a real right click at the given fraction of
// the field's width, once it is on screen; null when none came within the deadline.
typedef struct _GtkWidget GtkWidget;
GtkWidget* OpenContextMenu(wxTextCtrl* field, double fraction = 0.5);

// The context menu of the field once it is on screen, however it was opened; null when none came
// within the deadline.
GtkWidget* WaitForContextMenu(wxTextCtrl* field);

// The items of such a menu by their labels as GTK writes them (with the mnemonic underscore,
// "_Paste"), and whether each can be chosen; separators are left out.
struct ContextMenuItem
{
    std::string label;
    bool sensitive;
};
std::vector<ContextMenuItem> ContextMenuItems(GtkWidget* menu);

// Chooses the item with that label with a real click, and waits for the menu to close.
bool ChooseContextMenuItem(GtkWidget* menu, const std::string& label);

// The converter's three forms of a number, written out here independently of the program's
// own formatting, so that the tests do not take the code under test as their oracle.
struct ExpectedForms
{
    explicit ExpectedForms(uint32_t value);
    std::string hex;         // 'DE  AD  BE  EF'
    std::string decimal;     // '3735928559', and empty for 0
    std::string byteBits[4]; // byteBits[k] is byte k, its highest bit first
};

#endif // RADIXMORPH_GUITEST_H
