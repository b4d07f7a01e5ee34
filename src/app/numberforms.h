///////////////////////////////////////////////////////////////////////////////
// Name:        numberforms.h
// Purpose:     The three text forms of the converter's 32-bit number, and their parsing.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_NUMBERFORMS_H
#define RADIXMORPH_NUMBERFORMS_H

#include <wx/string.h>

#include <cstdint>

constexpr uint32_t MaxNumber = 0xFFFFFFFFu;
constexpr unsigned BitCount = 32;
constexpr unsigned ByteCount = 4;

// The hexadecimal form's shape, defined here once: two digits per byte, most significant byte
// first, the bytes set apart by this. The field's mask and the text written into it are both
// made from it.
constexpr char HexByteSeparator[] = "  ";
// 'XX  XX  XX  XX': the mask of the field that shows the form.
wxString HexFieldMask();
// 'DE  AD  BE  EF': the four bytes in that shape.
wxString FormatHexNumber(uint32_t value);
// '3735928559', and the empty string for 0.
wxString FormatDecimalNumber(uint32_t value);
// Eight binary digits of byte 0 to 3, the most significant bit first.
wxString FormatByteBits(uint32_t value, unsigned byte);

// Lenient parsing by the rules of strtoul, held to 32 bits on every platform: leading ASCII
// white space, an optional sign (a minus negates modulo 2^32), digits up to the first other
// character (0 when there are none), and anything beyond the range gives MaxNumber. Base 16
// also takes an optional "0x" prefix.
uint32_t ParseDecimalNumber(const wxString& text);
uint32_t ParseHexNumber(const wxString& text);

#endif // RADIXMORPH_NUMBERFORMS_H
