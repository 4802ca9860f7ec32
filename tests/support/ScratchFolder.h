#pragma once
// A throw-away folder for the files a test hands to a download: written whole, removed
// with the folder when the test ends.

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class ScratchFolder
{
public:
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    QString filePath(const char *name) const { return filePath(QString::fromLatin1(name)); }

    /// Writes `data` as the file `name` and returns its path.
    QString file(const QString &name, const QByteArray &data) const
    {
        const QString path = filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly)) << path.toStdString();
        EXPECT_EQ(out.write(data), data.size()) << path.toStdString();
        return path;
    }
    QString file(const char *name, const QByteArray &data) const
    {
        return file(QString::fromLatin1(name), data);
    }

private:
    QTemporaryDir m_dir;
};
