///////////////////////////////////////////////////////////////////////////////
// Name:        maskedtextctrl.h
// Purpose:     A single-line text control that takes its input through an input mask.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_MASKEDTEXTCTRL_H
#define RADIXMORPH_MASKEDTEXTCTRL_H

#include "gatedtextctrl.h"
#include "radixmorph/maskmodel.h"

// The content lives in the mask model's elements; every change goes to them first and is then
// written into the native control as a whole, with the usual text-updated notification.
class wxMaskedTextCtrl : public GatedTextCtrl, private MaskModelListener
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

private:
    void Init();

    virtual void OnMaskValueLaid() wxOVERRIDE;
    virtual void OnMaskFieldsTidied() wxOVERRIDE;

    // What GTK's entry would do by itself goes through the mask instead, or not at all.
    virtual bool DecidesNativeEdits() const wxOVERRIDE { return m_model.HasElements(); }
    virtual size_t ApplyNativeEdit(const NativeEdit& edit) wxOVERRIDE;
    virtual bool OffersNativeCommand(NativeCommand command) const wxOVERRIDE;
    virtual void OnNativeFocusGrab() wxOVERRIDE;

    void DeleteForward(long from, long to);
    void DeleteBackward(long from, long to);
    // Types one character at the selection, as a key would; false when it is refused.
    bool TypeChar(long from, long to, int code);
    // Types the characters one after another from the selection, in one pass through the mask
    // and one write, with one bell if any was refused; returns how many were taken.
    size_t TypeText(long from, long to, const wxString& text);
    void CollapseWholeSelection();

    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    MaskModel m_model;
    bool m_insertMode;
    // The program made the control read-only: GTK's entry must still be editable for typed
    // characters to arrive at all, so the state is kept here and refuses GTK's own edits.
    bool m_readOnly;

    wxDECLARE_DYNAMIC_CLASS(wxMaskedTextCtrl);
    wxDECLARE_EVENT_TABLE();
};

#endif // RADIXMORPH_MASKEDTEXTCTRL_H
