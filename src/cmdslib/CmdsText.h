#pragma once
// Text helpers of the command support library: the program speaks NUL-terminated
// UTF-16, the settings files and file paths are UTF-8.

#include <string>

namespace cmds {

/// The text at `text` up to its NUL; null reads as empty.
std::u16string FromCaller(const char16_t *text);
std::string ToUtf8(const std::u16string &text);
/// Malformed sequences become U+FFFD rather than being dropped silently.
std::u16string FromUtf8(const std::string &text);
/// Copies `text` into a caller buffer of `capacity` characters, cut so that the NUL fits.
/// A null buffer or a capacity below 1 is left alone.
void CopyOut(const std::u16string &text, char16_t *buffer, int capacity);

} // namespace cmds
