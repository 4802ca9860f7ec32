#include "base/IniStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <SimpleIni.h>

#include <string>

struct IniStore::Data {
    CSimpleIniA ini{/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false};
};

IniStore::IniStore(const QString &path) : m_path(path), m_data(std::make_unique<Data>())
{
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
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    if (m_data->ini.LoadData(bytes.constData(), size_t(bytes.size())) < 0)
        m_data->ini.Reset();
}

QString IniStore::readText(const QString &section, const QString &key, const QString &fallback) const
{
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
    m_data->ini.Delete(section.toUtf8().constData(), key.toUtf8().constData(), true);
    return save();
}

bool IniStore::save()
{
    std::string text;
    if (m_data->ini.Save(text) < 0)
        return false;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.data(), qint64(text.size()));
    return file.commit();
}
