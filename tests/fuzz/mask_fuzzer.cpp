// Fuzzes the mask engine: an arbitrary mask of up to 64 characters, then an arbitrary sequence of
// value, editing, placeholder and validation steps, checking the model's invariants after each.

#include "maskmodel.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>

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

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

#define CHECK(condition)                                                                           \
    do                                                                                             \
    {                                                                                              \
        if (!(condition))                                                                          \
        {                                                                                          \
            std::fprintf(stderr, "invariant failed: %s (line %d)\n", #condition, __LINE__);        \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

void CheckInvariants(const MaskModel& model, bool trailingBackslash)
{
    const long count = model.GetCount();
    long editable = 0;
    for (long pos = 0; pos < count; ++pos)
    {
        const wxMaskData& element = model.GetElement(pos);
        CHECK(element.m_char != 0 || (trailingBackslash && pos == count - 1));
        if (!element.IsEditable())
            continue;
        ++editable;
        const int ch = element.m_char;
        CHECK(ch == model.GetPlaceholder() ||
              (element.IsValidChar(ch) && element.ApplyCase(ch) == ch));
    }
    CHECK(static_cast<long>(model.GetDisplayText().length()) ==
          count - (trailingBackslash ? 1 : 0));
    CHECK(static_cast<long>(model.GetPlainValue().length()) == editable);
    for (long pos = -2; pos <= count + 2; ++pos)
    {
        const long next = model.NextEditablePosition(pos);
        CHECK(next >= std::max(pos, 0L));
        CHECK(next >= count || model.IsEditablePosition(next));
        CHECK(pos >= count || next <= count);
        const long prev = model.PrevEditablePosition(pos);
        CHECK(prev >= 0 && (pos >= count ? prev == pos : prev <= count));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in(data, size);
    const size_t maskLength = in.Byte() % 65;
    wxString mask;
    for (size_t i = 0; i < maskLength && !in.Empty(); ++i)
    {
        // Masks are text: no NUL characters in them.
        const int code = in.Code();
        mask += wxUniChar(code == 0 ? '#' : code);
    }
    const bool trailingBackslash = [&mask]
    {
        size_t run = 0;
        for (size_t i = mask.length(); i > 0 && mask[i - 1] == '\\'; --i)
            ++run;
        return run % 2 == 1;
    }();
    const int year = in.Byte() * 40;

    MaskModel model;
    model.ParseMask(mask);
    CheckInvariants(model, trailingBackslash);
    const long count = model.GetCount();
    while (!in.Empty())
    {
        switch (in.Byte() % 6)
        {
        case 0:
        {
            wxString value;
            for (size_t n = in.Byte() % 80; n > 0; --n)
                value += wxUniChar(in.Code());
            model.LayValue(in.Byte() & 1 ? model.StripLiterals(value) : value);
            break;
        }
        case 1:
        {
            const long pos = in.Position(count);
            const long used = model.InsertCharAt(pos, in.Code());
            CHECK(used == -1 || (used >= pos && model.IsEditablePosition(used)));
            break;
        }
        case 2:
        {
            const long from = in.Position(count);
            const long to = in.Position(count);
            const int removed = model.DeleteRange(from, to);
            CHECK(removed >= 0 && removed <= static_cast<int>(model.GetPlainValue().length()));
            break;
        }
        case 3:
        {
            const long pos = in.Position(count);
            const long result = model.SetCharAt(pos, in.Code());
            CHECK(result == pos || result == -1);
            break;
        }
        case 4:
            model.SetPlaceholder(in.Code());
            break;
        case 5:
        {
            const bool valid = model.Validate(year + in.Byte());
            CHECK(!model.IsDirty() && model.IsValid() == valid);
            break;
        }
        }
        CheckInvariants(model, trailingBackslash);
    }
    return 0;
}
