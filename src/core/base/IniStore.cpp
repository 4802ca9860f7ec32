/*
 * Keeps a SimpleIni document behind a private Data struct. reload fills the document from disk and
 * flags a file that exists but cannot be read. setText changes values only in memory, while
 * writeText and removeKey save at once. save serialises the document to text, first moves a
 * flagged unreadable file aside, and then writes through QSaveFile. Unreadable files and failed
 * saves are reported as store problems.
 */
#include "base/IniStore.h"

#include "base/StoreProblems.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <SimpleIni.h>

#include <string>

struct IniStore::Data {
    CSimpleIniA ini{/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false};
    /// The file exists but could not be read: it is moved aside before the first save.
    bool unreadable = false;
};

IniStore::IniStore(const QString &path) : m_path(path), m_data(std::make_unique<Data>())
{
    // Writes "key=value" with no blanks around the '='.
    m_data->ini.SetSpaces(false); // key=value, as Windows writes INI files
    reload();
}

IniStore::~IniStore() = default;

bool IniStore::exists() const
{
    return QFileInfo::exists(m_path);
}

void IniStore::reload()
{
    m_data->ini.Reset();
    m_data->unreadable = false;
    QFile file(m_path);
    // A missing path, or a folder in its place, reads as empty without being flagged unreadable
    // and without a report.
    if (!QFileInfo(m_path).isFile())
        return; // missing, or a folder in the way: the first save says so
    const bool read = file.open(QIODevice::ReadOnly);
    const QByteArray bytes = read ? file.readAll() : QByteArray();
    // NUL bytes are no text this program or the printer tools ever wrote: a damaged file.
    if (read && file.error() == QFileDevice::NoError && !bytes.contains('\0') &&
        m_data->ini.LoadData(bytes.constData(), size_t(bytes.size())) >= 0)
        return;
    m_data->ini.Reset();
    m_data->unreadable = true;
    ReportStoreProblem({StoreProblem::Kind::Unreadable, m_path, QString(), QString()});
}

bool IniStore::keepUnreadableAside()
{
    // Returns true when there is nothing to move aside, so save goes ahead.
    if (!m_data->unreadable || !QFileInfo::exists(m_path))
        return true;
    const QString aside = m_path + QStringLiteral(".unreadable-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // If the rename fails, save fails and the flag stays set, so the next save tries again.
    if (!QFile::rename(m_path, aside))
        return false;
    // The flag is cleared only after a successful rename, and the report carries the new name.
    m_data->unreadable = false;
    ReportStoreProblem({StoreProblem::Kind::Unreadable, m_path, aside, QString()});
    return true;
}

QString IniStore::readText(const QString &section, const QString &key, const QString &fallback) const
{
    // The nullptr default tells a missing key from an empty value, so the fallback is returned
    // only for a missing key.
    const char *value = m_data->ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
    return value ? QString::fromUtf8(value) : fallback;
}

QStringList IniStore::sections() const
{
    CSimpleIniA::TNamesDepend names;
    m_data->ini.GetAllSections(names);
    names.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList result;
    for (const auto &n : names)
        result.append(QString::fromUtf8(n.pItem));
    return result;
}

QStringList IniStore::keys(const QString &section) const
{
    CSimpleIniA::TNamesDepend names;
    m_data->ini.GetAllKeys(section.toUtf8().constData(), names);
    names.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList result;
    for (const auto &n : names)
        result.append(QString::fromUtf8(n.pItem));
    return result;
}

void IniStore::setText(const QString &section, const QString &key, const QString &value)
{
    // A value is one line: line ends inside it would split it on the next read.
    QString line = value;
    // For example, "a\r\nb" is stored as "a  b".
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    m_data->ini.SetValue(section.toUtf8().constData(), key.toUtf8().constData(), line.toUtf8().constData());
}

bool IniStore::writeText(const QString &section, const QString &key, const QString &value)
{
    setText(section, key, value);
    return save();
}

bool IniStore::removeKey(const QString &section, const QString &key)
{
    // The last argument asks SimpleIni to remove the section too once it has no keys left.
    m_data->ini.Delete(section.toUtf8().constData(), key.toUtf8().constData(), true);
    return save();
}

bool IniStore::save()
{
    std::string text;
    // The text is serialised before anything on disk changes. If that fails, or moving aside
    // fails, the existing file is left untouched.
    bool saved = m_data->ini.Save(text) >= 0 && keepUnreadableAside();
    if (saved) {
        // The result of mkpath is not checked; a folder that cannot be made shows up as a failed
        // open below.
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        QSaveFile file(m_path);
        saved = file.open(QIODevice::WriteOnly) &&
                file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.commit();
    }
    // Every failure path, from serialising through moving aside to writing, ends in the same
    // NotWritten report.
    if (!saved)
        ReportStoreProblem({StoreProblem::Kind::NotWritten, m_path, QString(), QString()});
    return saved;
}
