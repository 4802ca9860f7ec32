// The doctor's reading of a port that does not open, for a user the permission bits
// shut out (the tests may run as root, whom no bit stops).
#include "SimProcess.h"

#include "base/ProgramFolder.h"
#include "connect/ConnectionDoctor.h"
#include "connect/UdevRule.h"
#include "lang/LangFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{

/// The program's own English texts.
class ProgramLanguage
{
public:
    // Points language lookup at the built program folder with a fixed language ID and clears the
    // cache so texts are read fresh; the destructor clears the folder and cache again for later
    // tests.
    ProgramLanguage()
    {
        SetProgramFolder(BinDir() + QLatin1Char('/'));
        SetCurrentLangID(QStringLiteral("1033"));
        ClearLangFileCache();
    }
    ~ProgramLanguage()
    {
        SetProgramFolder(QString());
        ClearLangFileCache();
    }
};

TEST(ConnectionDoctorTest, PermissionDeniedSaysWhoAndHowToFixIt)
{
    const ProgramLanguage english;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString locked = dir.filePath(QStringLiteral("ttyLocked"));
    {
        QFile file(locked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Mode 0000 removes every permission bit; the report should show the mode as a row of dashes.
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0000), 0);

    DoctorSettings settings;
    settings.setting = QStringLiteral("COM3,9600,n,8,1,n");
    // Port 3 in the setting is mapped to the locked file, so the doctor tries to open that file.
    settings.config.comDevices.insert(3, locked);
    // A user ID, the group IDs, then the user and group names; the report is expected to list the
    // group names separated by commas.
    settings.who = UserIdentity{
        4242, {4242, 4343}, QStringLiteral("clerk"), {QStringLiteral("clerk"), QStringLiteral("shipping")}};
    const DoctorReport report = RunConnectionDoctor(settings);
    EXPECT_EQ(report.verdict, DoctorVerdict::PortUnusable);
    ASSERT_TRUE(report.device.has_value());
    EXPECT_EQ(report.device->result, DeviceAccessResult::PermissionDenied);

    // The joined report must name the path, the mode string, the groups, the udev rule file and
    // its serial line, and a command that adds the user to a group.
    const QString said = DoctorReportLines(report).join(QLatin1Char('\n'));
    for (const QString &words :
         QStringList{locked, QStringLiteral("----------"), QStringLiteral("clerk, shipping"),
                     QString::fromLatin1(UdevRuleFile), QString::fromLatin1(UdevRuleSerialLine),
                     QStringLiteral("usermod -aG ")})
        EXPECT_TRUE(said.contains(words)) << qPrintable(words) << "\n" << qPrintable(said);
}

TEST(ConnectionDoctorTest, ASerialSettingKeepsItsPartsAtAnotherBaud)
{
    const struct {
        const char *setting;
        int baud;
        const char *expected;
    } cases[] = {
        {"COM2,115200,e,7,2,c", 9600, "COM2,9600,e,7,2,c"},
        {"COM", 19200, "COM1,19200,n,8,1,n"},
        {"NET,127.0.0.1,9100", 9600, "NET,127.0.0.1,9100"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SerialSettingAtBaud(QLatin1String(c.setting), c.baud), QLatin1String(c.expected))
            << c.setting;
}

} // namespace
