///////////////////////////////////////////////////////////////////////////////
// Name:        gatedtextctrl.h
// Purpose:     A single-line text control whose GTK entry changes its text only by the
//              control's own rules.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_GATEDTEXTCTRL_H
#define RADIXMORPH_GATEDTEXTCTRL_H

#include <wx/textctrl.h>

#include <memory>

/// For controls derived from GatedTextCtrl: an edit GTK's entry would make by itself, by what it
/// means to do. GTK names the intent in the signal that asks for it, and the control decides it
/// there, before anything has changed.
struct NativeEdit
{
    enum class Route
    {
        /// Typed text that did not come as one key's character: an input method's commit, or
        /// text GTK inserts at a position by itself. It replaces [from, to) (the selection), or,
        /// where typing overwrites, the character at the caret.
        Typed,
        /// Pasted from the clipboard or the middle button, or dropped from elsewhere: replaces
        /// [from, to), which is empty but for a paste into the selection.
        Pasted,
        /// Dragged within the field: [from, to) goes, and the text comes where it is dropped, at
        /// `at`.
        Moved,
        /// Deleted as a key deletes towards the end (Ctrl+K, Alt+D in the Emacs key theme) or
        /// towards the start (Ctrl+Backspace, GTK's Backspace): [from, to) is what GTK would
        /// delete.
        DeletedForward,
        DeletedBackward,
        /// Deleted as a whole: cut, the context menu's Delete, the source side of a drag that
        /// moves the text elsewhere, an input method's deletion around the caret.
        Deleted,
        /// The whole text replaced by the accessibility interface (a screen reader's
        /// setTextContents): [from, to) is all of it.
        Replaced
    };

    Route route;
    long from;
    long to;
    wxString text;
    long at = -1;
};

/// For controls derived from GatedTextCtrl: one of the control's own writes told as the edit the
/// user made, where that is not what changed in the text (a mask's characters move along when
/// one goes in): [removedFrom, removedTo) of the text before went, and [insertedFrom, insertedTo)
/// of the text after came.
struct TextChange
{
    long removedFrom;
    long removedTo;
    long insertedFrom;
    long insertedTo;
};

/// The common base of wxMaskedTextCtrl and wxNumericTextCtrl: a program makes one of those; this
/// class's protected interface is for a control derived from it.
///
/// GTK's entry edits its text by itself in many ways that never pass a wx key handler: characters
/// from input methods and from non-ASCII or dead keys, paste from the clipboard and the middle
/// button, drops, context-menu items, key-theme bindings. This control meets every such edit in
/// the signal that asks for it, where GTK names its intent, stops it there and hands it to the
/// derived control as one NativeEdit, which applies what its rules allow through its own writes.
/// Nothing is held for later and nothing is undone after the fact: a refused edit changes nothing
/// at all, not even the selection.
///
/// Typing goes through an input method of the control's own, so that what it commits is decided
/// before GTK's entry has begun to replace the selection, and its preedit is shown beside the
/// text instead of inside it.
///
/// The program's own writes (SetValue, ChangeValue, WriteText, AppendText, Replace, Remove)
/// always stand.
///
/// The gate relies on five members of wxGTK's implementation, checked against wx 3.2.2 and
/// checked again at build time: GTKIMFilterKeypress, GTKEntryOnKeypress, GTKDoInsertTextFromIM,
/// m_imKeyEvent and EventsSuppressor (docs/platform.md, "The wxGTK members the gate relies on").
class GatedTextCtrl : public wxTextCtrl
{
public:
    GatedTextCtrl();
    virtual ~GatedTextCtrl();

    bool Create(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                const wxSize& size, long style);

    virtual void WriteText(const wxString& text) wxOVERRIDE;
    virtual void Remove(long from, long to) wxOVERRIDE;

protected:
    /// The context-menu commands that change the text.
    enum class NativeCommand
    {
        Cut,
        Paste,
        Delete
    };

