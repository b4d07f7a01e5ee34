///////////////////////////////////////////////////////////////////////////////
// Name:        gatedtextctrl.h
// Purpose:     A single-line text control whose GTK entry changes its text only by the
//              control's own rules.
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_GATEDTEXTCTRL_H
#define RADIXMORPH_GATEDTEXTCTRL_H

#include <wx/textctrl.h>

typedef struct _GtkEditable GtkEditable;
typedef struct _GtkWidget GtkWidget;
typedef struct _GtkMenu GtkMenu;
typedef struct _GtkClipboard GtkClipboard;
typedef struct _GtkSelectionData GtkSelectionData;
typedef struct _GdkDragContext GdkDragContext;
typedef union _GdkEvent GdkEvent;
typedef struct _GdkEventButton GdkEventButton;
typedef struct _GSignalInvocationHint GSignalInvocationHint;
typedef struct _GValue GValue;

// GTK's entry edits its text by itself in many ways that never pass a wx key handler: characters
// from input methods and from non-ASCII or dead keys, paste from the clipboard and the middle
// button, drops, context-menu items, key-theme bindings. This control stops every such change
// in GTK's insert-text and delete-text signals, before it reaches the text, and hands it to the
// derived control, which applies what its rules allow through its own writes. So nothing is
// undone after the fact, and the native text is always what the control's rules produced.
//
// The program's own writes (SetValue, ChangeValue, WriteText, AppendText, Replace, Remove)
// always stand.
class GatedTextCtrl : public wxTextCtrl
{
public:
    GatedTextCtrl() = default;
    virtual ~GatedTextCtrl();

    bool Create(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                const wxSize& size, long style);

    virtual void WriteText(const wxString& text) wxOVERRIDE;
    virtual void Remove(long from, long to) wxOVERRIDE;

protected:
    // The context-menu commands that change the text.
    enum class NativeCommand
    {
        Cut,
        Paste,
        Delete
    };

    virtual void DoSetValue(const wxString& value, int flags) wxOVERRIDE;

    // Whether the control decides GTK's own edits at all; when not, they go through unchanged.
    virtual bool DecidesNativeEdits() const = 0;
    // Text GTK would type at the caret, replacing any selection: what an input method or a
    // composed, non-ASCII or emoji character commits without passing the control's key handler.
    virtual void TypeNativeText(const wxString& text) = 0;
    // Text pasted (from the clipboard or the middle button) or dropped: at the position given
    // (the pointer's), or at the caret when it is -1. Returns whether anything was taken.
    virtual bool PasteNativeText(long at, const wxString& text) = 0;
    // A deletion GTK would make by itself: a key it handles (Delete, Ctrl+K in the Emacs key
    // theme), cut, the context menu's Delete, the source side of a drag that moves text.
    virtual void DeleteNativeRange(long from, long to) = 0;
    // Whether the context menu offers the command: what would change nothing is not offered.
    virtual bool OffersNativeCommand(NativeCommand command) const = 0;
    // GTK has given the entry the keyboard focus by a grab (Tab, a mnemonic, SetFocus) and
    // selected its whole text, as GTK does on such a grab.
    virtual void OnNativeFocusGrab() {}

    // A refused typed edit leaves the selection as it was. GTK collapses the selection once a
    // typed character is refused, so it is put back at the end of GTK's handling, before the
    // next repaint.
    void KeepSelection();

    // GTK shows a block caret while typing overwrites.
    void ShowOverwriteCaret(bool overwrite);

    // What a paste at that position replaces, as GTK decides it: the selection when the
    // position is inside it (or -1), else nothing, just before the position.
    void RangeForPaste(long at, long* from, long* to) const;

private:
    // Marks the program's own writes while they run, so that they pass the gate.
    class OwnEdit
    {
    public:
        explicit OwnEdit(GatedTextCtrl& ctrl);
        ~OwnEdit();

    private:
        GatedTextCtrl& m_ctrl;
    };

    GtkWidget* Entry() const;
    long PositionAtX(int widgetX) const;
    void RequestPaste(GtkClipboard* clipboard, long at);
    void EndOfDispatchSoon();

    static void OnInsertText(GtkEditable* editable, const char* text, int length, int* position,
                             GatedTextCtrl* ctrl);
    static void OnDeleteText(GtkEditable* editable, int from, int to, GatedTextCtrl* ctrl);
    static int OnInsertionStarts(GSignalInvocationHint* hint, unsigned count, const GValue* params,
                                 void* ctrl);
    static void OnPasteClipboard(GtkWidget* entry, GatedTextCtrl* ctrl);
    static int OnButtonPress(GtkWidget* entry, GdkEventButton* event, GatedTextCtrl* ctrl);
    static void OnDragDataReceived(GtkWidget* entry, GdkDragContext* context, int x, int y,
                                   GtkSelectionData* data, unsigned info, unsigned time,
                                   GatedTextCtrl* ctrl);
    static void OnPopulatePopup(GtkWidget* entry, GtkWidget* menu, GatedTextCtrl* ctrl);
    static void OnGrabFocus(GtkWidget* entry, GatedTextCtrl* ctrl);
    static int OnDispatchEnd(void* ctrl);

    int m_ownEdits = 0;
    // A deletion GTK began by itself. GTK deletes the selection (or, overwriting, the character
    // at the caret) just before it inserts typed or pasted text, so a deletion is decided only
    // once it is clear that no insertion follows it in the same handling.
    bool m_hasHeldDeletion = false;
    long m_heldFrom = 0;
    long m_heldTo = 0;
    bool m_hasKeptSelection = false;
    int m_keptBound = 0;
    int m_keptCursor = 0;
    unsigned m_dispatchEndSource = 0;
    unsigned long m_insertionHook = 0;
};

#endif // RADIXMORPH_GATEDTEXTCTRL_H
