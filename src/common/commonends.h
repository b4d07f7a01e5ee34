///////////////////////////////////////////////////////////////////////////////
// Name:        commonends.h
// Purpose:     How far two sequences agree from their start and from their end.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#ifndef RADIXMORPH_COMMONENDS_H
#define RADIXMORPH_COMMONENDS_H

#include <algorithm>
#include <cstddef>

/// The two ends of a and b that are the same: `prefix` elements from the start, then `suffix`
/// from the end, the suffix never reaching into the prefix. What lies between in each is what
/// differs.
struct CommonEnds
{
    size_t prefix = 0;
    size_t suffix = 0;
};

template <class Sequence> CommonEnds CommonEndsOf(const Sequence& a, const Sequence& b)
{
    CommonEnds ends;
    const size_t common = std::min<size_t>(a.size(), b.size());
    while (ends.prefix < common && a[ends.prefix] == b[ends.prefix])
        ++ends.prefix;
    while (ends.suffix < common - ends.prefix &&
           a[a.size() - 1 - ends.suffix] == b[b.size() - 1 - ends.suffix])
        ++ends.suffix;
    return ends;
}

#endif // RADIXMORPH_COMMONENDS_H
