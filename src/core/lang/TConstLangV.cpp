/*
 * The constructor runs the start-up order: command-line switch, chosen language, text load, then
 * the language names of section "Global". Texts are read through the shared LangFile lookup and
 * its cache; the library-read methods are the same INI reads.
 */
#include "lang/TConstLangV.h"

#include "lang/LangFile.h"

const QStringList &TConstLangV::PortWords()
{
    static const QStringList words = {QStringLiteral("USB"), QStringLiteral("COM"), QStringLiteral("LPT"),
                                      QStringLiteral("ETH")};
    return words;
}

TConstLangV::TConstLangV(const ConstLangSettings &settings) : m_settings(settings)
{
    GetCmdLineLangID();
    m_baseFileName = QLatin1String(BaseLangFileName);
    QString id, name;
    GetLangIDAndName(id, name);
    // SetLangID also sets the process-wide current LCID, which must happen before LoadTexts
    // because ResolveLangFile redirects only the current LCID's section to its own file.
    SetLangID(id);
    m_langName = name;
    LoadTexts();
    static const char *const names[] = {"Lang_Word_CN", "Lang_Word_EN", "Lang_Word_TW", "Lang_Word_Fy",
                                        "Lang_Word_ES", "Lang_Word_RU", "Lang_Word_JP", "Lang_Word_PT"};
    // Names are read from the base file's "Global" section, which is not an LCID and so is never
    // redirected.
    for (const char *key : names)
        m_langNames.insert(QLatin1String(key), ReadLangText(m_baseFileName, QStringLiteral("Global"), QLatin1String(key)));
    SyncLangLib();
}

QString TConstLangV::GetCmdLineLangID()
{
    // Only the first call reads the argument; later calls return the stored code without setting
    // the LCID again, so a later SetLangID is not undone.
    if (!m_cmdLineEvaluated) {
        m_cmdLineEvaluated = true;
        m_cmdLineID = CmdLineLangID(m_settings.firstArg);
        if (!m_cmdLineID.isEmpty())
            SetLangID(m_cmdLineID);
    }
    return m_cmdLineID;
}

void TConstLangV::GetLangIDAndName(QString &id, QString &name)
{
    if (!m_chosen) {
        m_chosen = true;
        LangChoiceInput in;
        in.cmdLineID = GetCmdLineLangID();
        in.systemCode = m_settings.systemCode;
        in.debugMode = m_settings.debugMode;
        // The default ID and name come from the base file's "LanguageCollect" section, read only
        // on the first call.
        in.defaultID = ReadLangText(m_baseFileName, QStringLiteral("LanguageCollect"), QStringLiteral("DefaultLanguageID"));
        in.defaultName =
            ReadLangText(m_baseFileName, QStringLiteral("LanguageCollect"), QStringLiteral("DefaultLanguageName"));
        const LangChoice choice = ChooseLanguage(in);
        m_chosenID = choice.id;
        m_chosenName = choice.name;
    }
    id = m_chosenID;
    name = m_chosenName;
}

void TConstLangV::SetLangID(const QString &id)
{
    m_langID = id;
    SetCurrentLangID(id);
}

QString TConstLangV::ResolveLangFile(const QString &fileName, const QString &section) const
{
    return ::ResolveLangFile(fileName, section);
}

QString TConstLangV::ReadLangText(const QString &fileName, const QString &section, const QString &key) const
{
    return LangFileText(fileName, section, key);
}

QString TConstLangV::ReadLangTextCur(const QString &key) const
{
    return ReadLangText(m_baseFileName, m_langID, key);
}

QString TConstLangV::ReadLangTextLib(const QString &fileName, const QString &section, const QString &key) const
{
    return ReadLangText(fileName, section, key);
}

void TConstLangV::LoadTexts()
{
    m_texts.clear();
    for (const QString &key : TextStoreKeys()) {
        // Both prefixes route through ReadLangTextLib, which here reads the same base-file section
        // as ReadLangTextCur.
        const bool viaLibrary = key.startsWith(QLatin1String("Lang_All_")) || key.startsWith(QLatin1String("Lang_Vexel_"));
        QString text = viaLibrary ? ReadLangTextLib(m_baseFileName, m_langID, key) : ReadLangTextCur(key);
        if (key == QLatin1String("Lang_Word_Space")) {
            text.remove(QLatin1Char('1')); // the file frames blanks with ones so the reader keeps them
        } else if (key == QLatin1String("btnT_Fonts")) {
            // As for toolbar captions the framing ones are dropped, then the caption is trimmed as
            // for picture buttons; Lang_Word_Space above keeps its blanks.
            text.remove(QLatin1Char('1'));
            text = text.trimmed();
        }
        m_texts.insert(key, text);
    }
}
