#pragma once
// The program's binding to the command support library, <program folder>/PrtDll/
// PrtCommandsDll.so. Every entry point is looked up by name on its own: a missing
// file or name makes just that operation do nothing (false, 0 or empty text), so the
// program runs the same without the library, only without its extras.
//
// One instance serves the process (CmdsLib()); tests build their own or reset it.

#include "PrtCommandsApi.h"

#include <QByteArray>
#include <QLibrary>
#include <QString>

#include <memory>

/// What the program hands the library at start-up.
struct CmdsStartSettings {
    bool debugMode = false;
    QString debugFolder;
    QString logFile;
    QString toolType;
    QString oemCo;
};

/// The answers of the firmware service, as far as the program uses them.
struct CmdsFirmwareInfo {
    QString latestVersion;
    QString link;
    QString answer3, answer4, answer5;
};

class CommandSupportLibrary
{
public:
    /// Brand switch: every parameter uses key-number frames.
    static inline const QString KeyFramesSwitch = QStringLiteral("9999030101");
    /// Brand switch: the online firmware check is offered.
    static inline const QString OnlineCheckSwitch = QStringLiteral("9901000001");

    /// `programFolder` empty: the folder of the running program.
    explicit CommandSupportLibrary(const QString &programFolder = QString());
    /// Shuts the library down (UnInit) when it is still loaded.
    ~CommandSupportLibrary();
    CommandSupportLibrary(const CommandSupportLibrary &) = delete;
    CommandSupportLibrary &operator=(const CommandSupportLibrary &) = delete;

    QString LibraryPath() const;
    /// Loads the library and looks its entry points up; false when the file is missing
    /// or will not load. Loading again after a success does nothing.
    bool Load();
    bool IsLoaded() const { return m_library.isLoaded(); }

    /// Hands over the start-up settings in the library's order and asks it to get
    /// ready; the readiness answer, for the debug log.
    bool Init(const CmdsStartSettings &settings);
    /// Registers the program's port functions and its report callback.
    void RegisterPortFunctions();
    /// Tells the library the model list text and the current base model.
    void SetPrinterNames(const QString &defNameList, const QString &basName);
    /// The library's name for a shown model name; `*mapped` gets it (or the name itself).
    bool TransformPrtName(const QString &name, QString *mapped);
    /// True when the brand switch `number` is on (the library answers 1).
    bool GetPermissionByNo(const QString &number);
    bool KeyFramesForced() { return GetPermissionByNo(KeyFramesSwitch); }
    bool OnlineCheckOffered() { return GetPermissionByNo(OnlineCheckSwitch); }

    bool GetPrtFirmwareLastOutputInfo(const QString &serviceAddress, const QString &model, CmdsFirmwareInfo &info);
    /// Starts the library's font-library transfer; the run's identification, empty when none started.
    QByteArray StartFontLibDownload(const QString &path);
    void StopFontLibDownload(const QByteArray &runId);

    // The debug probe after connecting.
    /// Bytes in a hexadecimal text, -1 when malformed or without the library.
    int HexByteCount(const QString &hexText);
    /// The bytes of a hexadecimal text; empty when malformed or without the library.
    QByteArray HexToBytes(const QString &hexText);
    /// Bytes up to the first zero as text, one character per byte.
    QString BytesToText(const QByteArray &bytes);
    bool IsPortOpen();
    bool OpenPort(int &status);
    bool ClosePort(int &status);
    bool WriteData(const QByteArray &bytes);
    /// Reads one chunk of at most `capacity` bytes into `bytes`.
    bool ReadData(int capacity, QByteArray &bytes);

    /// Tells the library to shut down, then unloads it.
    void UnInit();

private:
    struct EntryPoints;
    void resolveAll();

    QString m_programFolder;
    QLibrary m_library;
    std::unique_ptr<EntryPoints> m_fn;
};

/// The process-wide binding; created on first use for the running program's folder.
CommandSupportLibrary &CmdsLib();
/// Replaces the process-wide binding with a fresh, unloaded one (tests).
void ResetCmdsLib(const QString &programFolder = QString());
