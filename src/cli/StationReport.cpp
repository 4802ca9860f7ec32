/*
 * Builds and stores the audit records of station mode. ReadStationIdentity fills a StationRecord
 * from the --model value and the apply's results, then asks the printer for its serial number and
 * firmware. AppendStationRecord turns the record into one compact JSON line and rewrites
 * DIR/station-report.jsonl as the old content plus that line.
 */
#include "StationReport.h"

#include "model/ModelNames.h"
#include "protocol/CommandLayer.h"
#include "status/StatusReader.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

QString StationReportPath(const QString &dir)
{
    return QDir(dir).filePath(QStringLiteral("station-report.jsonl"));
}

StationRecord ReadStationIdentity(CliContext &ctx, const QStringList &written, const QJsonArray &notStuck)
{
    StationRecord record;
    record.model = ctx.options.model;
    record.written = written;
    record.notStuck = notStuck;
    const PrinterTraits traits =
        TraitsOfModel(NamesOfShownModel(ctx.options.model).basName, ctx.options.factory);
    const PrinterInfo info = ReadPrinterInformation(Cmd(), traits);
    record.serialNo = info.serialNo;
    record.firmware = info.version;
    return record;
}

bool AppendStationRecord(const QString &dir, const StationRecord &record)
{
    const QJsonObject line{{QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
                           {QStringLiteral("serialNo"), record.serialNo},
                           {QStringLiteral("model"), record.model},
                           {QStringLiteral("firmware"), record.firmware},
                           {QStringLiteral("written"), QJsonArray::fromStringList(record.written)},
                           {QStringLiteral("notStuck"), record.notStuck}};
    const QString path = StationReportPath(dir);
    // The directory is created first; if that fails, nothing is written and false is returned.
    if (!QDir().mkpath(dir))
        return false;
    QByteArray text;
    // An absent or unreadable old file counts as empty, so the first record starts a new file.
    if (QFile old(path); old.open(QIODevice::ReadOnly))
        text = old.readAll();
    // A last line without a newline gets one, so the new record always starts its own line.
    if (!text.isEmpty() && !text.endsWith('\n'))
        text += '\n';
    text += QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text);
    return file.commit();
}
