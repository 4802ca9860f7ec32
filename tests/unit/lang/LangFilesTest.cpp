// The language files beside the program: every language carries every key the code
// reads, and all of them carry the same keys as the simplified Chinese file.

#include "base/EmbeddedIni.h"
#include "lang/LangFile.h"
#include "params/ParamLabels.h"
#include "params/ParamPage.h"
#include "params/ParamTable.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace
{

const QString LangDir = QStringLiteral(VEXEL_SOURCE_DIR "/data/lang/");

QString langFile(const QString &lcid)
{
    return LangDir + QStringLiteral("UtilityLanguage_") + lcid + QStringLiteral(".ini");
}

QSet<QString> keysOf(const QString &lcid)
{
    const EmbeddedIni ini(langFile(lcid));
    const QStringList keys = ini.keys(lcid);
    return QSet<QString>(keys.begin(), keys.end());
}

/// Language keys named in the sources: literals handed to a text lookup, and every
/// literal of the key families ("Lang_...", "_MSG_...", "_Err_...", ...).
QSet<QString> keysReadByTheCode()
{
    static const QRegularExpression lookup(QStringLiteral(
        R"re((?:LangText|storeText|FilesEnv::text)\(\s*(?:QStringLiteral|QLatin1String|L)?\(?\s*"([^"]+)")re"));
    // The windows' own short-hand lookups, text("..."), are read in the window sources only.
    static const QRegularExpression windowLookup(QStringLiteral(R"re([^A-Za-z_>.]text\(\s*"([^"]+)")re"));
    static const QRegularExpression family(
        QStringLiteral(R"re("((?:Lang_|_MSG_|_Err_|_E_|Cli_Err_|FormDownloadFont_|btnT_)[A-Za-z0-9_]*)")re"));
    QSet<QString> keys;
    QDirIterator it(QStringLiteral(VEXEL_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        const bool window = file.fileName().contains(QLatin1String("/src/gui/"));
        for (const QRegularExpression *re : {&lookup, &family, &windowLookup}) {
            if (re == &windowLookup && !window)
                continue;
            auto matches = re->globalMatch(text);
            while (matches.hasNext())
                keys.insert(matches.next().captured(1));
        }
    }
    // Prefixes tested in code are no keys; the language names live in the base file's "Global".
    const EmbeddedIni base(LangDir + QLatin1String(BaseLangFileName));
    for (auto i = keys.begin(); i != keys.end();) {
        if (i->endsWith(QLatin1Char('_')) || !base.value(QStringLiteral("Global"), *i).isNull())
            i = keys.erase(i);
        else
            ++i;
    }
    return keys;
}

TEST(LanguageFiles, EveryLanguageCarriesTheKeysOfSimplifiedChinese)
{
    const QSet<QString> reference = keysOf(QStringLiteral("2052"));
    ASSERT_FALSE(reference.isEmpty());
    for (const QString &lcid : KnownLangIDs()) {
        const QSet<QString> keys = keysOf(lcid);
        for (const QString &k : reference - keys)
            ADD_FAILURE() << "UtilityLanguage_" << lcid.toStdString() << ".ini lacks " << k.toStdString();
        for (const QString &k : keys - reference)
            ADD_FAILURE() << "UtilityLanguage_" << lcid.toStdString() << ".ini has extra " << k.toStdString();
    }
}

TEST(LanguageFiles, EveryKeyTheCodeReadsIsInEveryLanguage)
{
    const QSet<QString> used = keysReadByTheCode();
    EXPECT_TRUE(used.contains(QStringLiteral("_Err_OpenPort")));
    EXPECT_TRUE(used.contains(QStringLiteral("btnT_Config")));
    for (const QString &lcid : KnownLangIDs()) {
        const EmbeddedIni ini(langFile(lcid));
        ASSERT_TRUE(ini.isLoaded()) << lcid.toStdString();
        for (const QString &key : used) {
            EXPECT_FALSE(ini.value(lcid, key).isEmpty())
                << "UtilityLanguage_" << lcid.toStdString() << ".ini: no text for " << key.toStdString();
        }
    }
}

/// The parameter page's captions come from tables, not literals: every row of the
/// parameter table has a label, and every label and tab caption a text in every language.
TEST(LanguageFiles, EveryParameterCaptionIsInEveryLanguage)
{
    QSet<QString> used;
    for (const ParamSpec &spec : ParamTable()) {
        const QString control = QLatin1String(spec.control);
        if (control.startsWith(QLatin1String("DynamicPara_")))
            continue; // their captions are message texts the sources name
        const ParamLabel *label = FindParamLabel(control);
        if (!label) {
            ADD_FAILURE() << "no label for the row " << spec.control;
            continue;
        }
        used.insert(QLatin1String(label->key));
    }
    for (const QString &tab : ParamTabs())
        used.insert(ParamTabCaptionKey(tab));
    for (const QString &lcid : KnownLangIDs()) {
        const EmbeddedIni ini(langFile(lcid));
        for (const QString &key : used) {
            EXPECT_FALSE(ini.value(lcid, key).trimmed().isEmpty())
                << "UtilityLanguage_" << lcid.toStdString() << ".ini: no caption for " << key.toStdString();
        }
    }
}

TEST(LanguageFiles, FontsAndToolbarFramingAreUsable)
{
    for (const QString &lcid : KnownLangIDs()) {
        const EmbeddedIni ini(langFile(lcid));
        EXPECT_FALSE(ini.value(lcid, QStringLiteral("_FontName")).isEmpty()) << lcid.toStdString();
        bool ok = false;
        EXPECT_GT(ini.value(lcid, QStringLiteral("_FontSize")).toInt(&ok), 0) << lcid.toStdString();
        ini.value(lcid, QStringLiteral("_FontCharset")).toInt(&ok);
        EXPECT_TRUE(ok) << lcid.toStdString();
        const QStringList ids = ini.value(lcid, QStringLiteral("LanguageIDList")).split(QLatin1Char(','));
        const QStringList names = ini.value(lcid, QStringLiteral("cbbLanguageList")).split(QLatin1Char(','));
        EXPECT_EQ(ids.size(), names.size()) << lcid.toStdString();
        EXPECT_TRUE(ids.contains(lcid)) << lcid.toStdString();
        const QString space = ini.value(lcid, QStringLiteral("Lang_Word_Space"));
        EXPECT_EQ(QString(space).remove(QLatin1Char('1')), QStringLiteral(" ")) << lcid.toStdString();
    }
}

} // namespace
