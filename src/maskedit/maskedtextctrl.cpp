///////////////////////////////////////////////////////////////////////////////
// Name:        maskedtextctrl.cpp
// Purpose:     wxMaskedTextCtrl: keyboard, mouse and focus handling over the mask model.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "radixmorph/maskedtextctrl.h"

#include <wx/datetime.h>
#include <wx/utils.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxMaskedTextCtrl, wxTextCtrl);

// Gaining the focus has no handler here: GTK reports it before it selects the whole text of an
// entry reached by the keyboard, so the whole-selection rule runs when GTK's grab is complete
// (OnNativeFocusGrab); a focus that comes back with the window keeps its caret and selection.
wxBEGIN_EVENT_TABLE(wxMaskedTextCtrl, wxTextCtrl)
    EVT_KEY_DOWN(wxMaskedTextCtrl::OnKeyDown)
    EVT_CHAR(wxMaskedTextCtrl::OnChar)
    EVT_KILL_FOCUS(wxMaskedTextCtrl::OnKillFocus)
    EVT_LEFT_DOWN(wxMaskedTextCtrl::OnLeftDown)
wxEND_EVENT_TABLE()

namespace
{

// The keypad's navigation keys do what the main block's do.
int MainBlockKey(int keyCode)
{
    switch (keyCode)
    {
    case WXK_NUMPAD_DELETE:
        return WXK_DELETE;
    case WXK_NUMPAD_HOME:
        return WXK_HOME;
    case WXK_NUMPAD_LEFT:
        return WXK_LEFT;
    case WXK_NUMPAD_UP:
        return WXK_UP;
    case WXK_NUMPAD_RIGHT:
        return WXK_RIGHT;
    case WXK_NUMPAD_DOWN:
        return WXK_DOWN;
    case WXK_NUMPAD_INSERT:
        return WXK_INSERT;
    default:
        return keyCode;
    }
}

} // namespace

void wxMaskedTextCtrl::Init()
{
    m_readOnly = false;
    m_model.SetListener(this);
}

bool wxMaskedTextCtrl::Create(wxWindow* parent, wxWindowID id, const wxString& mask,
                              const wxString& value, const wxPoint& pos, const wxSize& size,
                              long style)
{
    // A mask that no element could show makes no control, rather than one that shows less.
    if (!MaskModel::IsShowableMask(mask) ||
        !GatedTextCtrl::Create(parent, id, value, pos, size, style))
        return false;
    // No native length limit: at a limit GTK drops a typed character before it is reported, so
    // a full field could not be typed into. The text is always written whole from the elements.
    // The text is written as the mask is parsed, and once more when there are elements: an owner
    // sees both notifications while the control is built (the converter's ready flag is for
    // them). With an empty mask the one write empties the seed value.
    m_model.ParseMask(mask);
    UpdateDisplay(0);
    if (m_model.HasElements())
        UpdateDisplay(0);
    return true;
}

wxString wxMaskedTextCtrl::GetDisplayText() const
{
    return m_model.GetDisplayText();
}

wxString wxMaskedTextCtrl::GetPlainValue() const
{
    return m_model.HasElements() ? m_model.GetPlainValue() : GetValue();
}

void wxMaskedTextCtrl::SetMaskedValue(const wxString& value)
{
    if (!m_model.HasElements())
    {
        SetValue(value);
        return;
    }
    m_model.LayValue(m_model.StripLiterals(value));
}

void wxMaskedTextCtrl::SetPlaceholder(char ch)
{
    m_model.SetPlaceholder(static_cast<unsigned char>(ch));
    UpdateDisplay(-1);
}

void wxMaskedTextCtrl::UpdateDisplay(long pos)
{
    // Where characters move along the places, a screen reader is told the one that went in and
    // the one that fell off the end, not the whole tail rewritten.
    const wxString text = m_model.GetDisplayText();
    const MaskModel::TextEdit edit = m_model.EditBetween(GetValue(), text);
    ShowText(text,
             TextChange{edit.removedFrom, edit.removedTo, edit.insertedFrom, edit.insertedTo});
    if (pos >= 0)
        MoveCaret(pos);
}

void wxMaskedTextCtrl::MoveCaret(long pos)
{
    const long at = m_model.NextEditablePosition(pos);
    SetSelection(at, at);
}

void wxMaskedTextCtrl::MoveCaretBack(long pos)
{
    const long at = m_model.PrevEditablePosition(pos);
    SetSelection(at, at);
}

long wxMaskedTextCtrl::SetCharAt(long pos, char ch)
{
    return m_model.SetCharAt(pos, static_cast<unsigned char>(ch));
}

