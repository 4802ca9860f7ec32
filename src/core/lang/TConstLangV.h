#pragma once
// The text store: the current language, the language names, and the message texts
// the windows show, loaded in one pass from the language file of the current
// language (LoadTexts) at start-up and after every language switch. Windows that
// apply captions directly use LangText instead.
//
// The optional closed language library of the Windows builds is not used: every text
// is read from the INI files, which gives the same texts.

#include "lang/LangChoice.h"

#include <QHash>
#include <QString>
#include <QStringList>

struct ConstLangSettings {
    /// The first program argument (language switch or "-Factory").
    QString firstArg;
    /// LocaleToLCID of the system locale.
    int systemCode = 0;
    bool debugMode = false;
};

class TConstLangV
{
public:
    explicit TConstLangV(const ConstLangSettings &settings);
    TConstLangV(const TConstLangV &) = delete;
    TConstLangV &operator=(const TConstLangV &) = delete;

    // The eight LCID constants.
    static inline const QString LangID_CN = QStringLiteral("2052");
    static inline const QString LangID_EN = QStringLiteral("1033");
    static inline const QString LangID_TW = QStringLiteral("1028");
    static inline const QString LangID_FR = QStringLiteral("1036");
    static inline const QString LangID_ES = QStringLiteral("1034");
    static inline const QString LangID_JP = QStringLiteral("1041");
    static inline const QString LangID_RU = QStringLiteral("1049");
    static inline const QString LangID_PT = QStringLiteral("1046");
    /// The four port words.
    static const QStringList &PortWords();

    /// The switch on the command line, evaluated once; a recognised one sets the LCID.
    QString GetCmdLineLangID();
    /// The language chosen at start (once; later calls give the first answer).
    void GetLangIDAndName(QString &id, QString &name);
    void SetLangID(const QString &id);
    QString LangID() const { return m_langID; }
    QString LangName() const { return m_langName; }

    QString ResolveLangFile(const QString &fileName, const QString &section) const;
    QString ReadLangText(const QString &fileName, const QString &section, const QString &key) const;
    QString ReadLangTextCur(const QString &key) const;
    /// Through the language library when present; here always the INI route.
    QString ReadLangTextLib(const QString &fileName, const QString &section, const QString &key) const;
    /// Tells the language library the current language; nothing to tell without it.
    void SyncLangLib() {}

    /// Loads every text of the store from the current language.
    void LoadTexts();
    /// A stored text by its key; empty when the key is not one of the store's or missing.
    QString Text(const QString &key) const { return m_texts.value(key); }
    /// The language names of section "Global" ("Lang_Word_CN", ...), by key.
    QString LanguageName(const QString &key) const { return m_langNames.value(key); }

    QString BaseFileName() const { return m_baseFileName; }

private:
    ConstLangSettings m_settings;
    QString m_baseFileName;
    QString m_cmdLineID;
    bool m_cmdLineEvaluated = false;
    QString m_langID;
    QString m_langName;
    QString m_chosenID;
    QString m_chosenName;
    bool m_chosen = false;
    QHash<QString, QString> m_langNames;
    QHash<QString, QString> m_texts;
};

/// Every key the text store loads, in load order.
const QStringList &TextStoreKeys();
