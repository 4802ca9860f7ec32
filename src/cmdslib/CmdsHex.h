#pragma once
// Hexadecimal texts as the program's debug probe writes frames: pairs of hex digits,
// white space anywhere in between. The whole text is checked before a byte is given.

#include <optional>
#include <string>
#include <vector>

namespace cmds {

/// The bytes of `hexText`, or nothing when a character is not a hex digit or white
/// space, or when the digits do not pair up.
std::optional<std::vector<unsigned char>> ParseHex(const std::u16string &hexText);

} // namespace cmds
