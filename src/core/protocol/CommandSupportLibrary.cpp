/*
 * Binds the program to the command support library at run time. Load finds the one file under the
 * program folder and resolves every name listed in CMDS_ENTRY_POINTS into EntryPoints. Each
 * wrapper calls its pointer only when that pointer was found, and otherwise answers false, -1 or
 * empty. Until Load succeeds every pointer is null, so Init, RegisterPortFunctions and the rest do
 * nothing. Text goes to the library as temporary UTF-16 strings and comes back in zeroed fixed
 * buffers that FromBuffer reads. UnInit, which the destructor also runs, shuts the library down,
 * clears every pointer and unloads.
 */
#include "protocol/CommandSupportLibrary.h"

#include "protocol/CommandLibraryCallbacks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <array>
#include <string>

// Every entry point the program uses, by name; a typed pointer each, null when missing.
#define CMDS_ENTRY_POINTS(X)                                                                                 \
    X(CmdsInit)                                                                                              \
    X(Cmds_SetIsDebug) X(Cmds_SetBaseDbgPath) X(Cmds_SetLogFile) X(Cmds_SetToolType) X(Cmds_SetOemCo)        \
        X(Cmds_TrySetAppToReady) X(Cmds_GetAppIsReady) X(Cmds_RegCommunicationED) X(Cmds_RegIoIsPortOpen)    \
            X(Cmds_RegIoOpenPort) X(Cmds_RegIoClosePort) X(Cmds_RegIoWriteData) X(Cmds_RegIoReadData)        \
                X(Cmds_SetPrinterDefName) X(Cmds_SetPrinterBasName) X(Cmds_TransformPrtName)                 \
                    X(Cmds_GetPermissionByNo) X(Cmds_GetPrtFirmwareLastOutputInfo)                           \
                        X(Cmds_PrtDown_FontLib_font_download) X(Cmds_PrtDown_FontLib_font_download__Stop)    \
                            X(Cmn_GetHexadecimalStrNum) X(Cmn_HexadecimalStrToBytes)                         \
                                X(Cmn_BytesToStrByCharUntilZero) X(Cmds_IsPortOpen) X(Cmds_OpenPort)         \
                                    X(Cmds_ClosePort) X(Cmds_WriteData) X(Cmds_ReadData) X(CmdsUnInit)

// Expands each listed name into a pointer of its `name_Fn` type; for example X(CmdsInit) becomes
// `CmdsInit_Fn CmdsInit = nullptr;`.
#define CMDS_DECLARE_ENTRY(name) name##_Fn name = nullptr;
struct CommandSupportLibrary::EntryPoints {
    CMDS_ENTRY_POINTS(CMDS_DECLARE_ENTRY)
};
#undef CMDS_DECLARE_ENTRY

namespace
{

/// A caller buffer for a text answer of the library; zeroed, so "no answer" reads empty.
template <size_t Capacity> using TextBuffer = std::array<char16_t, Capacity>;

/// The text in a buffer, up to its NUL; a library that forgot the NUL is cut at the end.
template <size_t Capacity> QString FromBuffer(const TextBuffer<Capacity> &buffer)
{
    // Stops at the first NUL or at Capacity, whichever comes first: a buffer holding "AB\0" gives
    // n = 2, and a full buffer with no NUL gives all Capacity characters.
    size_t n = 0;
    while (n < Capacity && buffer[n] != u'\0')
        ++n;
    return QString::fromUtf16(buffer.data(), qsizetype(n));
}

// A function-local static, so nothing is built until CmdsLib first asks; ResetCmdsLib swaps the
// object held here.
std::unique_ptr<CommandSupportLibrary> &Instance()
{
    static std::unique_ptr<CommandSupportLibrary> instance;
    return instance;
}

} // namespace

// EntryPoints is defined only in this file, so it is held through a pointer; all its members start
// null.
CommandSupportLibrary::CommandSupportLibrary(const QString &programFolder)
    : m_programFolder(programFolder), m_fn(std::make_unique<EntryPoints>())
{
}

