#pragma once
// The printer value tables and what goes with them: the value lists of every
// parameter for the connected model, the conversions between codes and shown texts
// (model/ValueList.h), the current model names, the option stores, the status-record
// queue of the command support library and the device object. One process-wide
// instance, created last at start-up.

#include "model/PrtInfoStore.h"
#include "model/StatusRecordQueue.h"
#include "model/SysPmStore.h"
#include "model/UserSettings.h"
#include "model/ValueLists.h"
#include "protocol/TDevPrt.h"

#include <QString>

#include <memory>

class CommandLayer;

class TKovuVar
{
public:
    /// `programFolder` empty: the running program's folder. The brand's per-user
    /// folder comes with SetProfileDataFolder once the brand profile is known.
    explicit TKovuVar(const QString &programFolder = QString());
    TKovuVar(const QString &programFolder, CommandLayer &cmd);
    virtual ~TKovuVar();
    TKovuVar(const TKovuVar &) = delete;
    TKovuVar &operator=(const TKovuVar &) = delete;

    // ---- model names -------------------------------------------------------------
    /// The base model the feature check tests (FTNCurrentModel).
    QString BaseModelName() const;
    QString RawModelName;
    QString SelectedModelName;
    QString PreviousModelName;
    bool FactoryMode = false;

    bool FTNCheck(const QString &key) const;
    bool FTNCheckModel(const QString &key, const QString &model) const;
    bool UsesKeyParams() const;

    // ---- value lists ---------------------------------------------------------------
    /// Rebuilds the context of the value lists from the live program; called after
    /// every model change and language change, before the combos are refilled.
    void RefreshValueContext();
    ValueLists Lists;

    // ---- stores ----------------------------------------------------------------------
    /// Opens the system-parameter store there and writes its missing start-up keys.
    void SetProfileDataFolder(const QString &folder);
    QString ProfileDataFolder() const { return m_profileFolder; }
    /// Null until SetProfileDataFolder.
    SysPmStore *SysPm() { return m_sysPm.get(); }
    PrtInfoStore &PrtInfo() { return *m_prtInfo; }
    QString UserConfigPath() const;       // "PrtConfig_User.ini"
    QString DefaultSettingsPath() const;  // "DefaultSettings.ini"
    QString HeadCloseListPath() const;    // "PrinterList_ZHeadClose.txt"
    /// A per-printer user setting of the system options page for the model as selected.
    QString UserSetting(const QString &name) const;
    bool SetUserSetting(const QString &name, const QString &value);

    // ---- the rest ----------------------------------------------------------------------
    /// Takes the command support library's status records from construction on.
    StatusRecordQueue StatusRecords;
    TDevPrt &DevPrt() { return *m_devPrt; }
    /// Dynamic button panels: three columns, 6 pixels apart.
    static constexpr int ButtonGridColumns = 3;
    static constexpr int ButtonGridSpacing = 6;

private:
    CommandLayer &m_cmd;
    QString m_programFolder;
    QString m_profileFolder;
    std::unique_ptr<TDevPrt> m_devPrt;
    std::unique_ptr<SysPmStore> m_sysPm;
    std::unique_ptr<PrtInfoStore> m_prtInfo;
};
