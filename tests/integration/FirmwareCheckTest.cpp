// The online firmware version check against a real list service: the virtual printer's
// --update-service, serving a folder of images on loopback. vexel-cli reads the
// printer's version, asks the service through the command support library and compares
// numerically; an unreachable service and a broken answer each end with the service
// message. Debug mode assumes the fixed latest version when the service fails.
#include "SimProcess.h"
#include "SimServer.h"

#include "base/IniStore.h"
#include "link/TransportConfig.h"
#include "model/SysPmStore.h"
#include "protocol/CommandLayer.h"
#include "status/FirmwareVersionCheck.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace
{

QString S(const char *text)
{
    return QString::fromLatin1(text);
}

const char *Model = "VX-D100T";

class FirmwareCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Port 0 for both the listener and the update service lets the system pick free ports; the
        // service's actual address is read back next and must not be empty.
        ASSERT_TRUE(
            sim.start({S("--listen"), S("127.0.0.1:0"), S("--model"), S(Model), S("--quiet"),
                       S("--update-service"), S("127.0.0.1:0"), S("--update-folder"), images.path()}));
        ASSERT_FALSE(sim.updateAddress().isEmpty());
        // Both version keys are set, so the current version reads 1.4.2 whichever key the model's
        // probe uses; a control reply starting with "set" counts as accepted.
        for (const char *name : {"version", "printer_version"})
            ASSERT_TRUE(sim.control(S("set %1 1.4.2").arg(S(name))).startsWith(S("set")));
    }
    /// The folder holds exactly these files.
    void images_(const std::vector<std::pair<const char *, QByteArray>> &files)
    {
        // Only plain files are removed before writing, so one case's images or JSON never show in
        // the next case's listing.
        QDir folder(images.path());
        for (const QString &name : folder.entryList(QDir::Files))
            folder.remove(name);
        for (const auto &[name, data] : files) {
            QFile out(folder.filePath(S(name)));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(data);
        }
    }
    CliResult check(const QStringList &extra = {}, const QStringList &env = {})
    {
        // Arguments after the fixed prefix are appended and env entries go to the child's
        // environment, so callers can add --service or the address variable.
        return RunCli(QStringList{S("--quick"), S("--port"), sim.netSetting(), S("--model"), S(Model),
                                  S("firmware"), S("check")} +
                          extra,
                      env);
    }

    QTemporaryDir images;
    SimProcess sim;
};

} // namespace

