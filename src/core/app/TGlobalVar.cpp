/*
 * Builds the process-wide state from GlobalVarSettings in a fixed order: paths first, then debug
 * mode from the marker files, then the debug log, then the options pair, then the optional command
 * library binding. The log's folder comes from the debug markers, and its switch asks m_debug at
 * every write, so the log is silent whenever debug mode is off. In debug mode the chooser may
 * replace the pair read from the options file. The command library is released in the destructor
 * under the same settings flag that bound it.
 */
#include "app/TGlobalVar.h"

#include "app/CommandLibraryStart.h"
#include "base/UserDataFolder.h"
#include "protocol/CommandSupportLibrary.h"
#include "link/WireSecrets.h"
#include "model/OemSelect.h"

#include <QDateTime>

namespace
{
// Copies the markers and sets their program folder from the settings, so the program marker file
// is looked for in the actual program folder.
DebugMarkers markersFor(const GlobalVarSettings &s)
{
    DebugMarkers m = s.markers;
    m.programFolder = s.programFolder;
    return m;
}
} // namespace

TGlobalVar::TGlobalVar(const GlobalVarSettings &settings)
    : ProgramFolder(settings.programFolder), m_settings(settings),
      m_debug(markersFor(settings), settings.askDebugMode),
      m_log(m_debug.Markers().debugBaseFolder(), [this] { return m_debug.IsOn(); })
{
    LocalAppData = settings.localAppData;
    UserDataFolder = MakeUserDataFolder(LocalAppData);
    CbtBmpPath = ProgramFolder + QStringLiteral("CBT.bmp");
    CbtPngPath = ProgramFolder + QStringLiteral("CBT.png");
    FactoryMode = settings.factoryMode;
    // Whatever any thread or window logs, a Wi-Fi key or PIN seen on a port shows as stars.
    m_log.setLineFilter(&MaskSecrets);

    // Like every WriteLine, this start line reaches the file only in debug mode.
    m_log.WriteLine(QStringLiteral("运行时间:") +
                    QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss-zzz")));

    ProgramOptions options = ReadProgramOptions(ProgramFolder, settings.errorBox);
    // The chooser runs only in debug mode, and only on a copy. Its pair is taken only when it
    // returns true and both ToolType and OemCo are non-empty; otherwise the pair from the file
    // stays.
    if (DebugMode() && settings.chooseConfig) {
        ProgramOptions chosen = options;
        if (settings.chooseConfig(chosen) && !chosen.toolType.isEmpty() && !chosen.oemCo.isEmpty())
            options = chosen;
    }
    ToolType = options.toolType;
    OemCo = options.oemCo;

    if (settings.bindCommandLibrary)
        bindCommandLibrary();
}

TGlobalVar::~TGlobalVar()
{
    // Tied to the settings flag, not to CommandLibraryReady, so UnInit runs even when starting the
    // library failed.
    if (m_settings.bindCommandLibrary)
        CmdsLib().UnInit();
}

void TGlobalVar::bindCommandLibrary()
{
    CmdsStartSettings start;
    start.debugMode = DebugMode();
    start.debugFolder = DebugBaseFolder();
    // Outside debug mode this path lies under TDebugLog::InvalidFolder.
    start.logFile = m_log.fileFor(QDateTime::currentDateTime());
    start.toolType = ToolType;
    start.oemCo = OemCo;
    CommandLibraryReady = StartCommandLibrary(ProgramFolder, start);
    m_log.WriteLine(QStringLiteral("Cmds_GetAppIsReady:") + QString::number(CommandLibraryReady ? 1 : 0));
}

TOemClass &TGlobalVar::SelectBrandProfile()
{
    OemEnv env;
    env.debugMode = DebugMode();
    env.localAppData = LocalAppData;
    // Depends on ToolType and OemCo, which the constructor sets, and hands over the owned m_oem
    // slot that Oem() reads.
    return SelectProfile(m_oem, ToolType, OemCo, env);
}
