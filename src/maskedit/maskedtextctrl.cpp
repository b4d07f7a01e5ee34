///////////////////////////////////////////////////////////////////////////////
// Name:        maskedtextctrl.cpp
// Purpose:     wxMaskedTextCtrl: keyboard, mouse and focus handling over the mask model.
///////////////////////////////////////////////////////////////////////////////

#include "maskedtextctrl.h"

#include "asciichars.h"

#include <wx/datetime.h>
#include <wx/utils.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxMaskedTextCtrl, wxTextCtrl);

wxBEGIN_EVENT_TABLE(wxMaskedTextCtrl, wxTextCtrl)
    EVT_KEY_DOWN(wxMaskedTextCtrl::OnKeyDown)
    EVT_CHAR(wxMaskedTextCtrl::OnChar)
    EVT_SET_FOCUS(wxMaskedTextCtrl::OnSetFocus)
    EVT_KILL_FOCUS(wxMaskedTextCtrl::OnKillFocus)
    EVT_LEFT_DOWN(wxMaskedTextCtrl::OnLeftDown)
    EVT_MIDDLE_DOWN(wxMaskedTextCtrl::OnMiddleDown)
    EVT_TEXT_PASTE(wxID_ANY, wxMaskedTextCtrl::OnClipboardChange)
    EVT_TEXT_CUT(wxID_ANY, wxMaskedTextCtrl::OnClipboardChange)
    EVT_TEXT(wxID_ANY, wxMaskedTextCtrl::OnTextUpdated)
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
    m_insertMode = true;
    m_readOnly = false;
    m_writeDepth = 0;
    m_haveKeyDownSelection = false;
    m_keyDownFrom = 0;
    m_keyDownTo = 0;
    m_model.SetListener(this);
}

