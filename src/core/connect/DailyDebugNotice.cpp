/*
 * Gives the debug notice at most once per calendar day. It compares today as "yyyy-MM-dd" text
 * with the stored day, and on a new day it stores today and returns the notice built from the
 * recorded PrtName.
 */
#include "connect/DailyDebugNotice.h"

#include "base/IniStore.h"
#include "connect/ConnectRecords.h"

std::optional<QString> DailyDebugNotice(IniStore &records, const QDate &today)
{
    static const QString Section = QStringLiteral("__Is1");
    static const QString DateKey = QStringLiteral("__Is1Date");
    const QString day = today.toString(QStringLiteral("yyyy-MM-dd"));
    if (records.readText(Section, DateKey) == day)
        return std::nullopt;
    const QString name = records.readText(ConnectRecordKey::InfoSection, ConnectRecordKey::PrtName);
    records.writeText(Section, DateKey, day);
    return QStringLiteral("__:从设备读取到的机型:") + name;
}
