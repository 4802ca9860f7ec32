#pragma once
// The program's global state: folders, options, debug mode, the debug log, the
// binding of the command support library and the brand profile. One process-wide
// instance, created third at start-up.

#include "base/DebugLog.h"
#include "base/DebugMode.h"
#include "app/ProgramOptions.h"
#include "connect/PortSelection.h"
#include "model/OemClass.h"

#include <QString>

#include <functional>
#include <memory>

struct GlobalVarSettings {
    QString programFolder; // with trailing separator
    DebugMarkers markers;  // programFolder is filled in from above
    QString localAppData;  // base of the user data folder, with trailing separator
    bool factoryMode = false;
    /// "Enter DMode?"; asked only when the marker file exists.
    std::function<bool()> askDebugMode;
    /// Error boxes of the options file.
    std::function<void(const QString &)> errorBox;
    /// The debug "config" chooser: may replace the pair read from "Option.ini".
    std::function<bool(ProgramOptions &)> chooseConfig;
    /// Bind the command support library in PrtDll/ (tests may leave it out).
    bool bindCommandLibrary = true;
};

class TGlobalVar
{
public:
    explicit TGlobalVar(const GlobalVarSettings &settings);
    ~TGlobalVar();
    TGlobalVar(const TGlobalVar &) = delete;
    TGlobalVar &operator=(const TGlobalVar &) = delete;

    const QString PathSep = QStringLiteral("/");
    const QString LineEnd = QStringLiteral("\r\n");
    QString ProgramFolder;
    QString UserDataFolder;
    QString LocalAppData;
    const QString LangFileName = QStringLiteral("UtilityLanguage.ini");
    const QString OptionFileName = QStringLiteral("Option.ini");
    QString CbtBmpPath;
    QString CbtPngPath;
    bool FactoryMode = false;

    bool DebugMode() const { return m_debug.IsOn(); }
    const TDebugMode &DebugModeState() const { return m_debug; }
    /// Where debug files go; meaningful only in debug mode.
    QString DebugBaseFolder() const { return m_debug.Markers().debugBaseFolder(); }
    TDebugLog &Log() { return m_log; }

    QString ToolType;
    QString OemCo;
    bool CommandLibraryReady = false;

    /// The brand profile, chosen once (SelectBrandProfile).
    TOemClass *Oem() const { return m_oem.get(); }
    TOemClass &SelectBrandProfile();

    // Global texts and sizes the windows share.
    QString MsgTitleMessage;
    QString MsgTitleError;
    QString MsgTitleWarn;
    int QuestionHeight = 390;
    int QuestionWidth = 396;
    /// UsbSetting, SerialSetting, ParallelSetting and NetworkSetting.
    PortSettingTexts PortTexts;
    QString UnitWord = QStringLiteral("mm");
    bool MainWindowReady = false;

private:
    void bindCommandLibrary();

    GlobalVarSettings m_settings;
    TDebugMode m_debug;
    TDebugLog m_log;
    std::unique_ptr<TOemClass> m_oem;
};
