// Shared helpers for tests that run in a real wx application on an X display.

#ifndef RADIXMORPH_GUITEST_H
#define RADIXMORPH_GUITEST_H

#include <wx/app.h>
#include <wx/window.h>

#include <functional>

// Lets the toolkit deliver what is queued (X events, CallAfter) for about the given time.
void PumpEvents(int milliseconds = 50);

// Pumps until the condition holds or the time runs out; returns the condition's last value.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 3000);

// Gives a shown top-level window the keyboard focus on the given child and waits for it.
bool FocusAndWait(wxWindow* window);

// Puts text on the clipboard, as another program's copy would.
void SetClipboardText(const wxString& text);

template <typename T> T* FindById(wxWindow* parent, int id)
{
    return dynamic_cast<T*>(parent->FindWindow(id));
}

#endif // RADIXMORPH_GUITEST_H
