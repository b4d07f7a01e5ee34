// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// Running dialogs modally in a test: seeing each one as the toolkit is about to show it, and a
// modal loop with the test's action queued inside and a guard against hanging.

#ifndef RADIXMORPH_MODAL_H
#define RADIXMORPH_MODAL_H

#include "guitest.h"

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/timer.h>

#include <functional>
#include <vector>

// Sees every modal dialog the toolkit is about to show. A dialog that the test answers at once
// is never shown; the others run their real modal loop, with the test's action queued inside.
class ModalWatcher : public wxModalDialogHook
{
public:
    ModalWatcher() { Register(); }
    ~ModalWatcher() override { Unregister(); }

    std::function<int(wxDialog*)> onEnter = [](wxDialog*) { return wxID_NONE; };
    std::vector<wxDialog*> seen;

protected:
    int Enter(wxDialog* dialog) override
    {
        seen.push_back(dialog);
        return onEnter(dialog);
    }
    void Exit(wxDialog*) override {}
};

// Runs a dialog modally, doing `inside` once its loop runs; ends it by force after a while so
// that a failing test cannot hang. The guard is for hangs only: it stays clear of any passing
// run however slow (a dialog opened twice, sanitized, on a busy machine, takes well over eight
// seconds), and ends before CTest's own timeout of three minutes would.
inline int RunModal(wxDialog* dialog, const std::function<void()>& inside)
{
    dialog->CallAfter(
        [dialog, inside]
        {
            WaitFor([dialog] { return dialog->IsShown(); });
            inside();
        });
    wxTimer guard;
    guard.Bind(wxEVT_TIMER,
               [dialog](wxTimerEvent&)
               {
                   if (dialog->IsModal())
                       dialog->EndModal(-99);
               });
    guard.StartOnce(150000);
    return dialog->ShowModal();
}

#endif // RADIXMORPH_MODAL_H
