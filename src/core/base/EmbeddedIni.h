#pragma once
// A read-only INI text loaded once, from the program's embedded resources or a file.
// Used for product data; values are single lines, commas are kept as they stand.

#include <QHash>
#include <QString>
#include <QStringList>

class EmbeddedIni
{
public:
    explicit EmbeddedIni(const QString &path);
    bool isLoaded() const { return m_loaded; }
    QString value(const QString &section, const QString &key, const QString &fallback = QString()) const;
    QStringList keys(const QString &section) const;     // in file order
    QStringList sections() const;                       // in file order

private:
    bool m_loaded = false;
    QStringList m_sections;
    QHash<QString, QStringList> m_keys;
    QHash<QString, QHash<QString, QString>> m_values;
};
