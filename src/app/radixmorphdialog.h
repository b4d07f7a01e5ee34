///////////////////////////////////////////////////////////////////////////////
// Name:        radixmorphdialog.h
// Purpose:     The converter dialog: one 32-bit number in hexadecimal, decimal and binary.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_RADIXMORPHDIALOG_H
#define RADIXMORPH_RADIXMORPHDIALOG_H

#include "bitgrid.h"
#include "numberforms.h"

#include <wx/dialog.h>

#include <cstdint>

class wxMaskedTextCtrl;
class wxNumericTextCtrl;

enum
{
    ID_HEX_TEXT = 10001,
    ID_DECIMAL_TEXT = 10002,
    ID_EXIT = 10015,
    ID_ABOUT = 10016,
    ID_HELP = 10017,
    ID_BYTE3_LABEL = 10037,
    ID_BYTE2_LABEL = 10038,
    ID_BYTE1_LABEL = 10039,
    ID_BYTE0_LABEL = 10040
};

// The check box of bit n has the id BitBoxIds[n]. Bit 28 shares 10017 with Help: the event table
// tells them apart by event type.
constexpr int BitBoxIds[BitCount] = {10036, 10035, 10034, 10033, 10032, 10014, 10013, 10012,
                                     10031, 10030, 10029, 10028, 10027, 10011, 10010, 10009,
                                     10026, 10025, 10024, 10023, 10022, 10008, 10007, 10006,
                                     10021, 10020, 10019, 10018, 10017, 10005, 10004, 10003};

// The label that shows byte k in binary has the id ByteLabelIds[k].
constexpr int ByteLabelIds[ByteCount] = {ID_BYTE0_LABEL, ID_BYTE1_LABEL, ID_BYTE2_LABEL,
                                         ID_BYTE3_LABEL};

// A title bar with its menu, close and minimise boxes; no maximise box, no resizing border.
constexpr long ConverterDialogStyle =
    wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxCLIP_CHILDREN;

class CRadixmorphDialog : public wxDialog
{
public:
    CRadixmorphDialog(wxWindow* parent = nullptr, wxWindowID id = wxID_ANY,
                      const wxString& caption = wxEmptyString,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = ConverterDialogStyle, const wxString& name = "DialogBox");

    void CreateControls();

    uint32_t GetNumber() const { return m_value; }

    void UpdateBinaryLabels();
    void UpdateBitBoxes();
    void SetBit(unsigned bit, bool state);

    void OnHexTextUpdated(wxCommandEvent& event);
    void OnDecimalTextUpdated(wxCommandEvent& event);
    void OnBitClick(wxCommandEvent& event);
    void OnExitClick(wxCommandEvent& event);
    void OnAboutClick(wxCommandEvent& event);
    void OnHelpClick(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

private:
    // Where an edit of the number came from: that form already shows it.
    enum class Form
    {
        Hexadecimal,
        Decimal,
        Bits
    };

    bool TakeNumber(uint32_t number);
    // The one writer of the forms: shows m_value in every form but the one it came from, and
    // in the byte labels, which no edit comes from.
    void ShowNumberExcept(Form source);

    wxMaskedTextCtrl* m_hexCtrl = nullptr;
    wxNumericTextCtrl* m_decCtrl = nullptr;
    BitGrid m_bitGrid;
    uint32_t m_value = 0;
    // False while the constructor builds the controls: the hexadecimal field notifies as it is
    // made and given its placeholder, before the other forms exist.
    bool m_ready = false;

    wxDECLARE_DYNAMIC_CLASS(CRadixmorphDialog);
    wxDECLARE_EVENT_TABLE();
};

#endif // RADIXMORPH_RADIXMORPHDIALOG_H