CommandSupportLibrary::~CommandSupportLibrary()
{
    // Does nothing for a binding that was never loaded.
    UnInit();
}

QString CommandSupportLibrary::LibraryPath() const
{
    // An empty folder falls back to the running program's folder, so the result is <that
    // folder>/PrtDll/PrtCommandsDll.so.
    const QString folder =
        m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder;
    return QDir(folder).filePath(QStringLiteral("PrtDll/PrtCommandsDll.so"));
}

bool CommandSupportLibrary::Load()
{
    // A second Load after a success returns true without resolving the names again.
    if (IsLoaded())
        return true;
    // QLibrary would also try other names and the system's search path; only our own file counts.
    const QString path = LibraryPath();
    // Checked before QLibrary sees the name, so a missing file returns false without any search
    // elsewhere.
    if (!QFileInfo(path).isFile())
        return false;
    m_library.setFileName(path);
    // The library's network client leaves clean-up routines with the application object
    // (Qt Network's, loaded with it); unloading the code before the application ends would
    // leave them pointing nowhere, so the code stays mapped until the process ends.
    m_library.setLoadHints(QLibrary::PreventUnloadHint);
    // On a failed load the pointers stay null and every wrapper keeps answering its empty value.
    if (!m_library.load())
        return false;
    // Each name is looked up on its own, so a name absent from the library leaves just that
    // pointer null.
    resolveAll();
    return true;
}

void CommandSupportLibrary::resolveAll()
{
// Looks each entry up by its stringized name and casts the untyped result to that entry's typed
// pointer.
#define CMDS_RESOLVE_ENTRY(name) m_fn->name = reinterpret_cast<name##_Fn>(m_library.resolve(#name));
    CMDS_ENTRY_POINTS(CMDS_RESOLVE_ENTRY)
#undef CMDS_RESOLVE_ENTRY
}

bool CommandSupportLibrary::Init(const CmdsStartSettings &settings)
{
    const EntryPoints &fn = *m_fn;
    if (fn.CmdsInit)
        fn.CmdsInit();
    if (fn.Cmds_SetIsDebug)
        fn.Cmds_SetIsDebug(settings.debugMode);
    // Each temporary UTF-16 string lives only until the end of its statement, so the pointer the
    // library gets is valid just for the call.
    if (fn.Cmds_SetBaseDbgPath)
        fn.Cmds_SetBaseDbgPath(settings.debugFolder.toStdU16String().c_str());
    if (fn.Cmds_SetLogFile)
        fn.Cmds_SetLogFile(settings.logFile.toStdU16String().c_str());
    if (fn.Cmds_SetToolType)
        fn.Cmds_SetToolType(settings.toolType.toStdU16String().c_str());
    if (fn.Cmds_SetOemCo)
        fn.Cmds_SetOemCo(settings.oemCo.toStdU16String().c_str());
    if (fn.Cmds_TrySetAppToReady)
        fn.Cmds_TrySetAppToReady();
    // Answers false when the readiness entry is missing, even if every setter above ran.
    return fn.Cmds_GetAppIsReady && fn.Cmds_GetAppIsReady();
}

void CommandSupportLibrary::RegisterPortFunctions()
{
    const EntryPoints &fn = *m_fn;
    // Each registrar is called only if present, so a library lacking one keeps its own default for
    // that slot.
    if (fn.Cmds_RegCommunicationED)
        fn.Cmds_RegCommunicationED(&CmdsCallbacks::CommunicationED);
    if (fn.Cmds_RegIoIsPortOpen)
        fn.Cmds_RegIoIsPortOpen(&CmdsCallbacks::IsPortOpen);
    if (fn.Cmds_RegIoOpenPort)
        fn.Cmds_RegIoOpenPort(&CmdsCallbacks::OpenPort);
    if (fn.Cmds_RegIoClosePort)
        fn.Cmds_RegIoClosePort(&CmdsCallbacks::ClosePort);
    if (fn.Cmds_RegIoWriteData)
        fn.Cmds_RegIoWriteData(&CmdsCallbacks::WriteData);
    if (fn.Cmds_RegIoReadData)
        fn.Cmds_RegIoReadData(&CmdsCallbacks::ReadData);
}

