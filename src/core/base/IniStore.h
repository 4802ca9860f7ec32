#pragma once
// An INI file on disk that the program reads and writes (option stores, connect
// records, per-printer settings). Values are single lines kept as UTF-8 text.
// Every write goes to a temporary file that replaces the old one, so a crash never
// leaves half a file. A file that cannot be read is treated as empty and, before the
// first write replaces it, moved aside under a new name; both, and every failed
// write, are reported through base/StoreProblems.h.

#include <QString>
#include <QStringList>

#include <memory>

class IniStore
{
public:
    explicit IniStore(const QString &path);
    ~IniStore();
    IniStore(const IniStore &) = delete;
    IniStore &operator=(const IniStore &) = delete;

    QString path() const { return m_path; }
    bool exists() const;
    /// Reloads the file from disk (a missing file reads as empty).
    void reload();

    QString readText(const QString &section, const QString &key, const QString &fallback = QString()) const;
    QStringList sections() const;
    QStringList keys(const QString &section) const;

    /// Writes one value and saves the file at once. False when the file could not be written.
    bool writeText(const QString &section, const QString &key, const QString &value);
    /// Changes several values, then saves once.
    void setText(const QString &section, const QString &key, const QString &value);
    bool removeKey(const QString &section, const QString &key);
    bool save();

private:
    bool keepUnreadableAside();

    struct Data;
    QString m_path;
    std::unique_ptr<Data> m_data;
};