int wxMaskedTextCtrl::DeleteRange(long from, long to)
{
    return m_model.DeleteRange(from, to);
}

long wxMaskedTextCtrl::InsertCharAt(long pos, char ch)
{
    return m_model.InsertCharAt(pos, static_cast<unsigned char>(ch));
}

bool wxMaskedTextCtrl::IsMaskEmpty() const
{
    return m_model.HasElements() ? m_model.IsMaskEmpty() : GetValue().empty();
}

void wxMaskedTextCtrl::Clear()
{
    if (!m_model.HasElements())
    {
        wxTextCtrl::Clear();
        return;
    }
    long from, to;
    GetSelection(&from, &to);
    m_model.DeleteRange(from, to);
    UpdateDisplay(from);
}

bool wxMaskedTextCtrl::Validate()
{
    return m_model.Validate(wxDateTime::Today().GetYear());
}

void wxMaskedTextCtrl::Bell()
{
    wxBell();
}

// GTK delivers typed characters only to an editable entry, so a read-only masked control keeps
// the native entry editable; the read-only state refuses every change GTK would make by itself
// (paste, cut, drop, the middle button, the context menu) while typing still goes through the
// mask.
void wxMaskedTextCtrl::SetEditable(bool editable)
{
    m_readOnly = !editable;
    if (!m_model.HasElements())
        wxTextCtrl::SetEditable(editable);
}

bool wxMaskedTextCtrl::IsEditable() const
{
    return !m_readOnly && wxTextCtrl::IsEditable();
}

void wxMaskedTextCtrl::OnMaskValueLaid()
{
    UpdateDisplay(0);
}

void wxMaskedTextCtrl::OnMaskFieldsTidied()
{
    UpdateDisplay(-1);
}

void wxMaskedTextCtrl::OnKeyDown(wxKeyEvent& event)
{
    // A key from GTK waits for the input method (OnKeyPassedOn); one sent by a program is
    // handled here.
    if (!m_model.HasElements() || HoldForInputMethod(event) || !ApplyKey(event))
        event.Skip();
}

bool wxMaskedTextCtrl::OnKeyPassedOn(const wxKeyEvent& event)
{
    return m_model.HasElements() && ApplyKey(event);
}

bool wxMaskedTextCtrl::ApplyKey(const wxKeyEvent& event)
{
    long from, to;
    GetSelection(&from, &to);

    const int key = MainBlockKey(event.GetKeyCode());
    const bool shift = event.ShiftDown();
    const EditScope scope(*this);
    switch (key)
    {
    case WXK_DELETE:
        DeleteForward(from, to);
        return true;
    case WXK_BACK:
        // Plain or with Shift, Backspace comes to OnChar; with Ctrl or Alt GTK would take it for
        // a word deletion of its own, which the read-only field refuses. Backspace is Backspace
        // whatever is held, as Delete is.
        if ((ShortcutModifiers(event) & (wxMOD_CONTROL | wxMOD_ALT)) == 0)
            return false;
        DeleteBackward(from, to);
        return true;
    case WXK_INSERT:
        SetOverwriting(!IsOverwriting());
        return true;
    case WXK_HOME:
    case WXK_LEFT:
    case WXK_UP:
    case WXK_RIGHT:
    case WXK_DOWN:
        if (shift)
            return false;
        if (key == WXK_HOME)
            MoveCaret(0);
        else if (key == WXK_LEFT || key == WXK_UP)
            MoveCaretBack(from - 1);
        else
            MoveCaret(from + 1);
        return true;
    default:
        return false;
    }
}

void wxMaskedTextCtrl::DeleteForward(long from, long to)
{
    const long caret = m_model.DeleteForward(from, to);
    if (caret >= 0)
        UpdateDisplay(caret);
}

void wxMaskedTextCtrl::DeleteBackward(long from, long to)
{
    const long caret = m_model.DeleteBackward(from, to);
    if (caret >= 0)
        UpdateDisplay(caret);
}

void wxMaskedTextCtrl::TypeKey(long from, long to, int code)
{
    const MaskModel::TypingOutcome typed = m_model.TypeKey(from, to, code, IsInsertMode());
    // A key that was taken ends with the text written again with its caret.
    if (typed.taken > 0)
        UpdateDisplay(typed.from);
    ShowTyping(typed);
}

size_t wxMaskedTextCtrl::TypeText(long from, long to, const wxString& text)
{
    // What the model lays anew is written as it tells; the caret follows.
    return ShowTyping(m_model.TypeText(from, to, text, IsInsertMode()));
}

