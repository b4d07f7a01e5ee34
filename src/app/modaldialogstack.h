///////////////////////////////////////////////////////////////////////////////
// Name:        modaldialogstack.h
// Purpose:     The program's modal dialogs, innermost last: who may act, and the way out.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_MODALDIALOGSTACK_H
#define RADIXMORPH_MODALDIALOGSTACK_H

#include <wx/eventfilter.h>
#include <wx/modalhook.h>

#include <vector>

class wxDialog;

// Every modal dialog the program or the toolkit opens (the converter, the About box, the Help
// box, the toolkit's error boxes) is entered and left here, so this is the one place that knows
// which of them is on top.
//
// Modal: GTK's grab keeps the mouse and the keyboard from the windows below the innermost
// dialog, but an accessibility action (a screen reader's "press") reaches a button there all
// the same. The commands of every window but the innermost dialog are refused here instead
// (docs/platform.md, "Accessibility actions reach windows under a modal box").
//
// The way out: each modal dialog runs a loop of its own, nested in the one of the dialog below
// it, and GTK can only leave the innermost. So ending them all is done from the inside out, each
// one told to end only once the loop above it has returned to it; a dialog that would open
// meanwhile is refused (docs/platform.md, "Nested modal loops end from the inside only").
class ModalDialogStack : public wxModalDialogHook, public wxEventFilter
{
public:
    ModalDialogStack();
    ~ModalDialogStack() override;
    ModalDialogStack(const ModalDialogStack&) = delete;
    ModalDialogStack& operator=(const ModalDialogStack&) = delete;

    // Ends every modal dialog open, the innermost first, and refuses any that would open after
    // it: once the outermost has returned, nothing of the program is left running.
    void EndAll();

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;
    int FilterEvent(wxEvent& event) override;

private:
    void EndInnermost();

    std::vector<wxDialog*> m_open;
    bool m_ending = false;
};

#endif // RADIXMORPH_MODALDIALOGSTACK_H