void CommandSupportLibrary::SetPrinterNames(const QString &defNameList, const QString &basName)
{
    if (m_fn->Cmds_SetPrinterDefName)
        m_fn->Cmds_SetPrinterDefName(defNameList.toStdU16String().c_str());
    if (m_fn->Cmds_SetPrinterBasName)
        m_fn->Cmds_SetPrinterBasName(basName.toStdU16String().c_str());
}

bool CommandSupportLibrary::TransformPrtName(const QString &name, QString *mapped)
{
    TextBuffer<CmdsTextCapacity> answer{};
    const bool ok = m_fn->Cmds_TransformPrtName &&
                    m_fn->Cmds_TransformPrtName(name.toStdU16String().c_str(), answer.data());
    // A null `mapped` is allowed. On failure, including a missing entry, the caller gets the shown
    // name back unchanged.
    if (mapped)
        *mapped = ok ? FromBuffer(answer) : name;
    return ok;
}

bool CommandSupportLibrary::GetPermissionByNo(const QString &number)
{
    if (!m_fn->Cmds_GetPermissionByNo)
        return false;
    // The library fills `found` and the value text, but only the return value is used: 1 means on,
    // and any other answer such as 0 or 2 means off.
    uint8_t found = 0;
    TextBuffer<CmdsTextCapacity> valueText{};
    return m_fn->Cmds_GetPermissionByNo(number.toStdU16String().c_str(), &found, valueText.data()) == 1;
}

bool CommandSupportLibrary::GetPrtFirmwareLastOutputInfo(const QString &serviceAddress, const QString &model,
                                                         CmdsFirmwareInfo &info)
{
    // Reset first, so a missing entry leaves every field empty.
    info = CmdsFirmwareInfo();
    if (!m_fn->Cmds_GetPrtFirmwareLastOutputInfo)
        return false;
    TextBuffer<CmdsTextCapacity> latest{}, link{}, answer3{}, answer4{};
    TextBuffer<CmdsLongTextCapacity> answer5{};
    const bool ok = m_fn->Cmds_GetPrtFirmwareLastOutputInfo(
        serviceAddress.toStdU16String().c_str(), model.toStdU16String().c_str(), latest.data(), link.data(),
        answer3.data(), answer4.data(), answer5.data());
    // Copied even when the call fails; zeroed buffers the library did not write read as empty
    // text.
    info = {FromBuffer(latest), FromBuffer(link), FromBuffer(answer3), FromBuffer(answer4),
            FromBuffer(answer5)};
    return ok;
}

QByteArray CommandSupportLibrary::StartFontLibDownload(const QString &path)
{
    if (!m_fn->Cmds_PrtDown_FontLib_font_download)
        return QByteArray();
    TextBuffer<CmdsTextCapacity> errorText{};
    int32_t number = 0;
    std::array<uint8_t, CmdsRunIdCapacity> runId{};
    int32_t runIdLength = 0;
    // The path is trimmed before it is sent. The error text and the number are filled but not
    // used.
    m_fn->Cmds_PrtDown_FontLib_font_download(path.trimmed().toStdU16String().c_str(), errorText.data(),
                                             &number, runId.data(), &runIdLength);
    // A reported length above CmdsRunIdCapacity is cut to the capacity, and a negative one gives
    // an empty identification.
    const int length = qBound(0, int(runIdLength), CmdsRunIdCapacity);
    return QByteArray(reinterpret_cast<const char *>(runId.data()), length);
}

void CommandSupportLibrary::StopFontLibDownload(const QByteArray &runId)
{
    if (m_fn->Cmds_PrtDown_FontLib_font_download__Stop)
        m_fn->Cmds_PrtDown_FontLib_font_download__Stop(QString::fromLatin1(runId).toStdU16String().c_str());
}

int CommandSupportLibrary::HexByteCount(const QString &hexText)
{
    return m_fn->Cmn_GetHexadecimalStrNum ? m_fn->Cmn_GetHexadecimalStrNum(hexText.toStdU16String().c_str())
                                          : -1;
}

