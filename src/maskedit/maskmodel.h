///////////////////////////////////////////////////////////////////////////////
// Name:        maskmodel.h
// Purpose:     The window-free part of the masked text control: the parsed mask, its
//              content, the position searches, editing primitives and date/time validation.
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_MASKMODEL_H
#define RADIXMORPH_MASKMODEL_H

#include "maskdata.h"

#include <wx/string.h>

#include <vector>

// Told about the two moments at which the content is written back as a whole, so that a
// control can rewrite its text there, in the same order as the model changes.
class wxMaskModelListener
{
public:
    // After every LayValue: the caret belongs on the first editable position.
    virtual void OnMaskValueLaid() = 0;
    // After a validation that tidied the fields: the caret stays where it is.
    virtual void OnMaskFieldsTidied() = 0;

protected:
    ~wxMaskModelListener() = default;
};

class wxMaskModel
{
public:
    wxMaskModel() = default;

    // Replaces the elements by those of the mask; the content becomes empty.
    void ParseMask(const wxString& mask);

    void SetListener(wxMaskModelListener* listener) { m_listener = listener; }

    bool HasElements() const { return !m_elements.empty(); }
    long GetCount() const { return static_cast<long>(m_elements.size()); }
    const wxMaskData& GetElement(long pos) const { return m_elements[pos]; }

    wxString GetDisplayText() const;
    // The editable characters only, placeholders included.
    wxString GetPlainValue() const;

    int GetPlaceholder() const { return m_placeholder; }
    // Returns false, changing nothing, when ch is not printable ASCII.
    bool SetPlaceholder(int ch);

    bool IsEditablePosition(long pos) const;
    long NextEditablePosition(long pos) const;
    long PrevEditablePosition(long pos) const;
    // The last editable position before pos, or -1 when there is none.
    long LastEditableBefore(long pos) const;
    bool IsMaskEmpty() const;

    wxString StripLiterals(const wxString& value) const;
    bool LayValue(const wxString& value);
    long SetCharAt(long pos, int ch);
    int DeleteRange(long from, long to);
    long InsertCharAt(long pos, int ch);

    // What Delete and Backspace do with the selection [from, to) (from = to for a caret): the
    // selected editable characters go, or else the nearest editable one after the selection
    // (Delete) or before it (Backspace), found in one search. Returns the editable position the
    // caret then belongs on (or the end), or -1 when there was nothing to delete (and nothing
    // changed).
    long DeleteForward(long from, long to);
    long DeleteBackward(long from, long to);

    // Whether typing ch would be taken: over the range [from, to) when it is not empty (its
    // editable characters removed, then ch inserted at from), else inserted or overwritten at
    // from. Decided on a copy, so nothing changes and nobody is told.
    bool AcceptsTyping(long from, long to, int ch, bool insertMode) const;

    // Checks and tidies the date and time fields; currentYear completes short years and
    // decides February where the mask has no year.
    bool Validate(int currentYear);

    bool IsDirty() const { return m_dirty; }
    bool IsValid() const { return m_valid; }

private:
    void MarkChanged();
    void AppendElement(MaskElementType type, MaskDateField field, unsigned char ch);
    bool IsEmptyElement(const wxMaskData& element) const;
    // Lays the value into the editable ones of these elements; false when a character was
    // dropped.
    bool FillEditable(std::vector<wxMaskData>& elements, const wxString& value) const;

    std::vector<wxMaskData> m_elements;
    wxMaskModelListener* m_listener = nullptr;
    unsigned char m_placeholder = '_';
    unsigned char m_decimalSeparator = '.';
    unsigned char m_thousandsSeparator = ',';
    unsigned char m_timeSeparator = ':';
    unsigned char m_dateSeparator = '/';
    bool m_dirty = true;
    bool m_valid = false;
};

#endif // RADIXMORPH_MASKMODEL_H
