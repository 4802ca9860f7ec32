#pragma once
// A read-only INI file as the library's settings files are written: UTF-8 (a leading
// byte-order mark is skipped), [Section] lines, key=value lines, comments starting
// with ';' or '#'. Sections and keys compare without regard to ASCII case, the way
// the settings files of the printer's Windows tools always have; surrounding blanks
// of keys and values are dropped. A missing or unreadable file reads as empty.

#include <map>
#include <optional>
#include <string>

namespace cmds {

class IniFile
{
public:
    explicit IniFile(const std::string &path);
    std::optional<std::string> value(const std::string &section, const std::string &key) const;

private:
    void parseLine(std::string line, std::string &section);
    // Keyed by lower-cased "section" NUL "key"; the first occurrence of a key wins.
    std::map<std::string, std::string> m_values;
};

} // namespace cmds
