/*
 * Writes the connect sequence's progress into sections of the connect-record store, one value at a
 * time through IniStore::writeText, and stamps each step with the given clock. BeforeOpen puts
 * "UnKnown" in OpenPortRes before the port is tried, and AfterOpen replaces it, so a run that
 * stops in between leaves "UnKnown" behind. NameTaken writes the same "UnKnown"-then-"Succ" pair
 * for the name section. Printer, PrinterNamed and Resolution fill the info section.
 */
#include "connect/ConnectRecords.h"

#include "base/IniStore.h"

using namespace ConnectRecordKey;

ConnectRecords::ConnectRecords(IniStore &ini, std::function<QDateTime()> now)
    : m_ini(ini), m_now(now ? std::move(now) : [] { return QDateTime::currentDateTime(); })
{
}

QString ConnectRecords::Stamp(const QDateTime &time)
{
    // The milliseconds are zero-padded to three digits after a dash, so 42 ms ends the stamp with
    // "-042".
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss-zzz"));
}

QString ConnectRecords::info() const
{
    return QStringLiteral("Dt:") + time();
}

QString ConnectRecords::time() const
{
    return Stamp(m_now());
}

// Each record reaches the disk before the next step runs.
void ConnectRecords::write(const QString &section, const QString &key, const QString &value)
{
    m_ini.writeText(section, key, value);
}

void ConnectRecords::BeforeOpen(const QString &setting)
{
    write(OpenPortSection, OpenPortBeforeInfo, info());
    write(OpenPortSection, OpenPortPrtPort, setting);
    // "UnKnown" survives only when the run ends before AfterOpen; PreviousRunCheck looks for it at
    // the next start.
    write(OpenPortSection, OpenPortRes, Unknown);
}

void ConnectRecords::AfterOpen(bool opened)
{
    write(OpenPortSection, OpenPortAfterInfo, info());
    write(OpenPortSection, OpenPortRes, opened ? Succ : Failed);
    write(OpenPortSection, OpenPortTime, time());
}

void ConnectRecords::NameTaken()
{
    write(PrtNameSection, GetPrtNameBeforeInfo, info());
    // The result key is written twice, "UnKnown" and then "Succ", in the same order as the open
    // step. No printer exchange sits between the two writes.
    write(PrtNameSection, GetPrtNameRes, Unknown);
    write(PrtNameSection, GetPrtNameAfterInfo, info());
    write(PrtNameSection, GetPrtNameRes, Succ);
}

void ConnectRecords::Printer(const QString &model)
{
    write(InfoSection, PrinterName, model);
    // PrtName is cleared here, so a name read in an earlier run does not stay in the file;
    // PrinterNamed fills it only when the printer was asked.
    write(InfoSection, PrtName, QString());
    write(InfoSection, PrtNameReadTime, time());
}

void ConnectRecords::PrinterNamed(const QString &reported)
{
    write(InfoSection, PrtName, reported);
}

void ConnectRecords::Resolution(const QString &dpi)
{
    write(InfoSection, Dpi, dpi);
    write(InfoSection, DpiReadTime, time());
}
