#pragma once
// A throw-away program folder for start-up, language and profile tests: language files
// written by the test, an optional "Option.ini", and folders standing in for the
// user's data and debug-marker folders. While it lives, ProgramFolder() points at it.

#include "base/ProgramFolder.h"
#include "lang/LangFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class TempProgramFolder
{
public:
    TempProgramFolder()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("bin"));
        QDir(m_dir.path()).mkpath(QStringLiteral("home/data"));
        QDir(m_dir.path()).mkpath(QStringLiteral("home/markers"));
        SetProgramFolder(program());
        ClearLangFileCache();
    }
    ~TempProgramFolder()
    {
        SetProgramFolder(QString());
        ClearLangFileCache();
    }

    QString program() const { return m_dir.path() + QStringLiteral("/bin/"); }
    QString localAppData() const { return m_dir.path() + QStringLiteral("/home/data/"); }
    QString markers() const { return m_dir.path() + QStringLiteral("/home/markers/"); }

    /// Writes a UTF-8 file below the program folder (or, with an absolute path, there).
    void write(const QString &name, const QString &text) const
    {
        const QString path = QDir::isAbsolutePath(name) ? name : program() + name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
        file.write(text.toUtf8());
        ClearLangFileCache();
    }

    /// A small language set: the base file and the 1033 and 2052 files.
    void writeLanguages() const
    {
        write(QStringLiteral("UtilityLanguage.ini"),
              QStringLiteral("[Global]\nLang_Word_CN=简体中文\nLang_Word_TW=繁體中文\nLang_Word_EN=English\n"
                             "Lang_Word_ES=Español\nLang_Word_RU=Русский\nLang_Word_JP=日本語\nLang_Word_Fy=Français\n"
                             "Lang_Word_PT=Português\n_Version=V9.9\n_AppTitle=Base Title\n"
                             "[LanguageCollect]\nDefaultLanguageID=1033\nDefaultLanguageName=English\n"
                             "[3333]\nCaption=Section in the base file\n"));
        write(QStringLiteral("UtilityLanguage_1033.ini"),
              QStringLiteral("[1033]\nCaption=Utility\n_MSG_Title_Error=Error\nLang_Word_Space=1 1\n"
                             "btnT_Fonts=1    Fonts    1\ncbbLanguageList=Chinese,English\nLanguageIDList=2052,1033\n"));
        write(QStringLiteral("UtilityLanguage_2052.ini"), QStringLiteral("[2052]\nCaption=工具\n_MSG_Title_Error=错误\n"));
    }

private:
    QTemporaryDir m_dir;
};
