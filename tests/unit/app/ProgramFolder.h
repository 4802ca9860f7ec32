#pragma once
// A throw-away program folder for the command support library binding: PrtDll/ with a
// copy of a built library and whatever settings files a test writes beside it.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

/// The folder the build puts the programs in (ctest says so; else beside tests/).
inline QString BuiltBinFolder()
{
    const QString fromCtest = qEnvironmentVariable("VEXEL_BIN_DIR");
    return fromCtest.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../bin") : fromCtest;
}

inline QString BuiltLibrary()
{
    return BuiltBinFolder() + QStringLiteral("/PrtDll/PrtCommandsDll.so");
}

class ProgramFolder
{
public:
    /// `library` empty: a folder without the library.
    explicit ProgramFolder(const QString &library = BuiltLibrary())
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("PrtDll"));
        if (!library.isEmpty()) {
            EXPECT_TRUE(QFile::copy(library, settingPath(QStringLiteral("PrtCommandsDll.so")))) << qPrintable(library);
        }
    }
    QString path() const { return m_dir.path(); }
    QString settingPath(const QString &name) const { return m_dir.filePath(QStringLiteral("PrtDll/") + name); }
    /// Writes (or, with null text, removes) a settings file beside the library; UTF-8.
    void write(const QString &name, const char *text) const
    {
        QFile::remove(settingPath(name));
        if (!text)
            return;
        QFile file(settingPath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

private:
    QTemporaryDir m_dir;
};
