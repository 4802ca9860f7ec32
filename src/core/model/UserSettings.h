#pragma once
// Per-printer user settings of the system options page, one small INI file per
// model and setting below the brand's per-user folder:
//   UcByPrt/<model>/Uc__frmSysPara__<name>.ini, section "UserConfig",
//   key "(" model padded with "_" to 60 ")" "{FTN999} - (frmSysPara) - " name "_CfgValue".

#include <QString>

inline constexpr const char *UserSettingsSection = "UserConfig";
inline constexpr const char *UserSettingsForm = "frmSysPara";

class UserSettings
{
public:
    /// `folder`: the brand's per-user folder.
    explicit UserSettings(const QString &folder) : m_folder(folder) {}

    QString FilePath(const QString &model, const QString &name) const;
    static QString KeyName(const QString &model, const QString &name);

    QString Read(const QString &model, const QString &name) const;
    bool Write(const QString &model, const QString &name, const QString &value) const;

private:
    QString m_folder;
};
