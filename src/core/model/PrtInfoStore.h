#pragma once
// The printer-info store "PrtInfo.ini" in the program folder: section "T1" keeps the
// default printer and language and the OTA delay used in debug mode; the records of
// the last connect attempt have their own sections (connect/ConnectRecords.h).

#include "base/IniStore.h"

#include <QString>

inline constexpr const char *PrtInfoFileName = "PrtInfo.ini";

namespace PrtInfoKey
{
inline const QString Section = QStringLiteral("T1");
inline const QString DefPrt = QStringLiteral("DefPrt");
inline const QString DefLangID = QStringLiteral("DefLangID");
inline const QString DownFirmwareOtaDelay = QStringLiteral("DownFirmwareOtaDelay");
} // namespace PrtInfoKey

class PrtInfoStore
{
public:
    /// `programFolder`: the folder of the program.
    explicit PrtInfoStore(const QString &programFolder);

    IniStore &ini() { return m_ini; }
    QString read(const QString &key) const { return m_ini.readText(PrtInfoKey::Section, key); }
    bool write(const QString &key, const QString &value)
    {
        return m_ini.writeText(PrtInfoKey::Section, key, value);
    }

private:
    IniStore m_ini;
};