    /// Holds back the caret and selection notifications (and so the accessibility interface's
    /// caret events) while one edit makes several writes, so that the caret is told to move once,
    /// to where the edit leaves it.
    class EditScope
    {
    public:
        explicit EditScope(GatedTextCtrl& ctrl);
        ~EditScope();
        EditScope(const EditScope&) = delete;
        EditScope& operator=(const EditScope&) = delete;

    private:
        GatedTextCtrl& m_ctrl;
    };

    virtual void DoSetValue(const wxString& value, int flags) wxOVERRIDE;
#ifdef __WXGTK__
    /// The toolkit's own hook for the keys its input method is given (GdkEventKey is its type).
    virtual int GTKIMFilterKeypress(GdkEventKey* event) const wxOVERRIDE;
#endif

    /// Whether the control decides GTK's own edits at all; when not, they go through unchanged.
    virtual bool DecidesNativeEdits() const = 0;
    /// Applies what the control's rules allow of the edit; returns how many characters of its
    /// text were taken.
    virtual size_t ApplyNativeEdit(const NativeEdit& edit) = 0;
    /// Whether the context menu offers the command: what would change nothing is not offered.
    virtual bool OffersNativeCommand(NativeCommand command) const = 0;
    /// GTK has given the entry the keyboard focus by a grab (Tab, a mnemonic, SetFocus) and
    /// selected its whole text, as GTK does on such a grab.
    virtual void OnNativeFocusGrab() {}

    /// Writes the text into the native entry where it differs from what is there, so that the
    /// accessibility interface is told of just the characters that changed, and sends the
    /// text-updated notification as SetValue does (once, also when nothing changed).
    void ShowText(const wxString& text);
    /// The same, but the accessibility interface is told the change as the user made it (which
    /// a screen reader speaks), in place of the characters that changed; nothing when the text
    /// stays as it was.
    void ShowText(const wxString& text, const TextChange& told);

    /// Whether typing overwrites instead of inserting. The entry's own overwrite mode is the
    /// one record of it, so that GTK's block caret and the control's typing never disagree,
    /// whatever switched it (the control's Insert key, a key theme's toggle-overwrite).
    void SetOverwriting(bool overwrite);
    bool IsOverwriting() const;

    /// The modifiers that make the key being handled a shortcut for the toolkit (key-theme
    /// bindings, mnemonics, accelerators), never text to type: wxMOD_CONTROL, wxMOD_ALT, and
    /// wxMOD_META for Super, Hyper or Meta. AltGr, which chooses a character, is none of these.
    static int ShortcutModifiers(const wxKeyEvent& event);

    /// Tells input methods what the field takes.
    void SetInputPurposeDigits();

    /// Keys go to the input method first, as GtkEntry gives them, so that a key keeps its place
    /// among the characters typed before it (an input method may hand those back later) and
    /// edits a composition while one is open. A key-down handler calls this for a key it would
    /// act on: true when the key came from the toolkit and is held for the input method (the
    /// handler then passes it on, and acts on it in OnKeyPassedOn once the input method has
    /// passed it on too); false for a key that reached the handler by no other way (sent by a
    /// program), which the handler acts on at once.
    bool HoldForInputMethod(const wxKeyEvent& event);
    /// A held key that the input method passed on: the control's own handling of it. Returns
    /// whether it was handled; then nothing else happens with the key.
    virtual bool OnKeyPassedOn(const wxKeyEvent& WXUNUSED(event))
    {
        return false;
    }

private:
    /// The GTK side: the entry's signal handlers and what they keep, all in the source file, so
    /// that this header names no GTK type and another port is another gate, not another
    /// interface.
    class Native;
    class OwnWrite;

    /// What a paste at that position replaces, as GTK decides it: the selection when the
    /// position is inside it (or -1), else nothing, just before the position.
    void RangeForPaste(long at, long* from, long* to) const;
    size_t Apply(const NativeEdit& edit);
    void ApplyToSelection(NativeEdit::Route route);
    /// Writes the characters of the text that differ from what the entry shows.
    void WriteDifference(const wxString& shown, const wxString& text);

    int m_ownWrites = 0;
    const std::unique_ptr<Native> m_native;
};

#endif // RADIXMORPH_GATEDTEXTCTRL_H
