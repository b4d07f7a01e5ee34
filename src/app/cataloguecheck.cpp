///////////////////////////////////////////////////////////////////////////////
// Name:        cataloguecheck.cpp
// Purpose:     CheckCatalogue: a .mo file read without trusting it, and rebuilt from what passed.
// Copyright:   (c) 2026 Kestrovane
// Licence:     MIT (SPDX-License-Identifier: MIT)
///////////////////////////////////////////////////////////////////////////////

#include "cataloguecheck.h"

#include "asciichars.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>

// Turns the bytes of a message catalogue into a new catalogue of the entries that passed.
// CheckCatalogue leads: MoReader checks the size, magic word and table bounds once, then hands out
// strings by index, each checked against the end of the file and copied. A bad string or header
// refuses the whole catalogue, while a translation whose printf directives differ from its
// source's costs that one entry. PluralRule parses the header's plural rule without evaluating it,
// and a rule that fails is left out. WriteCatalogue lays out the survivors afresh, so no offset of
// the input is carried over.
const size_t LargestCatalogue = 16 * 1024 * 1024;

namespace
{

// The first word as it reads when the file has this machine's byte order; SwappedMagic is the same
// four bytes read in the other order.
const std::uint32_t Magic = 0x950412de;
const std::uint32_t SwappedMagic = 0xde120495;
const size_t HeaderSize = 28;

// Returns the index of the first non-digit, or the text's size. A result equal to the start means
// no digit was there, which the callers test for.
size_t SkipDigits(const std::string& text, size_t at)
{
    while (at < text.size() && AsciiIsDigit(static_cast<unsigned char>(text[at])))
        ++at;
    return at;
}

// From just after a '%' to just after the directive's conversion; where no valid conversion
// comes, as far as the directive went.
size_t EndOfDirective(const std::string& text, size_t at)
{
    // An argument position, "1$".
    const size_t digits = SkipDigits(text, at);
    // Digits are a position only when a '$' follows; otherwise they are read again as flags and
    // width. In "%1$s" at moves from 1 to 3, but in "%05d" it stays at 1, so the 0 is a flag and
    // the 5 the width.
    if (digits > at && digits < text.size() && text[digits] == '$')
        at = digits + 1;
    // The text must hold no NUL, because strchr also finds the NUL that ends its list;
    // KeepsTheDirectives splits at NUL beforehand. A space is a flag, so "100% sure" holds the
    // directive "% s".
    while (at < text.size() && std::strchr("-+ #0'I", text[at]))
        ++at;
    // A width or precision is a '*', a '*' with a position such as "*2$", or digits, possibly
    // none. If no '$' follows the digits after a star, the star alone is taken.
    const auto skipStarOrDigits = [&text](size_t from)
    {
        if (from < text.size() && text[from] == '*')
        {
            const size_t position = SkipDigits(text, from + 1);
            return position > from + 1 && position < text.size() && text[position] == '$'
                       ? position + 1
                       : from + 1;
        }
        return SkipDigits(text, from);
    };
    at = skipStarOrDigits(at);
    if (at < text.size() && text[at] == '.')
        at = skipStarOrDigits(at + 1);
    while (at < text.size() && std::strchr("hlLqjzZt", text[at]))
        ++at;
    // Without a conversion letter the directive stops here: "%5y" gives "%5".
    if (at < text.size() && std::strchr("diouxXeEfFgGaAcsSpnCm", text[at]))
        ++at;
    return at;
}

bool IsUtf8(const std::string& text)
{
    size_t i = 0;
    while (i < text.size())
    {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80)
            length = 1, code = lead;
        else if ((lead & 0xE0) == 0xC0)
            length = 2, code = lead & 0x1F;
        else if ((lead & 0xF0) == 0xE0)
            length = 3, code = lead & 0x0F;
        else if ((lead & 0xF8) == 0xF0)
            length = 4, code = lead & 0x07;
        else
            return false;
        // Comes before the continuation bytes are read, so a sequence cut short by the end of the
        // text is refused, not read past.
        if (i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k)
        {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // The smallest code each length may carry, indexed by length, which refuses overlong
        // spellings: C0 80 decodes to 0, below 0x80. E2 82 AC decodes to 0x20AC, at least 0x800,
        // and passes.
        static const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// The plural rule as gettext writes it, in the part of its grammar that real catalogues use
// (n, numbers, comparisons, && || ?: and % by a number other than 0), which the toolkit's own
// evaluator handles without fault.
class PluralRule
{
public:
    // Only a reference is kept, so the text must outlive the object.
    explicit PluralRule(const std::string& text) : m_text(text) {}

    // The parse must use up the whole text, or "n>1 x" would pass on its first part. The position
    // is not reset, so an object can answer only once.
    bool IsValid() { return Conditional(0) && (Skip(), m_at == m_text.size()); }

private:
    // Each parenthesis and each branch of a ?: goes one level deeper, so this bounds the recursion
    // for any text. Operator chains loop instead.
    static const int DeepestNesting = 32;

    void Skip()
    {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t'))
            ++m_at;
    }
    // Moves past the token if it comes next after blanks; otherwise only the blanks are passed,
    // and another token can be tried at the same place.
    bool Take(const char* token)
    {
        Skip();
        const size_t length = std::strlen(token);
        if (m_text.compare(m_at, length, token) != 0)
            return false;
        // "<" must not take the first half of "<=", nor "!" of "!=".
        if (length == 1 && m_at + 1 < m_text.size() && m_text[m_at + 1] == '=' &&
            std::strchr("<>=!", token[0]))
            return false;
        m_at += length;
        return true;
    }
    bool Number(bool nonZero)
    {
        Skip();
        const size_t end = SkipDigits(m_text, m_at);
        // Nine digits at most keep the value within a signed 32-bit integer.
        if (end == m_at || end - m_at > 9)
            return false;
        // The search may run beyond the digits, so a result at or past end, npos included, means
        // they are all 0: true for "00", false for "10".
        const bool zero = m_text.find_first_not_of('0', m_at) >= end;
        m_at = end;
        return !(nonZero && zero);
    }
    bool Primary(int depth)
    {
        if (Take("n"))
            return true;
        if (Take("("))
            return Conditional(depth + 1) && Take(")");
        return Number(false);
    }
    bool Remainder(int depth)
    {
        if (!Primary(depth))
            return false;
        // The right side must be a literal, since n or a parenthesis could evaluate to 0: "n%10"
        // passes, "n%0" and "10%n" do not.
        while (Take("%"))
        {
            if (!Number(true))
                return false;
        }
        return true;
    }
    // One level of left-associative operators over the level below it.
    bool Chain(int depth, bool (PluralRule::*operand)(int),
               std::initializer_list<const char*> operators)
    {
        if (!(this->*operand)(depth))
            return false;
        for (;;)
        {
            bool taken = false;
            // Once one operator is taken, || stops further calls of Take, so a round consumes one
            // operator and then needs one operand.
            for (const char* op : operators)
                taken = taken || Take(op);
            if (!taken)
                return true;
            if (!(this->*operand)(depth))
                return false;
        }
    }
    // From here to Conditional each level binds more loosely than the one before, as in C.
    // "n%10==1 && n%100!=11" is split at &&, then at the comparisons, then at %.
    bool Relation(int depth)
    {
        return Chain(depth, &PluralRule::Remainder, {"<=", ">=", "<", ">"});
    }
    bool Equality(int depth) { return Chain(depth, &PluralRule::Relation, {"==", "!="}); }
    bool And(int depth) { return Chain(depth, &PluralRule::Equality, {"&&"}); }
    bool Or(int depth) { return Chain(depth, &PluralRule::And, {"||"}); }
    bool Conditional(int depth)
    {
        if (depth > DeepestNesting || !Or(depth))
            return false;
        if (!Take("?"))
            return true;
        // Both branches are full conditionals, so "n==1 ? 0 : n==2 ? 1 : 2" nests to the right.
        return Conditional(depth + 1) && Take(":") && Conditional(depth + 1);
    }

    const std::string& m_text;
    size_t m_at = 0;
};

// "nplurals=3; plural=EXPR;" with its spaces, as the header gives it, if it is safe to use.
bool IsSafePluralForms(const std::string& value)
{
    std::string text = value;
    // A value of spaces alone becomes empty here and fails the next test.
    text.erase(0, text.find_first_not_of(' '));
    if (text.compare(0, 9, "nplurals=") != 0)
        return false;
    const size_t count = SkipDigits(text, 9);
    // Exactly one digit from 1 to 9 is accepted: "nplurals=3" gives a count of 10, while
    // "nplurals=10" gives 11 and is refused.
    if (count == 9 || count - 9 > 1 || text[9] == '0')
        return false;
    size_t at = text.find_first_not_of(' ', count);
    if (at == std::string::npos || text[at] != ';')
        return false;
    at = text.find_first_not_of(' ', at + 1);
    if (at == std::string::npos || text.compare(at, 7, "plural=") != 0)
        return false;
    std::string rule = text.substr(at + 7);
    // If nothing is left after the trimming, the empty rule is refused, because Primary finds no
    // operand.
    while (!rule.empty() && (rule.back() == ';' || rule.back() == ' '))
        rule.pop_back();
    return rule.size() <= 256 && PluralRule(rule).IsValid();
}

// The value of a header field ("Plural-Forms"), or nothing.
bool HeaderField(const std::string& header, const std::string& name, std::string& value)
{
    size_t line = 0;
    while (line < header.size())
    {
        size_t end = header.find('\n', line);
        if (end == std::string::npos)
            end = header.size();
        if (header.compare(line, name.size() + 1, name + ":") == 0)
        {
            // The space after the colon stays in the value, so IsSafePluralForms strips it and
            // CheckCatalogue adds none when it writes the field back.
            value = header.substr(line + name.size() + 1, end - line - name.size() - 1);
            return true;
        }
        line = end + 1;
    }
    return false;
}

bool NamesUtf8(const std::string& header)
{
    std::string type;
    if (!HeaderField(header, "Content-Type", type))
        return false;
    const size_t charset = type.find("charset=");
    if (charset == std::string::npos)
        return false;
    std::string name = type.substr(charset + 8);
    while (!name.empty() && (name.back() == ' ' || name.back() == ';'))
        name.pop_back();
    for (char& c : name)
    {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return name == "UTF-8" || name == "UTF8";
}

// Plural forms share one string with NULs between them. An empty text still gives one empty part,
// so an empty translation is compared like any other form.
std::vector<std::string> SplitAtNul(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;)
    {
        const size_t nul = text.find('\0', start);
        parts.push_back(
            text.substr(start, nul == std::string::npos ? std::string::npos : nul - start));
        if (nul == std::string::npos)
            return parts;
        start = nul + 1;
    }
}

// Every form of the translation keeps the directives of the source's singular or plural text.
bool KeepsTheDirectives(const std::string& original, const std::string& translation)
{
    // Most texts hold no '%' at all, and keep the same none.
    if (original.find('%') == std::string::npos && translation.find('%') == std::string::npos)
        return true;
    // A context comes before an EOT; it is never formatted.
    const size_t context = original.find('\x04');
    // With the context cut off, a '%' in it asks nothing of the translation.
    const std::vector<std::string> sources =
        SplitAtNul(context == std::string::npos ? original : original.substr(context + 1));
    std::vector<std::vector<std::string>> allowed;
    for (const std::string& source : sources)
        allowed.push_back(FormatDirectives(source));
    for (const std::string& form : SplitAtNul(translation))
    {
        const std::vector<std::string> directives = FormatDirectives(form);
        bool matches = false;
        for (const std::vector<std::string>& source : allowed)
            matches = matches || directives == source;
        // A form may match either source text: "one file" and "%d files" allow no directive or
        // "%d". Order counts too, so "%2$s %1$s" does not match "%s %s".
        if (!matches)
            return false;
    }
    return true;
}

// Open must succeed before any string is asked for, since it sets the byte order and the table
// positions. The bytes are held by reference and must outlive the reader.
class MoReader
{
public:
    explicit MoReader(const std::string& bytes) : m_bytes(bytes) {}

    bool Open(std::string& problem)
    {
        if (m_bytes.size() > LargestCatalogue)
            return problem = "larger than any catalogue", false;
        if (m_bytes.size() < HeaderSize)
            return problem = "too short for a catalogue", false;
        // Read while m_swapped is still false, so the magic word shows whether the later words
        // need swapping.
        const std::uint32_t magic = Word(0);
        if (magic != Magic && magic != SwappedMagic)
            return problem = "not a catalogue", false;
        m_swapped = magic == SwappedMagic;
        if ((Word(4) >> 16) > 1)
            return problem = "a catalogue format this program does not know", false;
        // The count must be set before TableFits, which multiplies by it.
        m_count = Word(8);
        m_originals = Word(12);
        m_translations = Word(16);
        // Each table entry is a length and an offset.
        if (!TableFits(m_originals) || !TableFits(m_translations))
            return problem = "its tables lie outside the file", false;
        return true;
    }

    size_t Count() const { return m_count; }
    bool Original(size_t index, std::string& text) const
    {
        return String(m_originals + 8 * index, text);
    }
    bool Translation(size_t index, std::string& text) const
    {
        return String(m_translations + 8 * index, text);
    }

private:
    // Checks no bounds: the caller must know that four bytes lie at the offset. memcpy makes the
    // read valid at any alignment.
    std::uint32_t Word(size_t at) const
    {
        std::uint32_t value;
        std::memcpy(&value, m_bytes.data() + at, 4);
        return m_swapped ? __builtin_bswap32(value) : value;
    }
    bool TableFits(std::uint64_t at) const
    {
        // The sum is taken in 64 bits. A count of 0x20000000 makes 8 * m_count equal to 2^32,
        // which would wrap to 0 in 32 bits and pass.
        return at % 4 == 0 && at + 8ull * m_count <= m_bytes.size();
    }
    // A string lies inside the file and ends with the NUL its length says.
    bool String(size_t entry, std::string& text) const
    {
        const std::uint64_t length = Word(entry);
        const std::uint64_t offset = Word(entry + 4);
        // The >= leaves room for the NUL: in a file of 100 bytes, offset 90 with length 9 has its
        // NUL at 99 and fits, but length 10 does not.
        if (offset + length >= m_bytes.size() || m_bytes[offset + length] != '\0')
            return false;
        text.assign(m_bytes, offset, length);
        return true;
    }

    const std::string& m_bytes;
    bool m_swapped = false;
    std::uint32_t m_count = 0;
    std::uint32_t m_originals = 0;
    std::uint32_t m_translations = 0;
};

void AppendWord(std::string& out, std::uint32_t value)
{
    out.append(reinterpret_cast<const char*>(&value), 4);
}

// A .mo file of these pairs, in this machine's byte order, without a hash table (which the
// toolkit does not read).
std::string WriteCatalogue(const std::vector<std::pair<std::string, std::string>>& entries)
{
    // Header, originals table, translations table, then strings. Two entries put the tables at 28
    // and 44 and the first string at 60.
    const std::uint32_t count = static_cast<std::uint32_t>(entries.size());
    const std::uint32_t originals = HeaderSize;
    const std::uint32_t translations = originals + 8 * count;
    std::uint32_t offset = translations + 8 * count;
    std::string out;
    for (std::uint32_t word : {Magic, 0u, count, originals, translations, 0u, offset})
        AppendWord(out, word);
    std::string strings;
    // The originals' table is written in full before the translations', as the positions in the
    // header require. Each offset is taken before its string is appended.
    for (int side = 0; side < 2; ++side)
    {
        for (const auto& entry : entries)
        {
            const std::string& text = side == 0 ? entry.first : entry.second;
            AppendWord(out, static_cast<std::uint32_t>(text.size()));
            AppendWord(out, offset + static_cast<std::uint32_t>(strings.size()));
            strings += text;
            strings += '\0';
        }
    }
    return out + strings;
}

} // namespace

std::vector<std::string> FormatDirectives(const std::string& text)
{
    std::vector<std::string> directives;
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at))
    {
        if (at + 1 < text.size() && text[at + 1] == '%')
        {
            // Both signs are skipped together, so the second cannot start a directive: "%%d" holds
            // none.
            at += 2;
            continue;
        }
        const size_t end = EndOfDirective(text, at + 1);
        directives.push_back(text.substr(at, end - at));
        // The end is at least one past the '%', so the search moves on even after a lone '%'.
        at = end;
    }
    return directives;
}

