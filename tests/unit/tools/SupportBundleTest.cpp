// The support bundle's pieces: secrets starred in settings files by their keys, and
// an archive any tar reads, long settings paths included.
#include "tools/SupportBundle.h"
#include "base/TarGzArchive.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

TEST(SupportBundleTest, SettingsSecretsAreStarredByTheirKeys)
{
    const struct {
        const char *line;
        const char *shown;
    } cases[] = {
        {"wlan_key=Garden-42\r", "wlan_key=****\r"},
        {"(VX-M400T______){FTN999} - (Form) - wlan_key_CfgValue=Garden-42",
         "(VX-M400T______){FTN999} - (Form) - "
         "wlan_key_CfgValue=****"},
        {"bt_pwd = 7391", "bt_pwd =****"},
        {"WifiPassword=abc", "WifiPassword=****"},
        {"PIN=1234", "PIN=****"},
        {"wlan_key=", "wlan_key="}, // an empty value stays empty: nothing to hide, nothing to guess
        // Keys that only look alike keep their values.
        {"Printing=1", "Printing=1"},
        {"ShippingArea=North", "ShippingArea=North"},
        {"Density=12", "Density=12"},
        {"; wlan_key=comment", "; wlan_key=comment"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StarSettingsSecrets(c.line), QByteArray(c.shown)) << c.line;
}

TEST(SupportBundleTest, TarListsEveryEntryWithItsContent)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString longName = QStringLiteral("vexel-support/settings/3-UserData/UcByPrt/") +
                             QString(60, QLatin1Char('M')) + QStringLiteral("/Uc__FormSetting__") +
                             QString(40, QLatin1Char('n')) + QStringLiteral(".ini");
    ASSERT_GT(longName.size(), 100);
    const QList<ArchiveEntry> entries = {
        {QStringLiteral("vexel-support/summary.txt"), "model: VX-M400T\n"},
        {QStringLiteral("vexel-support/empty.log"), {}},
        {longName, QByteArray(1500, 'x')}, // over two blocks
    };
    const QByteArray archive = TarGzArchive(entries, QDateTime::currentDateTime());
    ASSERT_FALSE(archive.isEmpty());
    const QString path = dir.filePath(QStringLiteral("b.tar.gz"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(archive);
    }
    QProcess tar;
    tar.start(QStringLiteral("tar"), {QStringLiteral("-xzf"), path, QStringLiteral("-C"), dir.path()});
    ASSERT_TRUE(tar.waitForFinished(30000));
    ASSERT_EQ(tar.exitCode(), 0) << tar.readAllStandardError().constData();
    for (const ArchiveEntry &entry : entries) {
        QFile file(dir.filePath(entry.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(entry.name);
        EXPECT_EQ(file.readAll(), entry.data) << qPrintable(entry.name);
    }
    // A name that no split fits is refused rather than cut short.
    EXPECT_TRUE(
        TarGzArchive({{QString(120, QLatin1Char('n')), "x"}}, QDateTime::currentDateTime()).isEmpty());
}

} // namespace
