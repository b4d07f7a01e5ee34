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

/// A single-line text control that takes its input through an input mask: hexadecimal digits,
/// digits, letters, date and time fields with validation, and fixed characters between them.
/// The mask language, validation and what each way of editing does are in the reference,
/// docs/maskedit.md (installed with the development package).
///
/// Typing, paste, drops, cut, key-theme deletions and input methods all go through the mask;
/// every edit writes the text once and raises one wxEVT_TEXT, and a refused one rings the bell
/// (Bell()) and changes nothing. The program's own wxTextCtrl writes (SetValue, ChangeValue,
/// WriteText, Replace, Remove) always stand and do not go through the mask. Needs wxGTK 3.
///
/// The content lives in the mask model's elements; every change goes to them first and is then
/// written into the native control as a whole.
class wxMaskedTextCtrl : public GatedTextCtrl, private MaskModelListener
{
public:
    /// For two-step creation: Create() makes the window.
    wxMaskedTextCtrl() { Init(); }
    /// Makes the control with the mask, and the value laid into it (see SetMaskedValue()).
    wxMaskedTextCtrl(wxWindow* parent, wxWindowID id, const wxString& mask,
                     const wxString& value = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = 0)
    {
        Init();
        Create(parent, id, mask, value, pos, size, style);
    }

    /// Makes the window. Fails for a mask that holds NUL or a character beyond 255; an empty
    /// mask makes a plain text control. The style takes wxTE_LEFT, wxTE_CENTRE, wxTE_RIGHT and
    /// the window styles.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& mask,
                const wxString& value = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    /// Lays a value into the positions, in either display form ("0A  FF  00  12") or plain form
    /// ("0AFF0012"), and raises wxEVT_TEXT once; "" empties the field.
    void SetMaskedValue(const wxString& value);
    /// The character empty positions show, '_' by default: one character from 1 to 255. What
    /// the positions hold stays.
    void SetPlaceholder(char ch);
    char GetPlaceholder() const { return static_cast<char>(m_model.GetPlaceholder()); }
    /// The text as shown, fixed characters and placeholders included (what GetValue() gives).
    wxString GetDisplayText() const;
    /// The characters of the positions that take input, placeholders included.
    wxString GetPlainValue() const;
    /// The value with the mask's fixed characters taken out.
    wxString StripLiterals(const wxString& value) const { return m_model.StripLiterals(value); }
    /// Lays a value into the positions as SetMaskedValue() does, without changing the caret;
    /// returns whether every character found a position that takes it.
    bool LayValue(const wxString& value) { return m_model.LayValue(value); }

    /// \name Positions and the caret
    /// Positions are character indexes of the text; each is one element of the mask.
    ///@{
    /// Rewrites the text from the positions and puts the caret at pos.
    void UpdateDisplay(long pos);
    /// The first position at or after pos, or at or before it, that takes input; -1 if none.
    long NextEditablePosition(long pos) const { return m_model.NextEditablePosition(pos); }
    long PrevEditablePosition(long pos) const { return m_model.PrevEditablePosition(pos); }
    bool IsEditablePosition(long pos) const { return m_model.IsEditablePosition(pos); }
    /// Puts the caret on the first position at or after pos (or at or before it) that takes
    /// input.
    void MoveCaret(long pos);
    void MoveCaretBack(long pos);
    ///@}

    /// \name Editing, as the keys do
    /// Each rings the bell where the mask refuses the character.
    ///@{
    /// Writes ch over the position (or the next one that takes input); returns the position
    /// after it, or -1 if refused.
    long SetCharAt(long pos, char ch);
    /// Deletes [from, to) through the mask, the following characters moving back; returns how
    /// many positions were emptied.
    int DeleteRange(long from, long to);
    /// Inserts ch at the position, the following characters moving on; returns the position
    /// after it, or -1 if refused.
    long InsertCharAt(long pos, char ch);
    /// Whether every position that takes input is empty.
    bool IsMaskEmpty() const;
    /// Whether typing inserts (the default) or overwrites; the Insert key switches.
    bool IsInsertMode() const { return !IsOverwriting(); }
    ///@}

    /// Removes only the selection, as the Delete key does; SetMaskedValue("") empties the field.
    virtual void Clear() wxOVERRIDE;
    /// Checks the date and time fields and tidies them (see the reference); also run when the
    /// field loses the focus. Returns whether they hold a date and time.
    virtual bool Validate() wxOVERRIDE;
    /// A read-only field still moves its caret and selects, and refuses every edit.
    virtual void SetEditable(bool editable) wxOVERRIDE;
    virtual bool IsEditable() const wxOVERRIDE;

    /// Called whenever typed input is refused; rings the desktop's bell. Override to be silent
    /// or to say so otherwise.
    virtual void Bell();

private:
    void Init();

    virtual void OnMaskValueLaid() wxOVERRIDE;
    virtual void OnMaskFieldsTidied() wxOVERRIDE;

    /// What GTK's entry would do by itself goes through the mask instead, or not at all.
    virtual bool DecidesNativeEdits() const wxOVERRIDE { return m_model.HasElements(); }
    virtual size_t ApplyNativeEdit(const NativeEdit& edit) wxOVERRIDE;
    virtual bool OffersNativeCommand(NativeCommand command) const wxOVERRIDE;
    virtual void OnNativeFocusGrab() wxOVERRIDE;

    virtual bool OnKeyPassedOn(const wxKeyEvent& event) wxOVERRIDE;
    /// The control's own keys (Delete, Backspace with Ctrl or Alt, Insert, Home, the arrows);
    /// false for any other key, which goes on.
    bool ApplyKey(const wxKeyEvent& event);

    void DeleteForward(long from, long to);
    void DeleteBackward(long from, long to);
    /// Types a key's character at the selection: each of its steps is written as the model
    /// tells it, and the text once more with the caret.
    void TypeKey(long from, long to, int code);
    /// Types the characters one after another from the selection, in one pass through the mask
    /// and one write; returns how many were taken.
    size_t TypeText(long from, long to, const wxString& text);
    /// Where typing leaves the caret, and the one bell if anything was refused.
    size_t ShowTyping(const MaskModel::TypingOutcome& typed);
    void CollapseWholeSelection();

    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    MaskModel m_model;
    /// The program made the control read-only: GTK's entry must still be editable for typed
    /// characters to arrive at all, so the state is kept here and refuses GTK's own edits.
    bool m_readOnly;

    wxDECLARE_DYNAMIC_CLASS(wxMaskedTextCtrl);
    wxDECLARE_EVENT_TABLE();
};

#endif // RADIXMORPH_MASKEDTEXTCTRL_H
