///////////////////////////////////////////////////////////////////////////////
// Name:        maskedtextctrl.h
// Purpose:     A single-line text control that takes its input through an input mask.
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_MASKEDTEXTCTRL_H
#define RADIXMORPH_MASKEDTEXTCTRL_H

#include "maskmodel.h"

#include <wx/textctrl.h>

// The content lives in the mask model's elements; every change goes to them first and is then
// written into the native control as a whole, with the usual text-updated notification.
class wxMaskedTextCtrl : public wxTextCtrl, private wxMaskModelListener
{
public:
    wxMaskedTextCtrl() { Init(); }
    wxMaskedTextCtrl(wxWindow* parent, wxWindowID id, const wxString& mask,
                     const wxString& value = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = 0)
    {
        Init();
        Create(parent, id, mask, value, pos, size, style);
    }

    bool Create(wxWindow* parent, wxWindowID id, const wxString& mask,
                const wxString& value = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    // Values: either display form ('0A  FF  00  12') or plain ('0AFF0012').
    void SetMaskedValue(const wxString& value);
    void SetPlaceholder(char ch);
    char GetPlaceholder() const { return static_cast<char>(m_model.GetPlaceholder()); }
    wxString GetDisplayText() const;
    wxString GetPlainValue() const;
    wxString StripLiterals(const wxString& value) const { return m_model.StripLiterals(value); }
    bool LayValue(const wxString& value) { return m_model.LayValue(value); }

    // Caret placement and the position searches; positions are element indexes.
    void UpdateDisplay(long pos);
    long NextEditablePosition(long pos) const { return m_model.NextEditablePosition(pos); }
    long PrevEditablePosition(long pos) const { return m_model.PrevEditablePosition(pos); }
    bool IsEditablePosition(long pos) const { return m_model.IsEditablePosition(pos); }
    void MoveCaret(long pos);
    void MoveCaretBack(long pos);

    // Editing primitives.
    long SetCharAt(long pos, char ch);
    int DeleteRange(long from, long to);
    long InsertCharAt(long pos, char ch);
    bool IsMaskEmpty() const;
    bool IsInsertMode() const { return m_insertMode; }

    virtual void Clear() wxOVERRIDE;
    virtual bool Validate() wxOVERRIDE;
    virtual void SetEditable(bool editable) wxOVERRIDE;
    virtual bool IsEditable() const wxOVERRIDE;

    // Called whenever typed input is refused.
    virtual void Bell();

protected:
    virtual void DoSetValue(const wxString& value, int flags) wxOVERRIDE;

private:
    void Init();

    virtual void OnMaskValueLaid() wxOVERRIDE;
    virtual void OnMaskFieldsTidied() wxOVERRIDE;

    void DeleteForward(long from, long to);
    void DeleteBackward(long from, long to);
    void TypeChar(long from, long to, char ch);
    void FinishTyping(long typedAt, long from);
    bool IsGuarded() const { return m_readOnly && m_model.HasElements(); }
    void RestoreDisplayIfForeign();
    void CollapseWholeSelection();

    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMiddleDown(wxMouseEvent& event);
    void OnClipboardChange(wxClipboardTextEvent& event);
    void OnTextUpdated(wxCommandEvent& event);

    wxMaskModel m_model;
    bool m_insertMode;
    bool m_readOnly;
    // Depth of the program's own text writes, to tell them from changes GTK makes by itself.
    int m_writeDepth;
    // The selection as it was when the key went down: GTK has already removed a selection by
    // the time it reports the typed character.
    bool m_haveKeyDownSelection;
    long m_keyDownFrom;
    long m_keyDownTo;

    wxDECLARE_DYNAMIC_CLASS(wxMaskedTextCtrl);
    wxDECLARE_EVENT_TABLE();
};

#endif // RADIXMORPH_MASKEDTEXTCTRL_H