// On refusal data stays empty and problem is set, though dropped may already have counted some
// entries.
CheckedCatalogue CheckCatalogue(const std::string& bytes)
{
    CheckedCatalogue checked;
    MoReader reader(bytes);
    if (!reader.Open(checked.problem))
        return checked;
    std::vector<std::pair<std::string, std::string>> kept;
    std::string header;
    bool hasHeader = false;
    for (size_t i = 0; i < reader.Count(); ++i)
    {
        std::string original, translation;
        if (!reader.Original(i, original) || !reader.Translation(i, translation))
        {
            checked.problem = "a text lies outside the file";
            return checked;
        }
        if (!IsUtf8(original) || !IsUtf8(translation))
        {
            checked.problem = "a text is not UTF-8";
            return checked;
        }
        // The entry with the empty original is the header. If there are several, the last one
        // counts, and none goes into kept.
        if (original.empty())
        {
            header = std::move(translation);
            hasHeader = true;
        }
        else if (KeepsTheDirectives(original, translation))
            kept.emplace_back(std::move(original), std::move(translation));
        else
            ++checked.dropped;
    }
    if (!hasHeader || !NamesUtf8(header))
    {
        checked.problem = "its header does not say it is UTF-8";
        return checked;
    }
    // Only what the toolkit reads of the header, and a plural rule only where it is safe; without
    // one the toolkit takes English's.
    std::string rebuilt = "Content-Type: text/plain; charset=UTF-8\n";
    std::string pluralForms;
    if (HeaderField(header, "Plural-Forms", pluralForms) && IsSafePluralForms(pluralForms))
        rebuilt += "Plural-Forms:" + pluralForms + "\n";
    // The empty original sorts before any other text, so the rebuilt header takes the first place.
    kept.emplace(kept.begin(), std::string(), rebuilt);
    checked.data = WriteCatalogue(kept);
    return checked;
}
