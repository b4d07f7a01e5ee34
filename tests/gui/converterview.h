// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// The converter dialog as the GUI tests see it: its controls found by their ids, and the check
// that every form shows one number.

#ifndef RADIXMORPH_CONVERTERVIEW_H
#define RADIXMORPH_CONVERTERVIEW_H

#include "guitest.h"
#include "radixmorph/maskedtextctrl.h"
#include "radixmorph/numerictextctrl.h"
#include "radixmorphdialog.h"

#include <wx/checkbox.h>
#include <wx/stattext.h>

#include <gtest/gtest.h>

struct ConverterView
{
    explicit ConverterView(CRadixmorphDialog* dialog) : dialog(dialog)
    {
        hex = ChildOf<wxMaskedTextCtrl>(dialog, ID_HEX_TEXT);
        dec = ChildOf<wxNumericTextCtrl>(dialog, ID_DECIMAL_TEXT);
        for (unsigned bit = 0; bit < 32; ++bit)
            boxes[bit] = ChildOf<wxCheckBox>(dialog, BitBoxIds[bit]);
        for (unsigned byte = 0; byte < 4; ++byte)
            labels[byte] = ChildOf<wxStaticText>(dialog, ByteLabelIds[byte]);
    }

    bool Complete() const
    {
        bool complete = hex && dec;
        for (const wxCheckBox* box : boxes)
            complete = complete && box;
        for (const wxStaticText* label : labels)
            complete = complete && label;
        return complete;
    }

    // Every form shows the number, and the decimal field shows the text expected of it (which
    // may differ from the number's own form: '007' stays as typed).
    void ExpectShows(uint32_t value, const wxString& decimalText) const
    {
        const ExpectedForms forms(value);
        EXPECT_EQ(dialog->GetNumber(), value);
        EXPECT_EQ(hex->GetValue(), forms.hex);
        EXPECT_EQ(dec->GetValue(), decimalText);
        for (unsigned bit = 0; bit < 32; ++bit)
            EXPECT_EQ(boxes[bit]->GetValue(), ((value >> bit) & 1u) != 0) << "bit " << bit;
        for (unsigned byte = 0; byte < 4; ++byte)
            EXPECT_EQ(labels[byte]->GetLabel(), forms.byteBits[byte]) << "byte " << byte;
    }

    void ExpectShows(uint32_t value) const { ExpectShows(value, ExpectedForms(value).decimal); }

    CRadixmorphDialog* dialog;
    wxMaskedTextCtrl* hex = nullptr;
    wxNumericTextCtrl* dec = nullptr;
    wxCheckBox* boxes[32] = {};
    wxStaticText* labels[4] = {};
};

#endif // RADIXMORPH_CONVERTERVIEW_H
