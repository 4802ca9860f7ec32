// Entry points of the command support library: start-up, the model in use, brand
// switches, the model name map, the entries not offered yet, and shut-down.
// Port calls are in CmdsIoExports.cpp, the hexadecimal helpers in CmdsHexExports.cpp.
#include "CmdsExport.h"
#include "CmdsFontLib.h"
#include "CmdsIniFile.h"
#include "CmdsState.h"
#include "CmdsText.h"

#include <charconv>

using cmds::LibraryState;

namespace {

// The settings files beside the library. Both are optional: a brand switch missing
// from them is off, a model name missing from the map is not changed.
constexpr const char *PermissionFile = "PrtCommandsDll.ini";
constexpr const char *PermissionSection = "Permissions";
constexpr const char *NameMapFile = "PrtNameMap.ini";
constexpr const char *NameMapSection = "Names";

/// Read anew at every question, so a technician's edit counts without a restart.
std::optional<std::string> Setting(const char *file, const char *section, const std::string &key)
{
    return cmds::IniFile(LibraryState::instance().folder() + file).value(section, key);
}

/// The leading decimal integer of `text`; 0 when it has none.
int32_t LeadingInteger(const std::string &text)
{
    int32_t value = 0;
    const char *begin = text.data();
    if (!text.empty() && text.front() == '+')
        ++begin;
    std::from_chars(begin, text.data() + text.size(), value);
    return value;
}

} // namespace

// ---- start-up ------------------------------------------------------------------------

CMDS_EXPORT bool CmdsInit(void)
{
    LibraryState::instance().init();
    return true;
}

CMDS_EXPORT void Cmds_SetIsDebug(bool debugMode)
{
    LibraryState::instance().setDebug(debugMode);
}

CMDS_EXPORT void Cmds_SetBaseDbgPath(const char16_t *folder)
{
    LibraryState::instance().setDebugFolder(cmds::FromCaller(folder));
}

CMDS_EXPORT void Cmds_SetLogFile(const char16_t *fileName)
{
    LibraryState::instance().setLogFile(cmds::FromCaller(fileName));
}

CMDS_EXPORT void Cmds_SetToolType(const char16_t *toolType)
{
    LibraryState::instance().setToolType(cmds::FromCaller(toolType));
}

CMDS_EXPORT void Cmds_SetOemCo(const char16_t *oemCo)
{
    LibraryState::instance().setOemCo(cmds::FromCaller(oemCo));
}

CMDS_EXPORT void Cmds_TrySetAppToReady(void)
{
    LibraryState::instance().trySetReady();
}

CMDS_EXPORT bool Cmds_GetAppIsReady(void)
{
    return LibraryState::instance().isReady();
}

// ---- the model in use ----------------------------------------------------------------

CMDS_EXPORT void Cmds_SetPrinterDefName(const char16_t *defNameList)
{
    LibraryState::instance().setDefNames(cmds::FromCaller(defNameList));
}

CMDS_EXPORT void Cmds_SetPrinterBasName(const char16_t *basName)
{
    LibraryState::instance().setBasName(cmds::FromCaller(basName));
}

CMDS_EXPORT bool Cmds_TransformPrtName(const char16_t *name, char16_t *mappedName)
{
    const std::u16string shown = cmds::FromCaller(name);
    const auto mapped = Setting(NameMapFile, NameMapSection, cmds::ToUtf8(shown));
    cmds::CopyOut(mapped ? cmds::FromUtf8(*mapped) : shown, mappedName, CmdsTextCapacity);
    return mapped.has_value();
}

// ---- brand switches ------------------------------------------------------------------

CMDS_EXPORT int32_t Cmds_GetPermissionByNo(const char16_t *number, uint8_t *found, char16_t *valueText)
{
    const std::string key = cmds::ToUtf8(cmds::FromCaller(number));
    const auto value = Setting(PermissionFile, PermissionSection, key);
    if (found)
        *found = value ? 1 : 0;
    cmds::CopyOut(cmds::FromUtf8(value.value_or(std::string())), valueText, CmdsTextCapacity);
    const int32_t result = value ? LeadingInteger(*value) : 0;
    LibraryState::instance().trace("permission " + key + " = " + std::to_string(result));
    return result;
}

// ---- shut-down -----------------------------------------------------------------------

CMDS_EXPORT void CmdsUnInit(void)
{
    cmds::EndFontLibRuns();
    LibraryState::instance().uninit();
}

CMDS_CHECK_SIGNATURE(CmdsInit);
CMDS_CHECK_SIGNATURE(Cmds_SetIsDebug);
CMDS_CHECK_SIGNATURE(Cmds_SetBaseDbgPath);
CMDS_CHECK_SIGNATURE(Cmds_SetLogFile);
CMDS_CHECK_SIGNATURE(Cmds_SetToolType);
CMDS_CHECK_SIGNATURE(Cmds_SetOemCo);
CMDS_CHECK_SIGNATURE(Cmds_TrySetAppToReady);
CMDS_CHECK_SIGNATURE(Cmds_GetAppIsReady);
CMDS_CHECK_SIGNATURE(Cmds_SetPrinterDefName);
CMDS_CHECK_SIGNATURE(Cmds_SetPrinterBasName);
CMDS_CHECK_SIGNATURE(Cmds_TransformPrtName);
CMDS_CHECK_SIGNATURE(Cmds_GetPermissionByNo);
CMDS_CHECK_SIGNATURE(CmdsUnInit);
