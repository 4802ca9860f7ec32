/*
 * Builds the support archive in memory and writes it in one step. WriteSupportBundle flushes the
 * flight recorder, then gathers entries under one top folder in this order: the summary, the
 * recorder files, the last debug logs and the settings files. TarGzArchive packs them, and
 * QSaveFile replaces the target only when it commits. Settings text goes through
 * StarSettingsSecrets, which stars the values of secret-named keys and then applies MaskSecrets;
 * debug logs go through MaskSecrets alone. A recorder file that cannot be opened is left out,
 * while an unreadable settings or log file goes in empty.
 */
#include "tools/SupportBundle.h"

#include "base/TarGzArchive.h"
#include "link/FlightRecorder.h"
#include "link/WireSecrets.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSysInfo>

#ifndef VEXEL_PROGRAM_VERSION
#define VEXEL_PROGRAM_VERSION "unknown"
#endif

namespace
{

// Every entry name starts with this folder, so the archive unpacks into one directory.
const QString Top = QStringLiteral("vexel-support/");
/// A debug log folder keeps a file a day; the last ones tell what went wrong.
constexpr int DebugLogFiles = 5;

QString OrUnknown(const QString &text)
{
    // A text of only whitespace also reads "unknown".
    return text.trimmed().isEmpty() ? QStringLiteral("unknown") : text.trimmed();
}

/// A key names a secret when it carries a secret parameter's name or a word for one.
bool IsSecretKey(const QString &key)
{
    // The key is lowered and each name from SecretTextKeys is matched as a substring of it.
    const QString lower = key.toLower();
    for (const QByteArray &name : SecretTextKeys())
        if (lower.contains(QLatin1String(name)))
            return true;
    static const QRegularExpression secretWord(QStringLiteral(
        "(password|passwd|passphrase|secret|psk|wifi_?key|wlan_?key|(^|[^a-z])(pwd|pin)([^a-z]|$))"));
    return secretWord.match(lower).hasMatch();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void AddFile(QList<ArchiveEntry> &entries, const QString &name, const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        entries.append({Top + name, file.readAll()});
}

/// The settings files under their place's own name, each with its secrets starred.
void AddSettings(QList<ArchiveEntry> &entries, const QStringList &places, const QString &recorderFolder)
{
    // The number keeps places with the same folder name apart. Option.ini and DefaultSettings.ini
    // in "/opt/vexel" become "settings/1-vexel/Option.ini" and
    // "settings/2-vexel/DefaultSettings.ini".
    int placeNumber = 0;
    for (const QString &place : places) {
        const QFileInfo info(place);
        ++placeNumber;
        QStringList files;
        QString base;
        if (info.isDir()) {
            base = QDir(place).absolutePath(); // without a trailing separator, so it has a name
            QDirIterator it(base, {QStringLiteral("*.ini")}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
            // Sorting gives the archive the same order on every run.
            files.sort();
        } else if (info.isFile()) {
            base = info.absolutePath();
            files << info.absoluteFilePath();
        }
        const QString folder =
            QStringLiteral("settings/%1-%2/").arg(placeNumber).arg(QFileInfo(base).fileName());
        for (const QString &file : std::as_const(files)) {
            // .ini files under the flight recorder's folder are kept out of settings/.
            if (!recorderFolder.isEmpty() && file.startsWith(QDir(recorderFolder).absolutePath()))
                continue;
            const QString relative = QDir(base).relativeFilePath(file);
            entries.append({Top + folder + relative, StarSettingsSecrets(ReadFile(file))});
        }
    }
}

void AddDebugLog(QList<ArchiveEntry> &entries, const QString &folder)
{
    if (folder.isEmpty())
        return;
    QStringList logs = QDir(folder).entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name);
    // Names are sorted by QDir::Name and the last DebugLogFiles are kept: 8 logs leave the last 5,
    // and fewer than 5 are all kept.
    logs = logs.mid(qMax<qsizetype>(0, logs.size() - DebugLogFiles));
    for (const QString &name : std::as_const(logs)) {
        // The log is starred as it is written; a value seen on a port since is starred too.
        const QString text = MaskSecrets(QString::fromUtf8(ReadFile(QDir(folder).filePath(name))));
        entries.append({Top + QStringLiteral("debuglog/") + name, text.toUtf8()});
    }
}

} // namespace

QStringList SettingsPlaces(const QString &programFolder, const QString &userDataFolder,
                           const QString &profileFolder)
{
    QStringList places;
    // Both program-folder files are listed even when missing; AddSettings adds nothing for a place
    // that does not exist.
    for (const char *name : {"Option.ini", "DefaultSettings.ini"})
        places << QDir(programFolder).filePath(QLatin1String(name));
    places << userDataFolder;
    // The profile folder is added only when it differs from the user data folder, so the same
    // files are not bundled twice.
    if (!profileFolder.isEmpty() && QDir(profileFolder) != QDir(userDataFolder))
        places << profileFolder;
    return places;
}

QString SupportSummary(const SupportFacts &facts)
{
    QStringList lines;
    lines << QStringLiteral("program: vexel-utility %1").arg(QLatin1String(VEXEL_PROGRAM_VERSION))
          << QStringLiteral("qt: %1 (built with %2)")
                 .arg(QLatin1String(qVersion()), QLatin1String(QT_VERSION_STR))
          << QStringLiteral("system: %1, kernel %2 %3")
                 .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion())
          << QStringLiteral("model: %1").arg(OrUnknown(facts.model))
          << QStringLiteral("port: %1").arg(OrUnknown(facts.portSetting))
          << QStringLiteral("firmware: %1").arg(OrUnknown(MaskSecrets(facts.firmwareVersion)))
          << QStringLiteral("debug log: %1")
                 .arg(facts.debugLogFolder.isEmpty() ? QStringLiteral("off (debug mode is not on)")
                                                     : facts.debugLogFolder)
          << QStringLiteral("written: %1").arg(QDateTime::currentDateTime().toString(Qt::ISODate));
    // The text ends with a newline after the last line.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QByteArray StarSettingsSecrets(const QByteArray &ini)
{
    QList<QByteArray> lines = ini.split('\n');
    for (QByteArray &line : lines) {
        const qsizetype equals = line.indexOf('=');
        const QByteArray trimmed = line.trimmed();
        // equals <= 0 skips lines with no '=' or an empty key. Comment and section lines are left
        // exactly as they are.
        if (equals <= 0 || trimmed.startsWith(';') || trimmed.startsWith('#') || trimmed.startsWith('['))
            continue;
        if (!IsSecretKey(QString::fromUtf8(line.left(equals).trimmed())))
            continue;
        // Splitting on '\n' leaves a '\r' at the end of CRLF lines. It is put back, so the file
        // keeps its line ends.
        const bool crlf = line.endsWith('\r');
        const bool empty = line.mid(equals + 1).trimmed().isEmpty();
        // Example: "Password = abc\r" becomes "Password =" followed by the stars and "\r". An
        // empty value stays empty, so the bundle still shows that the key was unset.
        line = line.left(equals + 1) + (empty ? QByteArray() : SecretStars().toLatin1()) +
               (crlf ? QByteArray("\r") : QByteArray());
    }
    // The second pass also stars values seen on a port that appear under keys not judged secret.
    return MaskSecrets(QString::fromUtf8(lines.join('\n'))).toUtf8();
}

bool WriteSupportBundle(const QString &path, const SupportFacts &facts, QString *error)
{
    // The recorder is flushed first, so its latest records are in the files before they are read.
    FlushFlightRecorder();
    QList<ArchiveEntry> entries{{Top + QStringLiteral("summary.txt"), SupportSummary(facts).toUtf8()}};
    for (const QString &file : FlightRecordFiles(facts.recorderFolder))
        AddFile(entries, QStringLiteral("recorder/") + QFileInfo(file).fileName(), file);
    AddDebugLog(entries, facts.debugLogFolder);
    AddSettings(entries, facts.settingsPlaces, facts.recorderFolder);

    const QByteArray archive = TarGzArchive(entries, QDateTime::currentDateTime());
    QSaveFile file(path);
    // An empty archive never opens the target. A short write or a failed commit leaves any earlier
    // file at `path` untouched.
    if (archive.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(archive) != archive.size() ||
        !file.commit()) {
        if (error)
            *error = archive.isEmpty() ? QStringLiteral("the archive could not be made") : file.errorString();
        return false;
    }
    return true;
}

QString DefaultSupportBundleName()
{
    // The name uses local time down to the second.
    return QStringLiteral("vexel-support-%1.tar.gz")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
}
