///////////////////////////////////////////////////////////////////////////////
// Name:        bitgrid.cpp
// Purpose:     BitGrid: the bit boxes and byte labels, made and shown.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "bitgrid.h"

#include "growtofit.h"
#include "radixmorphdialog.h"
#include "standalone.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <vector>

namespace
{

const wxSize ByteLabelSize(55, 16);

void FitByteLabel(wxStaticText* label)
{
    // What the label adds around its text: its border, the theme's padding.
    const wxSize padding = label->GetBestSize() - label->GetTextExtent(label->GetLabel());
    const int width = WidestTextWidth(label, FormatByteBits(0, 0), "01") + std::max(padding.x, 0);
    const int height = label->GetTextExtent("01").y + std::max(padding.y, 0);
    GrowToFit(label, ByteLabelSize, wxSize(width, height));
}

} // namespace

void BitGrid::AddRow(wxWindow* parent, wxSizer* column, unsigned byte)
{
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0);
    std::vector<wxWindow*> places;
    for (int bit = static_cast<int>(byte) * 8 + 7; bit >= static_cast<int>(byte) * 8; --bit)
    {
        wxCheckBox* box = new wxCheckBox(parent, BitBoxIds[bit], wxString::Format("%02d", bit));
        box->SetValue(false);
        m_bitBoxes[bit] = box;
        places.push_back(box);
    }
    // It shows the row's byte; it is not the name of any box.
    wxStaticText* label =
        new StandaloneText(parent, ByteLabelIds[byte], FormatByteBits(0, byte), wxDefaultPosition,
                           ByteLabelSize, wxST_NO_AUTORESIZE | wxALIGN_CENTRE | wxBORDER_STATIC);
    FitByteLabel(label);
    m_byteLabels[byte] = label;
    places.push_back(label);
    // A number reads left to right in every language, while GTK mirrors the whole dialog in a
    // right-to-left one: there the row is laid out the other way round, so that the mirror
    // shows it as written. Each box keeps its own check mark left of its number too.
    if (parent->GetLayoutDirection() == wxLayout_RightToLeft)
        std::reverse(places.begin(), places.end());
    for (wxWindow* place : places)
    {
        place->SetLayoutDirection(wxLayout_LeftToRight);
        row->Add(place, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }
}

// Only what changed is written, so that a bit click, which changes one byte, writes one label
// and no box, and a typed digit only the boxes it changes.
void BitGrid::ShowLabels(uint32_t number)
{
    for (unsigned byte = 0; byte < ByteCount; ++byte)
    {
        const wxString bits = FormatByteBits(number, byte);
        if (m_byteLabels[byte]->GetLabel() != bits)
            m_byteLabels[byte]->SetLabel(bits);
    }
}

void BitGrid::ShowBoxesAndLabels(uint32_t number)
{
    for (unsigned bit = 0; bit < BitCount; ++bit)
    {
        const bool set = (number >> bit) & 1u;
        if (m_bitBoxes[bit]->GetValue() != set)
            m_bitBoxes[bit]->SetValue(set);
    }
    ShowLabels(number);
}

bool BitGrid::IsChecked(unsigned bit) const
{
    return m_bitBoxes[bit]->GetValue();
}

unsigned BitGrid::BitOfBoxId(int id)
{
    for (unsigned bit = 0; bit < BitCount; ++bit)
    {
        if (BitBoxIds[bit] == id)
            return bit;
    }
    return BitCount;
}
