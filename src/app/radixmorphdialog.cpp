///////////////////////////////////////////////////////////////////////////////
// Name:        radixmorphdialog.cpp
// Purpose:     CRadixmorphDialog: building the controls and keeping the three forms in step.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "radixmorphdialog.h"

#include "about.h"
#include "bitgrid.h"
#include "desktop.h"
#include "radixmorph/maskedtextctrl.h"
#include "numberforms.h"
#include "radixmorph/numerictextctrl.h"
#include "logo.h"
#include "growtofit.h"
#include "messageboxicon.h"
#include "standalone.h"

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(CRadixmorphDialog, wxDialog);

wxBEGIN_EVENT_TABLE(CRadixmorphDialog, wxDialog)
    EVT_BUTTON(ID_EXIT, CRadixmorphDialog::OnExitClick)
    EVT_BUTTON(ID_ABOUT, CRadixmorphDialog::OnAboutClick)
    EVT_BUTTON(ID_HELP, CRadixmorphDialog::OnHelpClick)
    EVT_CLOSE(CRadixmorphDialog::OnCloseWindow)
    EVT_TEXT(ID_HEX_TEXT, CRadixmorphDialog::OnHexTextUpdated)
    EVT_TEXT(ID_DECIMAL_TEXT, CRadixmorphDialog::OnDecimalTextUpdated)
    EVT_CHECKBOX(BitBoxIds[31], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[30], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[29], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[28], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[27], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[26], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[25], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[24], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[23], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[22], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[21], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[20], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[19], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[18], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[17], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[16], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[15], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[14], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[13], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[12], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[11], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[10], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[9], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[8], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[7], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[6], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[5], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[4], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[3], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[2], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[1], CRadixmorphDialog::OnBitClick)
    EVT_CHECKBOX(BitBoxIds[0], CRadixmorphDialog::OnBitClick)
wxEND_EVENT_TABLE()

namespace
{

const wxSize HexFieldSize(90, -1);
const wxSize DecimalFieldSize(80, -1);
const unsigned DecimalFieldLength = 10;
// Marked here and looked up when shown, so that the catalogue loaded then decides its language.
// TRANSLATORS: the text of the Help box, which the converter's Help button opens. Break the
// lines where they read well; the box wraps nothing of its own.
const char HelpText[] = wxTRANSLATE("The program show the same number\n"
                                    "in Hexadecimal, Decimal and Binary\n"
                                    "representation. Every change in one\n"
                                    "of these three formats will show the\n"
                                    "corresponding modified number in the\n"
                                    "other two formats.");

void FitTextField(wxTextCtrl* field, const wxSize& requested, const wxString& pattern,
                  const wxString& digits)
{
    GrowToFit(field, requested, FieldSizeForText(field, WidestTextWidth(field, pattern, digits)));
}

} // namespace

CRadixmorphDialog::CRadixmorphDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                     const wxPoint& pos, const wxSize& size, long style,
                                     const wxString& name)
    : wxDialog(parent, id, caption, pos, size, style, name)
{
    // GTK draws the theme's background itself; without this the toolkit builds a drawing context
    // and looks up the default colours for an erase event that nobody handles, at every frame.
    SetBackgroundStyle(wxBG_STYLE_SYSTEM);
    m_ready = false;
    CreateControls();
    m_ready = true;
    m_value = 0;
}

