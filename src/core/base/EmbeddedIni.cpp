/*
 * Reads the whole file once and parses it with SimpleIni. The result is copied into Qt containers:
 * the section order, the key order per section, and the values. If opening or parsing fails, the
 * object stays empty and isLoaded is false.
 */
#include "base/EmbeddedIni.h"

#include <QFile>

#include <SimpleIni.h>

EmbeddedIni::EmbeddedIni(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = file.readAll();
    // With multiKey off, a key repeated in a section keeps a single value. With multiLine off,
    // every value is one line.
    CSimpleIniA ini(/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false);
    if (ini.LoadData(data.constData(), size_t(data.size())) < 0)
        return;
    m_loaded = true;

    CSimpleIniA::TNamesDepend sections;
    ini.GetAllSections(sections);
    // SimpleIni returns names without a fixed order; sorting by load order restores the order of
    // the file, and the same is done for keys below.
    sections.sort(CSimpleIniA::Entry::LoadOrder());
    for (const auto &s : sections) {
        const QString section = QString::fromUtf8(s.pItem);
        m_sections.append(section);
        CSimpleIniA::TNamesDepend keys;
        ini.GetAllKeys(s.pItem, keys);
        keys.sort(CSimpleIniA::Entry::LoadOrder());
        for (const auto &k : keys) {
            const QString key = QString::fromUtf8(k.pItem);
            m_keys[section].append(key);
            m_values[section].insert(key, QString::fromUtf8(ini.GetValue(s.pItem, k.pItem, "")));
        }
    }
}

QString EmbeddedIni::value(const QString &section, const QString &key, const QString &fallback) const
{
    const auto s = m_values.constFind(section);
    if (s == m_values.constEnd())
        return fallback;
    // A missing section or a missing key gives the fallback; a key present with an empty value
    // gives the empty string.
    return s->value(key, fallback);
}

QStringList EmbeddedIni::keys(const QString &section) const { return m_keys.value(section); }

QStringList EmbeddedIni::sections() const { return m_sections; }
