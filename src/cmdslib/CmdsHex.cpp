/*
 * Parses a hexadecimal text in one pass, high digit first. Blanks are skipped anywhere, even
 * between the two digits of a pair; any other non-digit character, or a digit left without a
 * partner at the end, rejects the whole text. "1B 1C26" gives 0x1B, 0x1C, 0x26, and "1 B" gives
 * 0x1B too.
 */
#include "CmdsHex.h"

namespace cmds {

namespace {

int DigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

} // namespace

std::optional<std::vector<unsigned char>> ParseHex(const std::u16string &hexText)
{
    std::vector<unsigned char> bytes;
    int high = -1; // the first digit of a pair, while its second is awaited
    for (const char16_t c : hexText) {
        if (IsBlank(c))
            continue;
        const int digit = DigitValue(c);
        if (digit < 0)
            return std::nullopt;
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<unsigned char>(high * 16 + digit));
            high = -1;
        }
    }
    if (high >= 0)
        return std::nullopt;
    return bytes;
}

} // namespace cmds