void CRadixmorphDialog::CreateControls()
{
    // The picture that Windows keeps as the icon resource "APPICON", in the rendering drawn for
    // this screen's scale.
    SetIcon(LogoIcon(GetDPIScaleFactor()));

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top, true);

    wxStaticBox* group = new StandaloneBox(this, wxID_ANY, wxEmptyString);
    wxStaticBoxSizer* groupSizer = new wxStaticBoxSizer(group, wxHORIZONTAL);
    top->Add(groupSizer, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    wxBoxSizer* left = new wxBoxSizer(wxVERTICAL);
    groupSizer->Add(left, 0, wxALL, 5);
    // TRANSLATORS: the caption above the converter's hexadecimal field, "XX  XX  XX  XX". The
    // dialog grows to fit every caption.
    left->Add(new wxStaticText(this, wxID_STATIC, _("Hexadecimal Number:")), 0, wxALL, 5);
    m_hexCtrl = new wxMaskedTextCtrl(this, ID_HEX_TEXT, HexFieldMask(), wxEmptyString,
                                     wxDefaultPosition, HexFieldSize, wxTE_CENTRE);
    m_hexCtrl->SetPlaceholder('0');
    m_hexCtrl->SetEditable(false);
    FitTextField(m_hexCtrl, HexFieldSize, FormatHexNumber(0), "0123456789ABCDEF");
    left->Add(m_hexCtrl, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // TRANSLATORS: the caption above the converter's decimal field.
    left->Add(new wxStaticText(this, wxID_STATIC, _("Decimal Number:")), 0, wxALL, 5);
    m_decCtrl = new wxNumericTextCtrl(this, ID_DECIMAL_TEXT, wxEmptyString, wxDefaultPosition,
                                      DecimalFieldSize, wxTE_RIGHT);
    m_decCtrl->SetMaxLength(DecimalFieldLength);
    FitTextField(m_decCtrl, DecimalFieldSize, wxString('0', DecimalFieldLength), "0123456789");
    left->Add(m_decCtrl, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    wxBoxSizer* right = new wxBoxSizer(wxVERTICAL);
    groupSizer->Add(right, 0, wxALL, 5);
    wxBoxSizer* captionRow = new wxBoxSizer(wxHORIZONTAL);
    right->Add(captionRow, 0, wxALL, 0);
    // It heads the rows of boxes, each of which is announced by its own number.
    // TRANSLATORS: the caption above the converter's 32 bit boxes.
    captionRow->Add(new StandaloneText(this, wxID_STATIC, _("Binary Number:")), 0, wxALL, 5);
    for (int byte = 3; byte >= 0; --byte)
        m_bitGrid.AddRow(this, right, static_cast<unsigned>(byte));

    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxALL, 5);
    // Each with its mnemonic (Alt and the underlined letter); a catalogue chooses the letter
    // for its own words.
    // TRANSLATORS: a button of the converter, which ends the program; "&" goes before the
    // letter that Alt presses, different from Help's and About's. Room for about 12 characters.
    buttons->Add(new wxButton(this, ID_EXIT, _("&Exit")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // TRANSLATORS: a button of the converter, which opens a short help text; as "&Exit".
    buttons->Add(new wxButton(this, ID_HELP, _("&Help")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // TRANSLATORS: a button of the converter, which opens the About box; as "&Exit".
    buttons->Add(new wxButton(this, ID_ABOUT, _("&About")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The desktop's keys for help and for quitting. An accelerator comes as a menu event; it
    // goes through the event table as a click on the button of its id, and is then done with:
    // the click handlers leave their events unhandled, and the toolkit would otherwise go on
    // offering the key to the window above the field and press the button a second time.
    wxAcceleratorEntry keys[] = {wxAcceleratorEntry(wxACCEL_NORMAL, WXK_F1, ID_HELP),
                                 wxAcceleratorEntry(wxACCEL_CTRL, 'Q', ID_EXIT)};
    SetAcceleratorTable(wxAcceleratorTable(WXSIZEOF(keys), keys));
    // The toolkit matches Ctrl+Q by what the key gives in the active keyboard group; in a
    // group without Latin letters (Russian, Greek) it would never match. GTK's own accelerators
    // take the key the same in every group, and so does this one.
    Bind(wxEVT_CHAR_HOOK,
         [this](wxKeyEvent& key)
         {
             const int code = key.GetKeyCode();
             if (key.GetModifiers() == wxMOD_CONTROL && !(code >= 'A' && code <= 'Z') &&
                 LatinLetterOfCurrentKey() == 'Q')
             {
                 wxCommandEvent command(wxEVT_MENU, ID_EXIT);
                 command.SetEventObject(this);
                 ProcessWindowEvent(command);
                 return;
             }
             key.Skip();
         });
    for (int id : {ID_HELP, ID_EXIT})
    {
        Bind(
            wxEVT_MENU,
            [this](wxCommandEvent& key)
            {
                wxCommandEvent click(wxEVT_BUTTON, key.GetId());
                click.SetEventObject(this);
                ProcessWindowEvent(click);
            },
            id);
    }

    top->Fit(this);
    top->SetSizeHints(this);
    Centre(wxBOTH);
    // GTK would start on the control nearest the top edge, a bit box; the keyboard starts where
    // the tab order does.
    m_hexCtrl->SetFocus();
}

void CRadixmorphDialog::UpdateBinaryLabels()
{
    m_bitGrid.ShowLabels(m_value);
}

void CRadixmorphDialog::UpdateBitBoxes()
{
    m_bitGrid.ShowBoxesAndLabels(m_value);
}

void CRadixmorphDialog::SetBit(unsigned bit, bool state)
{
    if (state)
        m_value |= 1u << bit;
    else
        m_value &= ~(1u << bit);
    ShowNumberExcept(Form::Bits);
}

void CRadixmorphDialog::ShowNumberExcept(Form source)
{
    if (source == Form::Bits)
        UpdateBinaryLabels();
    else
        UpdateBitBoxes();
    if (source != Form::Hexadecimal)
        m_hexCtrl->SetMaskedValue(FormatHexNumber(m_value));
    if (source != Form::Decimal)
        m_decCtrl->SetValue(FormatDecimalNumber(m_value));
}

// Every write into a field raises that field's text event inside the write, so the handlers call
// each other. The number is stored before any other form is written: the nested handler then
// parses the text just written, finds the same number, and the chain ends there.
bool CRadixmorphDialog::TakeNumber(uint32_t number)
{
    if (number == m_value)
        return false;
    m_value = number;
    return true;
}

void CRadixmorphDialog::OnHexTextUpdated(wxCommandEvent& event)
{
    if (m_ready)
    {
        // Every space goes, not only the mask's separators: the field is also written by
        // SetValue, with whatever spacing its caller chose.
        wxString digits = m_hexCtrl->GetValue();
        digits.Replace(" ", wxEmptyString);
        if (TakeNumber(ParseHexNumber(digits)))
            ShowNumberExcept(Form::Hexadecimal);
    }
    event.Skip();
}

void CRadixmorphDialog::OnDecimalTextUpdated(wxCommandEvent& event)
{
    if (m_ready)
    {
        const wxString text = m_decCtrl->GetValue();
        const uint32_t number = ParseDecimalNumber(text);
        const wxString maximum = FormatDecimalNumber(MaxNumber);
        if (number == MaxNumber && text != maximum)
            m_decCtrl->SetValue(maximum);
        if (TakeNumber(number))
            ShowNumberExcept(Form::Decimal);
    }
    event.Skip();
}

void CRadixmorphDialog::OnBitClick(wxCommandEvent& event)
{
    const unsigned bit = BitGrid::BitOfBoxId(event.GetId());
    if (bit < BitCount)
        SetBit(bit, m_bitGrid.IsChecked(bit));
    event.Skip();
}

void CRadixmorphDialog::OnExitClick(wxCommandEvent& event)
{
    EndModal(0);
    event.Skip();
}

void CRadixmorphDialog::OnAboutClick(wxCommandEvent& event)
{
    CAbout about(this, wxID_ANY, "About", wxDefaultPosition, wxDefaultSize, AboutBoxStyle);
    about.Centre(wxBOTH);
    about.ShowModal();
    event.Skip();
}

void CRadixmorphDialog::OnHelpClick(wxCommandEvent& event)
{
    const MessageBoxIcon icon;
    // TRANSLATORS: the title of the Help box.
    wxMessageBox(wxGetTranslation(HelpText), wxGetTranslation("Help"), wxOK | wxICON_INFORMATION,
                 this);
    event.Skip();
}

void CRadixmorphDialog::OnCloseWindow(wxCloseEvent& event)
{
    event.Skip();
}
