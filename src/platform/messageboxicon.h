///////////////////////////////////////////////////////////////////////////////
// Name:        messageboxicon.h
// Purpose:     The icon of its kind beside the text of a GTK message box.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_MESSAGEBOXICON_H
#define RADIXMORPH_MESSAGEBOXICON_H

// GTK 3's message dialogs show no icon for their kind (information, warning, error), whatever
// wxICON_INFORMATION and the like ask for. While one of these lives, every message box that is
// shown gets the icon of its kind from the icon theme, beside its text, where GTK 2 had it.
class MessageBoxIcon
{
public:
    MessageBoxIcon();
    ~MessageBoxIcon();
    MessageBoxIcon(const MessageBoxIcon&) = delete;
    MessageBoxIcon& operator=(const MessageBoxIcon&) = delete;

private:
    unsigned long m_hook;
};

#endif // RADIXMORPH_MESSAGEBOXICON_H
