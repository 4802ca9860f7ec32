/*
 * Wraps the single section of the SysPm file. read and write go to IniStore key by key.
 * EnsureStartDefaults fills in missing keys in memory with setText and then saves once.
 */
#include "model/SysPmStore.h"

#include <QDir>

namespace {
const QString Section = QString::fromLatin1(SysPmSection);
}

SysPmStore::SysPmStore(const QString &folder)
    : m_ini(QDir(folder).filePath(QString::fromLatin1(SysPmFileName)))
{
}

QString SysPmStore::read(const QString &key) const
{
    return m_ini.readText(Section, key);
}

bool SysPmStore::write(const QString &key, const QString &value)
{
    return m_ini.writeText(Section, key, value);
}

bool SysPmStore::EnsureStartDefaults(const QString &firmwareListAddress)
{
    const std::pair<QString, QString> defaults[] = {
        {SysPmKey::LastSelPrtName, QString()},
        {SysPmKey::PFwVServiceUrlAddr, firmwareListAddress},
        {SysPmKey::CheckPrtFwVerWhenRun, QStringLiteral("0")},
        {SysPmKey::CheckPrtFwVerWhenSelPrt, QStringLiteral("0")},
    };
    const QStringList present = m_ini.keys(Section);
    bool changed = false;
    // Only missing keys get defaults. A present key keeps its value, even an empty one; for
    // example, CheckPrtFwVerWhenRun=1 stays 1.
    for (const auto &[key, value] : defaults) {
        if (!present.contains(key)) {
            m_ini.setText(Section, key, value);
            changed = true;
        }
    }
    // When nothing was added there is no save and the result is true; otherwise the result is
    // whether the save succeeded.
    return !changed || m_ini.save();
}
