/*
 * Converts between the caller's UTF-16 and UTF-8 by way of code points, turning lone surrogates
 * and broken UTF-8 into U+FFFD. CopyOut hands UTF-16 back into fixed caller buffers, cutting the
 * text so that the NUL fits and no surrogate pair is split.
 */
#include "CmdsText.h"

#include <algorithm>

namespace cmds {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// One to four bytes by code point range; U+00E9 becomes 0xC3 0xA9.
void AppendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Code points above U+FFFF become a surrogate pair: U+1F600 gives 0xD83D 0xDE00.
void AppendUtf16(std::u16string &out, char32_t c)
{
    if (c < 0x10000) {
        out += char16_t(c);
        return;
    }
    c -= 0x10000;
    out += char16_t(0xD800 + (c >> 10));
    out += char16_t(0xDC00 + (c & 0x3FF));
}

/// Decodes one UTF-8 sequence at `i` and advances past it.
char32_t NextUtf8(const std::string &text, size_t &i)
{
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    // A lone continuation byte (0x80 to 0xBF) has no sequence length and gives U+FFFD.
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    // Only the lead byte has been consumed here, so decoding resumes at the byte after it.
    if (extra < 0 || i + size_t(extra) > text.size())
        return Replacement;
    // The mask keeps the lead byte's payload bits: 0x1F for two-byte, 0x0F for three-byte, 0x07
    // for four-byte sequences.
    char32_t c = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i]);
        // The offending byte is not consumed, so it is decoded afresh as the start of the next
        // sequence.
        if ((next & 0xC0) != 0x80)
            return Replacement;
        c = (c << 6) | (next & 0x3F);
        ++i;
    }
    return c;
}

} // namespace

std::u16string FromCaller(const char16_t *text)
{
    return text ? std::u16string(text) : std::u16string();
}

std::string ToUtf8(const std::u16string &text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        const bool high = c >= 0xD800 && c < 0xDC00;
        // A high surrogate joins only an immediately following low surrogate; the index then skips
        // the low half.
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (c >= 0xD800 && c < 0xE000)
            c = Replacement; // a lone surrogate
        AppendUtf8(out, c);
    }
    return out;
}

std::u16string FromUtf8(const std::string &text)
{
    std::u16string out;
    size_t i = 0;
    while (i < text.size())
        AppendUtf16(out, NextUtf8(text, i));
    return out;
}

void CopyOut(const std::u16string &text, char16_t *buffer, int capacity)
{
    if (!buffer || capacity < 1)
        return;
    // One character of the capacity is kept for the NUL.
    size_t n = std::min(text.size(), size_t(capacity - 1));
    // A cut between the halves of a surrogate pair would leave half a character.
    if (n < text.size() && n > 0 && text[n - 1] >= 0xD800 && text[n - 1] < 0xDC00)
        --n;
    std::copy_n(text.begin(), n, buffer);
    buffer[n] = u'\0';
}

} // namespace cmds
