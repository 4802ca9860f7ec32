#pragma once
// Which language the program starts in: the command-line switch, the system
// language (as a Windows language code, LCID) and the core set that can be used
// without falling back to the base file's default language.

#include <QLocale>
#include <QString>

/// The LCIDs usable at start without the fallback.
inline const QString CoreLangIDs = QStringLiteral("2052,1028,1033,1034");

/// "-CN" 2052, "-EN" 1033, "-TW" 1028, "-JP" 1041, "-RU" 1049, "-PT" 1046, "-ES" 1034; else empty.
QString CmdLineLangID(const QString &firstArg);
/// Every Spanish variant to 1034, 2070 to 1046, 3076 and 5124 to 1028; others unchanged.
int MapSystemLangCode(int code);
/// The LCID of a locale (0 when the program has no code for it).
int LocaleToLCID(const QLocale &locale);
/// The platform's name of a language code (its own name for itself), empty when unknown.
QString LCIDDisplayName(int code);

struct LangChoiceInput {
    QString cmdLineID;  // from CmdLineLangID
    int systemCode = 0; // LocaleToLCID of the system locale
    bool debugMode = false;
    QString defaultID;   // "DefaultLanguageID" of "LanguageCollect"
    QString defaultName; // "DefaultLanguageName"
};

struct LangChoice {
    QString id;
    QString name;
};

LangChoice ChooseLanguage(const LangChoiceInput &in);