bool wxMaskedTextCtrl::Create(wxWindow* parent, wxWindowID id, const wxString& mask,
                              const wxString& value, const wxPoint& pos, const wxSize& size,
                              long style)
{
    if (!wxTextCtrl::Create(parent, id, value, pos, size, style, wxDefaultValidator, "text"))
        return false;
    // No native length limit: at a limit GTK drops a typed character before it is reported, so
    // a full field could not be typed into. The text is always written whole from the elements.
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
    SetValue(m_model.GetDisplayText());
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
// the native entry editable and instead turns away every change that does not come through the
// mask: paste, cut, the middle-button paste, and (restored afterwards) drops.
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

void wxMaskedTextCtrl::DoSetValue(const wxString& value, int flags)
{
    ++m_writeDepth;
    wxTextCtrl::DoSetValue(value, flags);
    --m_writeDepth;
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
    if (!m_model.HasElements())
    {
        event.Skip();
        return;
    }
    long from, to;
    GetSelection(&from, &to);
    m_haveKeyDownSelection = false;

    const int key = MainBlockKey(event.GetKeyCode());
    const bool shift = event.ShiftDown();
    switch (key)
    {
    case WXK_DELETE:
        DeleteForward(from, to);
        return;
    case WXK_INSERT:
        m_insertMode = !m_insertMode;
        return;
    case WXK_HOME:
    case WXK_LEFT:
    case WXK_UP:
    case WXK_RIGHT:
    case WXK_DOWN:
        if (shift)
            break;
        if (key == WXK_HOME)
            MoveCaret(0);
        else if (key == WXK_LEFT || key == WXK_UP)
            MoveCaretBack(from - 1);
        else
            MoveCaret(from + 1);
        return;
    default:
        break;
    }
    m_haveKeyDownSelection = true;
    m_keyDownFrom = from;
    m_keyDownTo = to;
    event.Skip();
}

void wxMaskedTextCtrl::DeleteForward(long from, long to)
{
    const long count = m_model.GetCount();
    if (from == to)
    {
        for (long pos = from; pos < count; ++pos)
        {
            if (m_model.DeleteRange(pos, pos + 1) > 0)
            {
                UpdateDisplay(pos);
                return;
            }
        }
        return;
    }
    // With only fixed positions selected, the nearest editable position after them goes.
    for (long shift = 0; to + shift <= count; ++shift)
    {
        if (m_model.DeleteRange(from + shift, to + shift) > 0)
        {
            UpdateDisplay(from + shift);
            return;
        }
    }
}

void wxMaskedTextCtrl::DeleteBackward(long from, long to)
{
    if (from != to && m_model.DeleteRange(from, to) > 0)
    {
        UpdateDisplay(from);
        return;
    }
    for (long pos = from - 1; pos >= 0; --pos)
    {
        if (m_model.DeleteRange(pos, pos + 1) > 0)
        {
            UpdateDisplay(pos);
            return;
        }
    }
}

void wxMaskedTextCtrl::TypeChar(long from, long to, char ch)
{
    if (from == to)
    {
        if (!m_model.IsEditablePosition(from))
        {
            Bell();
            MoveCaret(from);
            return;
        }
        FinishTyping(m_insertMode ? InsertCharAt(from, ch) : SetCharAt(from, ch), from);
        return;
    }
    if (m_model.DeleteRange(from, to) == 0)
    {
        Bell();
        MoveCaret(from);
        return;
    }
    FinishTyping(InsertCharAt(from, ch), from);
}

void wxMaskedTextCtrl::FinishTyping(long typedAt, long from)
{
    if (typedAt >= 0)
    {
        UpdateDisplay(typedAt + 1);
        return;
    }
    Bell();
    UpdateDisplay(from);
}

void wxMaskedTextCtrl::OnChar(wxKeyEvent& event)
{
    if (!m_model.HasElements())
    {
        event.Skip();
        return;
    }
    long from, to;
    if (m_haveKeyDownSelection)
    {
        from = m_keyDownFrom;
        to = m_keyDownTo;
        m_haveKeyDownSelection = false;
    }
    else
    {
        GetSelection(&from, &to);
    }

    const int code = event.GetKeyCode();
    if (AsciiIsPrintable(code))
    {
        TypeChar(from, to, static_cast<char>(code));
        return;
    }
    if (code == WXK_BACK)
    {
        DeleteBackward(from, to);
        return;
    }
    event.Skip();
}

void wxMaskedTextCtrl::OnSetFocus(wxFocusEvent& WXUNUSED(event))
{
    wxWindow::SetFocus();
    CollapseWholeSelection();
    // GTK selects the whole text of an entry reached by the keyboard only after reporting the
    // focus, so the same check runs again once it has.
    CallAfter(&wxMaskedTextCtrl::CollapseWholeSelection);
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

void wxMaskedTextCtrl::OnLeftDown(wxMouseEvent& event)
{
    if (FindFocus() != this && IsMaskEmpty())
    {
        SetFocus();
        MoveCaret(0);
        return;
    }
    event.Skip();
}

void wxMaskedTextCtrl::OnMiddleDown(wxMouseEvent& event)
{
    if (!IsGuarded())
        event.Skip();
}

void wxMaskedTextCtrl::OnClipboardChange(wxClipboardTextEvent& event)
{
    if (!IsGuarded())
        event.Skip();
}

void wxMaskedTextCtrl::OnTextUpdated(wxCommandEvent& event)
{
    if (!IsGuarded() || m_writeDepth > 0 || GetValue() == m_model.GetDisplayText())
    {
        event.Skip();
        return;
    }
    // A change GTK made by itself (a drop, or the removal of a selection just before a typed
    // character is reported): the owner never sees it, and the elements are shown again once
    // GTK has finished, unless the typed character has done that already.
    CallAfter(&wxMaskedTextCtrl::RestoreDisplayIfForeign);
}

void wxMaskedTextCtrl::RestoreDisplayIfForeign()
{
    if (GetValue() != m_model.GetDisplayText())
        UpdateDisplay(-1);
}
