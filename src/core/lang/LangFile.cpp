/*
 * Keeps the current LCID and a cache of parsed language files behind one mutex, and resolves each
 * lookup to a file in the program folder: the base file's section of the current, known LCID is
 * read from that language's own file, anything else from the named file. LangText adds the
 * fallback to the default language when the current one's file has no keys in its section,
 * remembering that verdict per file and LCID.
 */
#include "lang/LangFile.h"

#include "base/EmbeddedIni.h"
#include "base/ProgramFolder.h"
#include "base/StoreProblems.h"
#include "base/UserMessages.h"

#include <QHash>
#include <QMutex>

#include <memory>

namespace
{
QMutex langLock;
QString currentLangID = QStringLiteral("1033");
// Parsed files by full path, kept until ClearLangFileCache; being shared pointers, a file a caller
// still holds outlives a clear.
QHash<QString, std::shared_ptr<const EmbeddedIni>> fileCache;
/// Whether a language's file holds its section, per file and LCID.
QHash<QString, bool> usableCache;

std::shared_ptr<const EmbeddedIni> cachedFile(const QString &path)
{
    // The lock covers the first parse too, so two threads never load the same file twice.
    QMutexLocker lock(&langLock);
    auto it = fileCache.find(path);
    if (it == fileCache.end())
        it = fileCache.insert(path, std::make_shared<const EmbeddedIni>(path));
    return *it;
}
} // namespace

const QStringList &KnownLangIDs()
{
    static const QStringList ids = {QStringLiteral("2052"), QStringLiteral("1033"), QStringLiteral("1028"),
                                    QStringLiteral("1036"), QStringLiteral("1034"), QStringLiteral("1041"),
                                    QStringLiteral("1049"), QStringLiteral("1046")};
    return ids;
}

QString CurrentLangID()
{
    QMutexLocker lock(&langLock);
    return currentLangID;
}

void SetCurrentLangID(const QString &lcid)
{
    QMutexLocker lock(&langLock);
    currentLangID = lcid;
}

QString ResolveLangFile(const QString &fileName, const QString &section)
{
    // Only the current LCID is redirected; a known LCID read while another is current comes from
    // the base file itself.
    if (fileName == QLatin1String(BaseLangFileName) && section == CurrentLangID() &&
        KnownLangIDs().contains(section))
        return ProgramFolder() + QStringLiteral("UtilityLanguage_") + section + QStringLiteral(".ini");
    return ProgramFolder() + fileName;
}

QString LangFileText(const QString &fileName, const QString &section, const QString &key)
{
    return cachedFile(ResolveLangFile(fileName, section))->value(section, key);
}

namespace
{
/// False when the language's file is missing, empty or cannot be read, or the LCID is
/// none the files know; told once per file and LCID.
bool languageUsable(const QString &path, const QString &lcid)
{
    // The newline joins path and LCID into one cache key.
    const QString id = path + QLatin1Char('\n') + lcid;
    {
        QMutexLocker lock(&langLock);
        if (const auto it = usableCache.constFind(id); it != usableCache.constEnd())
            return *it;
    }
    // Read with the lock released, since cachedFile takes the same mutex.
    const bool usable = !cachedFile(path)->keys(lcid).isEmpty();
    {
        QMutexLocker lock(&langLock);
        usableCache.insert(id, usable);
    }
    if (!usable)
        ReportStoreProblem({StoreProblem::Kind::LanguageUnusable, path, QString(), lcid});
    return usable;
}
} // namespace

QString LangText(const QString &key)
{
    const QString base = QLatin1String(BaseLangFileName);
    const QString lcid = CurrentLangID();
    // The default language is never checked, so it is never reported as unusable.
    if (lcid == QLatin1String(DefaultLangID) || languageUsable(ResolveLangFile(base, lcid), lcid))
        return LangFileText(base, lcid, key);
    const QString fallback = QLatin1String(DefaultLangID);
    // The default's own file is named directly, since ResolveLangFile redirects only while the
    // default is current.
    return cachedFile(ProgramFolder() + QStringLiteral("UtilityLanguage_") + fallback +
                      QStringLiteral(".ini"))
        ->value(fallback, key);
}

void ClearLangFileCache()
{
    QMutexLocker lock(&langLock);
    fileCache.clear();
    usableCache.clear();
}

void ReloadCommonTexts(CommonTexts &texts)
{
    texts.MsgTitleMessage = LangText(QStringLiteral("_MSG_Title_Message"));
    texts.MsgTitleError = LangText(QStringLiteral("_MSG_Title_Error"));
    texts.MsgTitleWarn = LangText(QStringLiteral("_MSG_Title_Warn"));
    texts.ErrCreatePrinter = LangText(QStringLiteral("_Err_CreatePrinter"));
    texts.ErrOpenPort = LangText(QStringLiteral("_Err_OpenPort"));
    texts.ErrWriteData = LangText(QStringLiteral("_Err_WriteData"));
    texts.ErrReadData = LangText(QStringLiteral("_Err_ReadData"));
    texts.ErrCheckSum = LangText(QStringLiteral("_Err_CheckSum"));
    texts.ErrImageConversion = LangText(QStringLiteral("_E_IC"));
    texts.ErrImageTooWide = LangText(QStringLiteral("_E_ITW"));
    texts.ProbeNoAnswer = LangText(QStringLiteral("FormDownloadFont_ErrIO"));
}
