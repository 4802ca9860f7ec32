/*
 * Loads, saves and extends the four production-line name lists, with NameListPath choosing each
 * list's file in the given folder. Printer names are stored per maker as one comma list under the
 * "PL" key of that maker's section in an ini file. The other three lists are text files with one
 * name per line. Text-file saves go through QSaveFile, so the old file stays in place unless the
 * commit succeeds. AddToNameList only changes the list in memory, so the caller must save it
 * afterwards.
 */
#include "params/NameLists.h"

#include "base/IniStore.h"
#include "params/ProductionIdentity.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace
{

// The key under each maker's section that holds that maker's comma list of printer names.
const QString PrinterNamesKey = QStringLiteral("PL");

// Splits on LF only, and the trim then removes the CR that SaveNameList writes before each LF.
// Blank lines are dropped, so "A\r\n\r\nB" gives ["A", "B"].
QStringList nonEmptyLines(const QByteArray &bytes)
{
    QStringList names;
    for (const QString &line : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        const QString name = line.trimmed();
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

} // namespace

// PrinterNames breaks out of the switch, so it and any value the switch does not handle get the
// ini path.
QString NameListPath(const QString &folder, NameListKind kind)
{
    switch (kind) {
    case NameListKind::Models:
        return QDir(folder).filePath(QStringLiteral("PrinterList_ZHeadClose.txt"));
    case NameListKind::Makers:
        return QDir(folder).filePath(QStringLiteral("Manufacturer.txt"));
    case NameListKind::HeadMakers:
        return QDir(folder).filePath(QStringLiteral("HeadFactory.txt"));
    case NameListKind::PrinterNames:
        break;
    }
    return QDir(folder).filePath(QStringLiteral("PrinterList.ini"));
}

// Printer names need a maker, and an empty maker gives an empty list without opening the ini. The
// comma split skips empty parts, so "X,,Y" gives ["X", "Y"]. A text file that cannot be opened
// also gives an empty list.
QStringList LoadNameList(const QString &folder, const NameList &list)
{
    const QString path = NameListPath(folder, list.kind);
    if (list.kind == NameListKind::PrinterNames) {
        if (list.maker.isEmpty())
            return {};
        return IniStore(path)
            .readText(list.maker, PrinterNamesKey)
            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? nonEmptyLines(file.readAll()) : QStringList();
}

// An empty maker returns false and writes nothing. Names are joined with CRLF, with no line end
// after the last name.
bool SaveNameList(const QString &folder, const NameList &list, const QStringList &names)
{
    const QString path = NameListPath(folder, list.kind);
    if (list.kind == NameListKind::PrinterNames) {
        if (list.maker.isEmpty())
            return false;
        return IniStore(path).writeText(list.maker, PrinterNamesKey, names.join(QLatin1Char(',')));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(names.join(QStringLiteral("\r\n")).toUtf8());
    return file.commit();
}

// The checks run in this order: empty, then existing, then acceptable. A duplicate is therefore
// reported as Exists even when the printer would refuse it. The duplicate check compares the
// trimmed text.
AddName AddToNameList(QStringList &names, const QString &text)
{
    const QString name = text.trimmed();
    if (name.isEmpty())
        return AddName::Empty;
    if (names.contains(name, Qt::CaseSensitive))
        return AddName::Exists;
    if (!IdentityNameAcceptable(name))
        return AddName::Refused;
    names.append(name);
    return AddName::Added;
}
