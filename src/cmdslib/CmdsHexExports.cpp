// Entry points of the command support library that turn texts into bytes and back,
// for the program's debug probe after connecting.
#include "CmdsExport.h"
#include "CmdsHex.h"
#include "CmdsText.h"

#include <algorithm>

// A null or blank text parses to zero bytes and answers 0, while a malformed one answers -1.
CMDS_EXPORT int32_t Cmn_GetHexadecimalStrNum(const char16_t *hexText)
{
    const auto bytes = cmds::ParseHex(cmds::FromCaller(hexText));
    return bytes ? int32_t(bytes->size()) : -1;
}

CMDS_EXPORT int32_t Cmn_HexadecimalStrToBytes(const char16_t *hexText, uint8_t *bytes, int32_t capacity)
{
    const auto parsed = cmds::ParseHex(cmds::FromCaller(hexText));
    // Nothing is written unless the whole text parses and fits. A negative capacity counts as 0,
    // and a null `bytes` is accepted only when the result is empty.
    if (!parsed || parsed->size() > size_t(std::max(capacity, 0)) || (!bytes && !parsed->empty()))
        return -1;
    std::copy(parsed->begin(), parsed->end(), bytes);
    return int32_t(parsed->size());
}

CMDS_EXPORT int32_t Cmn_BytesToStrByCharUntilZero(const uint8_t *bytes, int32_t count, char16_t *text)
{
    std::u16string out;
    // Each byte is widened to the character of the same code, stopping at a zero byte, at `count`,
    // or at once when `bytes` is null.
    for (int32_t i = 0; bytes && i < count && bytes[i] != 0; ++i)
        out += char16_t(bytes[i]);
    cmds::CopyOut(out, text, CmdsTextCapacity);
    // The count placed is capped at CmdsTextCapacity - 1 because CopyOut keeps the last character
    // for the NUL.
    return int32_t(std::min<size_t>(out.size(), CmdsTextCapacity - 1));
}

CMDS_CHECK_SIGNATURE(Cmn_GetHexadecimalStrNum);
CMDS_CHECK_SIGNATURE(Cmn_HexadecimalStrToBytes);
CMDS_CHECK_SIGNATURE(Cmn_BytesToStrByCharUntilZero);
