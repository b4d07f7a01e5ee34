// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// Fuzzes the mask engine against a plain model of the mask rules (maskoracle.h): an arbitrary
// mask of up to 64 characters, then an arbitrary sequence of the engine's public operations, each
// compared with what the rules say, with a listener that counts what the engine tells, and with
// the round trips and promises that must hold whatever the mask: laying the plain value back
// changes nothing, the display text strips to a value that lays back the same, a second
// validation changes nothing, and typing takes a character exactly when AcceptsTyping said it
// would.

#include "radixmorph/maskmodel.h"
#include "maskoracle.h"

#include <wx/debug.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{

class Input
{
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool Empty() const { return m_pos >= m_size; }
    uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    // Mostly 8-bit codes, now and then one from far outside them.
    int Code()
    {
        const uint8_t b = Byte();
        return b == 0xFF ? 0x100 + Byte() * 0x101 : b;
    }
    long Position(long count) { return static_cast<long>(Byte() % (count + 5)) - 2; }
    // A selection as the control has one: from no later than to.
    void Range(long count, long* from, long* to)
    {
        *from = Position(count);
        *to = Byte() & 1 ? *from : Position(count);
        if (*from > *to)
            std::swap(*from, *to);
    }
    std::u32string Text(size_t longest)
    {
        std::u32string text;
        for (size_t n = Byte() % (longest + 1); n > 0; --n)
            text += static_cast<char32_t>(Code());
        return text;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

[[noreturn]] void Fail(const char* what, int line)
{
    std::fprintf(stderr, "mask fuzzer: %s (line %d)\n", what, line);
    std::abort();
}

#define CHECK(condition)                                                                           \
    do                                                                                             \
    {                                                                                              \
        if (!(condition))                                                                          \
            Fail(#condition, __LINE__);                                                            \
    } while (0)

wxString ToWx(const std::u32string& text)
{
    wxString s;
    for (char32_t c : text)
        s += wxUniChar(static_cast<unsigned>(c));
    return s;
}

std::u32string FromWx(const wxString& text)
{
    std::u32string s;
    for (wxUniChar c : text)
        s += static_cast<char32_t>(c.GetValue());
    return s;
}

// With MASK_FUZZER_TRACE set, a finding replayed (mask_fuzzer FILE) prints every step.
bool Tracing()
{
    static const bool tracing = std::getenv("MASK_FUZZER_TRACE") != nullptr;
    return tracing;
}

void Trace(const char* step, long from, long to, const std::u32string& text,
           const MaskModel& engine, const MaskOracle& oracle)
{
    if (!Tracing())
        return;
    std::string shown;
    for (char32_t c : text)
        shown += c >= 32 && c < 127 ? static_cast<char>(c) : '.';
    std::fprintf(stderr, "%-14s %ld-%ld '%s'\n  engine '%s'\n  rules  '%s'\n", step, from, to,
                 shown.c_str(), engine.GetDisplayText().utf8_str().data(),
                 ToWx(oracle.Display()).utf8_str().data());
}

class Counter : public MaskModelListener
{
public:
    void OnMaskValueLaid() override { ++laid; }
    void OnMaskFieldsTidied() override { ++tidied; }
    int laid = 0;
    int tidied = 0;
};

// The engine and the model agree on everything they show.
void CheckSame(const MaskModel& engine, const MaskOracle& oracle, const Counter& told)
{
    CHECK(engine.GetCount() == oracle.Count());
    CHECK(FromWx(engine.GetDisplayText()) == oracle.Display());
    CHECK(FromWx(engine.GetPlainValue()) == oracle.Plain());
    CHECK(engine.IsMaskEmpty() == oracle.Empty());
    CHECK(engine.IsDirty() == oracle.Dirty());
    CHECK(engine.IsValid() == oracle.Valid());
    CHECK(told.laid == oracle.laid);
    CHECK(told.tidied == oracle.tidied);
    const long count = engine.GetCount();
    for (long pos = -2; pos <= count + 2; ++pos)
    {
        CHECK(engine.IsEditablePosition(pos) == oracle.Editable(pos));
        CHECK(engine.NextEditablePosition(pos) == oracle.NextEditable(pos));
        CHECK(engine.PrevEditablePosition(pos) == oracle.PrevEditable(pos));
        CHECK(engine.LastEditableBefore(pos) == oracle.LastEditableBefore(pos));
        CHECK(engine.HasEditableIn(pos, pos + 1) == oracle.HasEditableIn(pos, pos + 1));
        CHECK(engine.HasEditableIn(pos, pos + 3) == oracle.HasEditableIn(pos, pos + 3));
    }
}

// Round trips that must change nothing.
void CheckRoundTrips(const MaskModel& engine)
{
    MaskModel copy(engine);
    copy.SetListener(nullptr);
    copy.LayValue(copy.GetPlainValue());
    CHECK(copy.GetDisplayText() == engine.GetDisplayText());
    copy.LayValue(copy.StripLiterals(copy.GetDisplayText()));
    CHECK(copy.GetDisplayText() == engine.GetDisplayText());
}

void CheckOutcome(const MaskModel::TypingOutcome& got, const MaskOracle::Typed& expected)
{
    CHECK(got.from == expected.from);
    CHECK(got.to == expected.to);
    CHECK(got.taken == expected.taken);
    CHECK(got.refused == expected.refused);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A broken promise inside the engine is a finding, not a message.
    wxSetAssertHandler([](const wxString&, int line, const wxString&, const wxString& condition,
                          const wxString&) { Fail(condition.utf8_str(), line); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in(data, size);
    std::u32string mask;
    bool showable = true;
    for (size_t i = 0, length = in.Byte() % 65; i < length && !in.Empty(); ++i)
    {
        const int code = in.Code();
        // Only rarely a mask that the engine refuses, so that most inputs go on to edit.
        if ((code == 0 || code > 255) && in.Byte() % 8 != 0)
            continue;
        showable = showable && code != 0 && code <= 255;
        mask += static_cast<char32_t>(code);
    }
    const int year = in.Byte() * 40;

    MaskModel engine;
    Counter told;
    engine.SetListener(&told);
    // A mask no element can show is refused, and leaves the engine as it was.
    CHECK(engine.ParseMask(ToWx(mask)) == showable);
    if (!showable)
    {
        CHECK(!engine.HasElements());
        return 0;
    }
    MaskOracle oracle;
    oracle.Parse(mask);
    const bool wellFormed = oracle.DateFieldsWellFormed();
    CheckSame(engine, oracle, told);
    const long count = engine.GetCount();
    static const char* const steps[] = {"LayValue",      "InsertCharAt",   "DeleteRange",
                                        "SetCharAt",     "SetPlaceholder", "Validate",
                                        "DeleteForward", "DeleteBackward", "AcceptsTyping",
                                        "TypeText",      "MoveText",       "round trips"};
    Trace("ParseMask", 0, 0, mask, engine, oracle);
    while (!in.Empty())
    {
        long from = 0, to = 0;
        std::u32string text;
        const int step = in.Byte() % 12;
        switch (step)
        {
        case 0:
        {
            const std::u32string value = in.Text(80);
            text = value;
            const bool strip = in.Byte() & 1;
            const wxString laid = strip ? engine.StripLiterals(ToWx(value)) : ToWx(value);
            CHECK(!strip || FromWx(laid) == oracle.StripLiterals(value));
            CHECK(engine.LayValue(laid) == oracle.LayValue(FromWx(laid)));
            break;
        }
        case 1:
        {
            const long pos = in.Position(count);
            const int ch = in.Code();
            CHECK(engine.InsertCharAt(pos, ch) == oracle.InsertCharAt(pos, ch));
            break;
        }
        case 2:
            from = in.Position(count);
            to = in.Position(count);
            CHECK(engine.DeleteRange(from, to) == oracle.DeleteRange(from, to));
            break;
        case 3:
        {
            const long pos = in.Position(count);
            const int ch = in.Code();
            CHECK(engine.SetCharAt(pos, ch) == oracle.SetCharAt(pos, ch));
            break;
        }
        case 4:
        {
            const int ch = in.Code();
            CHECK(engine.SetPlaceholder(ch) == oracle.SetPlaceholder(ch));
            break;
        }
        case 5:
        {
            const int currentYear = year + in.Byte();
            const bool valid = engine.Validate(currentYear);
            if (wellFormed)
                CHECK(valid == oracle.Validate(currentYear));
            else
                oracle.Adopt(FromWx(engine.GetPlainValue()), valid);
            // Checked, then idle until the next change.
            const wxString validated = engine.GetDisplayText();
            const int tidied = told.tidied;
            CHECK(engine.Validate(currentYear) == valid);
            CHECK(engine.GetDisplayText() == validated && told.tidied == tidied);
            if (!wellFormed)
                oracle.tidied = told.tidied;
            break;
        }
        case 6:
            in.Range(count, &from, &to);
            CHECK(engine.DeleteForward(from, to) == oracle.DeleteForward(from, to));
            break;
        case 7:
            in.Range(count, &from, &to);
            CHECK(engine.DeleteBackward(from, to) == oracle.DeleteBackward(from, to));
            break;
        case 8:
        {
            // What AcceptsTyping says is what typing the one character does.
            in.Range(count, &from, &to);
            const int ch = in.Code();
            const bool insert = in.Byte() & 1;
            const bool typeable = (ch >= 32 && ch <= 126) || (ch >= 128 && ch <= 255);
            const bool reachable = from == to ? engine.IsEditablePosition(from) && from < count
                                              : engine.HasEditableIn(from, to);
            const bool accepts = engine.AcceptsTyping(from, to, ch, insert);
            if (reachable)
                CHECK(accepts == oracle.AcceptsTyping(from, to, ch, insert));
            else
                CHECK(!accepts);
            const MaskModel::TypingOutcome typed =
                engine.TypeText(from, to, wxString(wxUniChar(static_cast<unsigned>(ch))), insert);
            CheckOutcome(typed, oracle.TypeText(from, to, std::u32string(1, char32_t(ch)), insert));
            if (reachable && typeable)
                CHECK((typed.taken == 1) == accepts);
            break;
        }
        case 9:
        {
            in.Range(count, &from, &to);
            text = in.Text(40);
            const bool insert = in.Byte() & 1;
            CheckOutcome(engine.TypeText(from, to, ToWx(text), insert),
                         oracle.TypeText(from, to, text, insert));
            break;
        }
        case 10:
        {
            in.Range(count, &from, &to);
            const long at = in.Position(count);
            text = in.Text(12);
            const bool insert = in.Byte() & 1;
            CheckOutcome(engine.MoveText(from, to, at, ToWx(text), insert),
                         oracle.MoveText(from, to, at, text, insert));
            break;
        }
        case 11:
            CheckRoundTrips(engine);
            break;
        }
        Trace(steps[step], from, to, text, engine, oracle);
        CheckSame(engine, oracle, told);
    }
    return 0;
}
