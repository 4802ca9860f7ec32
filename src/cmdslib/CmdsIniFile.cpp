/*
 * Reads an INI file once, in the constructor, into a map of values and answers lookups from it.
 * Each line is trimmed and handed to parseLine, which carries the current section from line to
 * line; keys before any section header fall under the empty section name. Keys are stored and
 * looked up through SlotName, so the case of section and key names does not matter.
 */
#include "CmdsIniFile.h"

#include <algorithm>
#include <fstream>

namespace cmds {

namespace {

std::string Trimmed(const std::string &text)
{
    const auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t begin = 0, end = text.size();
    while (begin < end && blank(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && blank(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

// Only A to Z are lowered; other bytes, including those of UTF-8 sequences, are left as they are.
std::string AsciiLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

std::string SlotName(const std::string &section, const std::string &key)
{
    // The NUL keeps section "ab" with key "c" apart from section "a" with key "bc".
    return AsciiLower(section) + '\0' + AsciiLower(key);
}

} // namespace

IniFile::IniFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::string line, section;
    bool first = true;
    while (std::getline(in, line)) {
        // The byte-order mark is stripped from the first line only.
        if (first && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3);
        first = false;
        parseLine(Trimmed(line), section);
    }
}

void IniFile::parseLine(std::string line, std::string &section)
{
    if (line.empty() || line[0] == ';' || line[0] == '#')
        return;
    if (line.front() == '[' && line.back() == ']') {
        section = Trimmed(line.substr(1, line.size() - 2));
        return;
    }
    // Splits at the first '=', so a value may contain more: "a = b=c" stores key "a" with value
    // "b=c".
    const size_t eq = line.find('=');
    if (eq == std::string::npos)
        return;
    // emplace leaves an existing entry alone, so a repeated key keeps its first value.
    m_values.emplace(SlotName(section, Trimmed(line.substr(0, eq))), Trimmed(line.substr(eq + 1)));
}

std::optional<std::string> IniFile::value(const std::string &section, const std::string &key) const
{
    const auto it = m_values.find(SlotName(section, key));
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

} // namespace cmds