TEST_F(FirmwareCheckTest, NewerEqualAndBrokenAnswersOfARealService)
{
    struct Case {
        const char *what;
        std::vector<std::pair<const char *, QByteArray>> files;
        int exitCode;
        const char *latest;
        const char *newer;
    };
    // The newer case also serves an image for another model, which must not affect the result; the
    // three JSON or missing-image cases must all fail with exit 1.
    const Case cases[] = {
        // 1.4.10 is newer than 1.4.2 although it sorts before it as text.
        {"newer",
         {{"VX-D100T_1.4.9.bin", "a"}, {"VX-D100T_1.4.10.bin", "b"}, {"VX-D200V_9.9.9.bin", "c"}},
         0,
         "1.4.10",
         "yes"},
        {"equal", {{"VX-D100T_1.4.2.bin", "a"}}, 0, "1.4.2", "no"},
        {"malformed JSON", {{"VX-D100T.json", "{\"latest\": \"1.5"}}, 1, nullptr, nullptr},
        {"no latest field", {{"VX-D100T.json", "{\"version\": \"1.5\"}"}}, 1, nullptr, nullptr},
        {"no image for the model", {{"VX-D200V_1.0.bin", "a"}}, 1, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        images_(c.files);
        const CliResult result = check({S("--service"), sim.updateAddress()});
        ASSERT_TRUE(result.finished);
        const QMap<QString, QString> rows = TabSeparatedRows(result.out);
        EXPECT_EQ(result.exitCode, c.exitCode) << qPrintable(result.err);
        // The current row is expected in every case, failing ones included, so the printer's
        // version is printed before the service's answer is judged.
        EXPECT_EQ(rows.value(S("current")), S("1.4.2"));
        if (c.exitCode == 0) {
            EXPECT_EQ(rows.value(S("latest")), S(c.latest));
            EXPECT_EQ(rows.value(S("newer")), S(c.newer));
            // The link must end in /firmware/<model>_<latest>.bin, e.g.
            // /firmware/VX-D100T_1.4.10.bin for the newer case.
            EXPECT_TRUE(rows.value(S("link")).endsWith(
                QStringLiteral("/firmware/%1_%2.bin").arg(S(Model), S(c.latest))))
                << qPrintable(rows.value(S("link")));
        } else {
            // A failed lookup prints no verdict row, and its message on stderr names the firmware
            // list service.
            EXPECT_FALSE(rows.contains(S("newer")));
            EXPECT_TRUE(result.err.contains(S("firmware list service"))) << qPrintable(result.err);
        }
    }
}

TEST_F(FirmwareCheckTest, TheAddressComesFromTheRunsSettingAndAnUnreachableServiceSaysSo)
{
    images_({{"VX-D100T_2.0.bin", "a"}});
    // No --service: the run's address variable stands in for the remembered setting.
    const CliResult viaSetting =
        check({}, {QStringLiteral("%1=%2").arg(S(FirmwareListAddressVariable), sim.updateAddress())});
    EXPECT_EQ(viaSetting.exitCode, 0) << qPrintable(viaSetting.err);
    EXPECT_EQ(TabSeparatedRows(viaSetting.out).value(S("newer")), S("yes"));

    // Nothing serves this loopback address, so the check must fail with the service message rather
    // than hang or crash.
    const CliResult unreachable = check({S("--service"), S("http://127.0.0.1:9/portal/Vexel/getList")});
    EXPECT_EQ(unreachable.exitCode, 1);
    EXPECT_TRUE(unreachable.err.contains(S("firmware list service"))) << qPrintable(unreachable.err);
    // An address that is neither http nor https must also end with exit 1.
    const CliResult notWeb = check({S("--service"), S("file:///etc/passwd")});
    EXPECT_EQ(notWeb.exitCode, 1) << "only http and https addresses are asked";
}

TEST_F(FirmwareCheckTest, WithoutServiceTheVariableThenTheRememberedSettingNameTheAddress)
{
    images_({{"VX-D100T_2.0.bin", "a"}});
    QTemporaryDir appData;
    // Pointing LOCALAPPDATA at a fresh temporary folder makes the options store appear there,
    // where the test can find and edit it.
    const QString local = S("LOCALAPPDATA=") + appData.path() + QLatin1Char('/');
    // The system options' store, where the window keeps the address, made as a user would.
    ASSERT_EQ(RunCli({S("options"), S("set"), S("check-firmware-at-start"), S("0")}, {local}).exitCode, 0);
    QDirIterator found(appData.path(), {S(SysPmFileName)}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(found.hasNext()) << "the options command keeps the store in the brand's folder";
    IniStore store(found.next());
    const QString unreachable = S("http://127.0.0.1:9/portal/Vexel/getList");
    auto variable = [](const QString &address) {
        return S(FirmwareListAddressVariable) + QLatin1Char('=') + address;
    };

    struct Case {
        const char *what;
        QString remembered;
        QStringList env;
        QStringList extra;
    };
    // Each case puts the live service only in the source that should win and the unreachable
    // address in every lower one, so exit 0 with newer yes proves --service beats the variable and
    // the variable beats the remembered setting.
    const Case cases[] = {
        {"the remembered setting", sim.updateAddress(), {}, {}},
        {"the variable before the setting", unreachable, {variable(sim.updateAddress())}, {}},
        {"--service before both",
         unreachable,
         {variable(unreachable)},
         {S("--service"), sim.updateAddress()}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The remembered address is rewritten before every case, since the cases need different
        // values there.
        ASSERT_TRUE(store.writeText(S(SysPmSection), SysPmKey::PFwVServiceUrlAddr, c.remembered));
        const CliResult result = check(c.extra, QStringList{local} + c.env);
        EXPECT_EQ(result.exitCode, 0) << qPrintable(result.err);
        EXPECT_EQ(TabSeparatedRows(result.out).value(S("newer")), S("yes"));
    }
}

TEST(FirmwareVersionCheck, DebugModeAssumesTheFixedLatestVersionWhenTheServiceFails)
{
    vexel::sim::SimServer printer;
    ASSERT_TRUE(printer.start());
    printer.setValue("version", "1.00.47");
    CommandLayer cmd;
    // The transport handle must be created before the port setting is used, and is destroyed at
    // the end of the test.
    ASSERT_EQ(PrinterCreator(&cmd.Handle, QString::fromLatin1(TransportModelId)), TransportOk);
    cmd.CurrentPortSetting = QStringLiteral("NET,127.0.0.1,%1").arg(printer.tcpPort());
    cmd.Sleep = [](int) {};
    const FirmwareListQuery unreachable = [](const QString &, const QString &, CmdsFirmwareInfo &) {
        return false;
    };
    const PrinterTraits traits;

    // Without debug the failed query gives ServiceFailed but the current version is still read
    // from the printer; with debug the same failure gives Newer with DebugLatestVersion as latest.
    const VersionCheck plain = CheckFirmwareVersion(cmd, traits, S("http://x"), S(Model), unreachable, false);
    EXPECT_EQ(plain.verdict, VersionVerdict::ServiceFailed);
    EXPECT_EQ(plain.current, S("1.00.47"));
    const VersionCheck debug = CheckFirmwareVersion(cmd, traits, S("http://x"), S(Model), unreachable, true);
    EXPECT_EQ(debug.verdict, VersionVerdict::Newer);
    EXPECT_EQ(debug.latest, DebugLatestVersion);
    EXPECT_FALSE(cmd.PortIsOpen);
    PrinterDestroy(&cmd.Handle);
    printer.stop();
}