size_t wxMaskedTextCtrl::ShowTyping(const MaskModel::TypingOutcome& typed)
{
    long shownFrom, shownTo;
    GetSelection(&shownFrom, &shownTo);
    if (shownFrom != typed.from || shownTo != typed.to)
        SetSelection(typed.from, typed.to);
    if (typed.refused)
        Bell();
    return typed.taken;
}

void wxMaskedTextCtrl::OnChar(wxKeyEvent& event)
{
    // A key held with Ctrl or Alt is the toolkit's (a key theme's binding, a mnemonic), never a
    // character typed into the mask.
    if (!m_model.HasElements() || ShortcutModifiers(event) != 0)
    {
        event.Skip();
        return;
    }
    long from, to;
    GetSelection(&from, &to);

    // A character: printable ASCII and Latin-1 go through the mask, anything beyond is refused
    // like a character the mask does not take; nothing typed reaches GTK's entry.
    const int code = static_cast<int>(event.GetUnicodeKey());
    if (code != WXK_NONE && code >= ' ' && code != WXK_DELETE)
    {
        const EditScope scope(*this);
        TypeKey(from, to, code);
        return;
    }
    if (event.GetKeyCode() == WXK_BACK)
    {
        const EditScope scope(*this);
        DeleteBackward(from, to);
        return;
    }
    event.Skip();
}

size_t wxMaskedTextCtrl::ApplyNativeEdit(const NativeEdit& edit)
{
    // What the read-only state leaves is what the keyboard does: typing, deleting by keys, and
    // a text written over the whole as the program writes it; a paste, a cut, a drop or a
    // deletion from the menu is refused.
    const bool byKeyboard = edit.route == NativeEdit::Route::Typed ||
                            edit.route == NativeEdit::Route::DeletedForward ||
                            edit.route == NativeEdit::Route::DeletedBackward ||
                            edit.route == NativeEdit::Route::Replaced;
    if (m_readOnly && !byKeyboard)
    {
        Bell();
        return 0;
    }
    switch (edit.route)
    {
    case NativeEdit::Route::Typed:
        return TypeText(edit.from, edit.to, edit.text);
    case NativeEdit::Route::Replaced:
        SetMaskedValue(edit.text);
        return edit.text.length();
    case NativeEdit::Route::Pasted:
        // Into an empty field a paste starts where a click there puts the caret.
        if (m_model.IsMaskEmpty())
        {
            const long first = m_model.NextEditablePosition(0);
            return TypeText(first, first, edit.text);
        }
        return TypeText(edit.from, edit.to, edit.text);
    case NativeEdit::Route::Moved:
    {
        const MaskModel::TypingOutcome moved =
            m_model.MoveText(edit.from, edit.to, edit.at, edit.text, IsInsertMode());
        if (moved.taken == 0)
        {
            Bell();
            return 0;
        }
        SetSelection(moved.from, moved.to);
        return moved.taken;
    }
    case NativeEdit::Route::DeletedForward:
        DeleteForward(edit.from, edit.to);
        return 0;
    case NativeEdit::Route::DeletedBackward:
        DeleteBackward(edit.from, edit.to);
        return 0;
    case NativeEdit::Route::Deleted:
        if (!m_model.HasEditableIn(edit.from, edit.to))
        {
            Bell();
            return 0;
        }
        m_model.DeleteRange(edit.from, edit.to);
        UpdateDisplay(edit.from);
        return 0;
    }
    return 0;
}

bool wxMaskedTextCtrl::OffersNativeCommand(NativeCommand WXUNUSED(command)) const
{
    // Cut, Paste and Delete all change the content.
    return !m_readOnly;
}

void wxMaskedTextCtrl::OnNativeFocusGrab()
{
    CollapseWholeSelection();
}

void wxMaskedTextCtrl::CollapseWholeSelection()
{
    long from, to;
    GetSelection(&from, &to);
    if (from == 0 && to == GetLastPosition())
        MoveCaret(0);
}

void wxMaskedTextCtrl::OnKillFocus(wxFocusEvent& WXUNUSED(event))
{
    Validate();
}

// Into an empty field the caret goes to the first editable position, wherever the click was and
// whether or not the field had the focus; a field holding characters takes the click natively.
void wxMaskedTextCtrl::OnLeftDown(wxMouseEvent& event)
{
    if (!IsMaskEmpty())
    {
        event.Skip();
        return;
    }
    // A press that GTK does not see gives no focus by itself.
    if (FindFocus() != this)
        SetFocus();
    MoveCaret(0);
}
