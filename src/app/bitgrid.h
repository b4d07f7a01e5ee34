///////////////////////////////////////////////////////////////////////////////
// Name:        bitgrid.h
// Purpose:     The converter's 32 bit boxes in four rows, each with its byte in binary.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_BITGRID_H
#define RADIXMORPH_BITGRID_H

#include "numberforms.h"

#include <cstdint>

class wxCheckBox;
class wxSizer;
class wxStaticText;
class wxWindow;

// The boxes and labels are the dialog's own children, with the ids its event table names, so
// their clicks go to the dialog's handler as ever; this keeps what the grid is made of and how it
// shows a number, apart from the dialog's keeping the forms in step.
class BitGrid
{
public:
    // Adds the row of one byte to the column: its eight boxes, most significant first, and the
    // label that shows the byte, as the number is written (also where the dialog is mirrored).
    void AddRow(wxWindow* parent, wxSizer* column, unsigned byte);

    // Shows the number in the boxes and the labels, or in the labels only (after a click, whose
    // box already shows its bit), writing only what changed.
    void ShowBoxesAndLabels(uint32_t number);
    void ShowLabels(uint32_t number);

    bool IsChecked(unsigned bit) const;
    // The bit whose box has the id, or BitCount for none.
    static unsigned BitOfBoxId(int id);

private:
    wxStaticText* m_byteLabels[ByteCount] = {};
    wxCheckBox* m_bitBoxes[BitCount] = {};
};

#endif // RADIXMORPH_BITGRID_H