QByteArray CommandSupportLibrary::HexToBytes(const QString &hexText)
{
    const int count = HexByteCount(hexText);
    // A count of 0 or less, which includes the -1 for a missing entry, gives an empty result
    // without calling the conversion.
    if (count <= 0 || !m_fn->Cmn_HexadecimalStrToBytes)
        return QByteArray();
    QByteArray bytes(count, '\0');
    const int32_t placed = m_fn->Cmn_HexadecimalStrToBytes(hexText.toStdU16String().c_str(),
                                                           reinterpret_cast<uint8_t *>(bytes.data()), count);
    // All-or-nothing: if the count was 4 but only 3 bytes were placed, the answer is empty rather
    // than partly zeroed.
    return placed == count ? bytes : QByteArray();
}

QString CommandSupportLibrary::BytesToText(const QByteArray &bytes)
{
    if (!m_fn->Cmn_BytesToStrByCharUntilZero)
        return QString();
    TextBuffer<CmdsTextCapacity> text{};
    m_fn->Cmn_BytesToStrByCharUntilZero(reinterpret_cast<const uint8_t *>(bytes.constData()),
                                        int32_t(bytes.size()), text.data());
    // The text ends at the first NUL the library wrote, or at CmdsTextCapacity characters.
    return FromBuffer(text);
}

bool CommandSupportLibrary::IsPortOpen()
{
    // Only an answer of exactly 1 counts as open.
    return m_fn->Cmds_IsPortOpen && m_fn->Cmds_IsPortOpen() == 1;
}

bool CommandSupportLibrary::OpenPort(int &status)
{
    // Starts as CmdsPortNothingRegistered, so `status` reports that value when the entry is
    // missing or the library leaves the answer unwritten.
    int32_t answer = CmdsPortNothingRegistered;
    const bool ok = m_fn->Cmds_OpenPort && m_fn->Cmds_OpenPort(&answer);
    status = answer;
    return ok;
}

bool CommandSupportLibrary::ClosePort(int &status)
{
    int32_t answer = CmdsPortNothingRegistered;
    const bool ok = m_fn->Cmds_ClosePort && m_fn->Cmds_ClosePort(&answer);
    status = answer;
    return ok;
}

bool CommandSupportLibrary::WriteData(const QByteArray &bytes)
{
    return m_fn->Cmds_WriteData &&
           m_fn->Cmds_WriteData(reinterpret_cast<const uint8_t *>(bytes.constData()), int32_t(bytes.size()));
}

bool CommandSupportLibrary::ReadData(int capacity, QByteArray &bytes)
{
    // Cleared first, so every failure path leaves `bytes` empty.
    bytes.clear();
    if (!m_fn->Cmds_ReadData || capacity <= 0)
        return false;
    QByteArray buffer(capacity, '\0');
    int32_t count = 0;
    const bool ok = m_fn->Cmds_ReadData(reinterpret_cast<uint8_t *>(buffer.data()), capacity, &count);
    // The reported count is kept within the buffer: with capacity 64, a count of 10 keeps 10
    // bytes, 100 keeps 64, and -1 keeps none.
    bytes = buffer.left(qBound(0, int(count), capacity));
    return ok;
}

void CommandSupportLibrary::UnInit()
{
    // A binding that is not loaded has nothing to shut down, which makes a second UnInit harmless.
    if (!IsLoaded())
        return;
    if (m_fn->CmdsUnInit)
        m_fn->CmdsUnInit();
    *m_fn = EntryPoints();
    m_library.unload();
}

CommandSupportLibrary &CmdsLib()
{
    // The first call builds a binding for the running program's folder; it starts unloaded until
    // someone calls Load.
    if (!Instance())
        Instance() = std::make_unique<CommandSupportLibrary>();
    return *Instance();
}

void ResetCmdsLib(const QString &programFolder)
{
    Instance().reset(); // the old binding shuts its library down first
    // The fresh binding has null pointers until Load succeeds on it.
    Instance() = std::make_unique<CommandSupportLibrary>(programFolder);
}
