// vexel-cli write-params against the virtual printer: the values come back on the
// next read, the frames go out in the printer's order, and a failed check sends nothing.
#include "SimProcess.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Shortens the many UTF-8 literals the tests pass as arguments and use as row names.
QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// Builds the start of a key frame as the recorder holds it: the seven prefix bytes, the verb, a
// line end, a zone byte, then the key with its low byte first. With setkey the zone byte is at
// index 15 (7 + 6 + 2), which factory tests set to 0; key 203 gives bytes 203 then 0.
QByteArray head(const char *verb, quint16 key)
{
    QByteArray h = QByteArray("\x1b\x1c\x26\x20\x56\x31\x20", 7) + verb + "\r\n";
    h += char(1); // zone 1 outside factory mode
    h += char(key & 0xFF);
    h += char(key >> 8);
    return h;
}

class CliWriteParams : public ::testing::Test
{
protected:
    // The printer records every frame it receives into frames.hex inside the test's temporary
    // folder. Port 0 lets the system choose, and netSetting later tells the CLI where it went. The
    // model is kept so every CLI call names the same one.
    void startSim(const char *model, const QStringList &more = {})
    {
        record = dir.filePath(S("frames.hex"));
        sim = std::make_unique<SimProcess>();
        ASSERT_TRUE(sim->start(QStringList{S("--model"), S(model), S("--record"), record, S("--quiet"),
                                           S("--listen"), S("127.0.0.1:0")} +
                               more));
        this->model = S(model);
    }
    /// The frames recorded since `from` that write a value (setval or setkey).
    QList<QByteArray> writesSince(qsizetype from) const
    {
        // Rereads the whole record each time, so `from` is a count taken earlier from
        // frames().size(), and only frames recorded after it are considered.
        QList<QByteArray> writes;
        const QList<QByteArray> sent = frames();
        for (qsizetype i = from; i < sent.size(); ++i)
            if (sent.at(i).contains("setval") || sent.at(i).contains("setkey"))
                writes << sent.at(i);
        return writes;
    }
    CliResult cli(const QStringList &args, bool factory = false)
    {
        // Every call targets this test's printer with the same model and language 1033. factory
        // adds --factory, under which the key tests expect zone 0 to be written.
        QStringList options{S("--port"), sim->netSetting(), S("--model"), model, S("--lang"), S("1033")};
        if (factory)
            options << S("--factory");
        return RunCli(options + args);
    }
    QMap<QString, QString> read()
    {
        const CliResult r = cli({S("read-params")});
        // EXPECT rather than ASSERT, because the function returns a value; a failed read still
        // yields whatever rows its output held.
        EXPECT_EQ(r.exitCode, 0) << qPrintable(r.err);
        return TabSeparatedRows(r.out);
    }
    QList<QByteArray> frames() const
    {
        // One hex-encoded frame per line. Blank lines, such as the one after the final line end,
        // are skipped, and a record not yet created gives an empty list.
        QFile file(record);
        QList<QByteArray> frames;
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : file.readAll().split('\n'))
                if (!line.isEmpty())
                    frames << QByteArray::fromHex(line);
        }
        return frames;
    }
    qsizetype indexOf(const QList<QByteArray> &sent, const QByteArray &start, qsizetype from = 0) const
    {
        // Returns the first frame at or after `from` that holds `start` anywhere, or -1. The tests
        // use a result below 0 to prove a frame was never sent.
        for (qsizetype i = from; i < sent.size(); ++i)
            if (sent.at(i).startsWith(start) || sent.at(i).contains(start))
                return i;
        return -1;
    }

    QTemporaryDir dir;
    QString record;
    QString model;
    std::unique_ptr<SimProcess> sim;
};

} // namespace

TEST_F(CliWriteParams, TextPrinterKeepsTheWrittenValues)
{
    startSim("VX-D220T");
    const CliResult written =
        cli({S("write-params"), S("--all"), S("txtDensity=12"), S("cmbPrintSpeed=3"), S("cmbProtocol=EPL"),
             S("txtTearOff=-7"), S("cmbDHCP=OFF"), S("txtIP=10.0.0.7")});
    ASSERT_EQ(written.exitCode, 0) << qPrintable(written.err);
    EXPECT_TRUE(written.out.contains(S("The printer is restarting.")));
    const auto rows = read();
    EXPECT_EQ(rows.value(S("txtDensity")), S("12"));
    EXPECT_EQ(rows.value(S("cmbPrintSpeed")), S("3"));
    EXPECT_EQ(rows.value(S("cmbProtocol")), S("EPL"));
    EXPECT_EQ(rows.value(S("txtTearOff")), S("-7"));
    EXPECT_EQ(rows.value(S("txtIP")), S("10.0.0.7"));

    // The write ends with the restart; the order of the groups is the page's.
    const QList<QByteArray> sent = frames();
    const qsizetype ribbon = indexOf(sent, "setval \"sw_ribbon\"");
    const qsizetype density = indexOf(sent, "setval \"density\"");
    const qsizetype baud = indexOf(sent, "setval \"com_baud\"");
    const qsizetype ip = indexOf(sent, "setval \"eth_ip\" \"10.0.0.7\"");
    const qsizetype reset = indexOf(sent, "do \"reset_printer\"");
    // A missing frame gives -1, which also fails the EXPECT_LT before it. So the chain checks
    // presence as well as order, and only the first lookup needs its own ASSERT.
    ASSERT_GE(ribbon, 0);
    EXPECT_LT(ribbon, density);
    EXPECT_LT(density, baud);
    EXPECT_LT(baud, ip);
    EXPECT_LT(ip, reset);
}

TEST_F(CliWriteParams, KeyNumberPrinterIsUnlockedBeforeAndSavedAfterTheKeyWrites)
{
    startSim("VX-I600V");
    const CliResult written =
        cli({S("write-params"), S("txtDensity=14"), S("cmbDHCP=OFF"), S("txtIP=192.168.0.33")}, true);
    ASSERT_EQ(written.exitCode, 0) << qPrintable(written.err);
    const QList<QByteArray> sent = frames();
    const qsizetype unlock = indexOf(sent, "do \"unlock_para\"");
    const qsizetype save = indexOf(sent, "do \"save_param_zone\"");
    const qsizetype reset = indexOf(sent, "do \"reset_printer\"");
    // Zone 0 must follow the unlock and come before the save, because unsaved key writes are lost
    // on the restart, as a later test shows.
    QByteArray zone0Density = head("setkey", 203);
    zone0Density[15] = 0; // factory mode writes the factory zone
    const qsizetype density = indexOf(sent, zone0Density);
    ASSERT_GE(unlock, 0);
    EXPECT_LT(unlock, density);
    EXPECT_LT(density, save);
    EXPECT_LT(save, reset);
    QByteArray ip = head("setkey", 101);
    ip[15] = 0;
    // The IP key must carry exactly these bytes right after its zone 0 header; the streamed text
    // is shown only when no such frame is found.
    EXPECT_GE(indexOf(sent, ip + char(4) + QByteArray::fromHex("2100A8C0")), 0) << "last part first";

    const auto rows = read(); // the values survived the restart: they were saved
    EXPECT_EQ(rows.value(S("txtDensity")), S("14"));
    EXPECT_EQ(rows.value(S("txtIP")), S("192.168.0.33"));
}

TEST_F(CliWriteParams, OnlyNamedFlagsAndDhcpKeepsTheAddressesHome)
{
    startSim("VX-I600V");
    // Only the two named rows may go out. cmbDHCP=ON is given as a value without being named, yet
    // it still keeps the IP row from being sent.
    const CliResult written = cli({S("write-params"), S("--only"), S("txtDensity,txtIP"), S("txtDensity=9"),
                                   S("cmbDHCP=ON"), S("txtIP=10.1.1.1")});
    ASSERT_EQ(written.exitCode, 0) << qPrintable(written.err);
    const QList<QByteArray> sent = frames();
    EXPECT_GE(indexOf(sent, head("setkey", 203)), 0);
    EXPECT_LT(indexOf(sent, head("setkey", 101)), 0) << "the printer takes its address by DHCP";
    EXPECT_LT(indexOf(sent, head("setkey", 202)), 0) << "speed was not named";
    EXPECT_EQ(read().value(S("txtDensity")), S("9"));
}

TEST_F(CliWriteParams, AFailedCheckExitsWithItsMessageAndSendsNothing)
{
    startSim("VX-D220T");
    // The read first sends the printer's own frames; counting them into `before` lets the search
    // cover only the failed write.
    const qsizetype before = [&] {
        cli({S("read-params")});
        return frames().size();
    }();
    // Seven characters, one short of the eight the check demands, so the write exits with code 2
    // and sends nothing.
    const CliResult r = cli({S("write-params"), S("txtWPWD=1234567")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(S("at least 8 characters"))) << qPrintable(r.err);
    const QList<QByteArray> sent = frames();
    EXPECT_LT(indexOf(sent, "setval", before), 0);
    EXPECT_EQ(cli({S("write-params"), S("cmbNoSuchBox=1")}).exitCode, 2);
}

TEST_F(CliWriteParams, UnsavedKeyWritesAreLostOnRestartAndTheFactoryZoneIsLocked)
{
    startSim("VX-I600V");
    // setkey without save: gone after the restart; zone 0 without unlock: refused.
    ASSERT_EQ(cli({S("setkey"), S("203"), S("byte"), S("20")}).exitCode, 0);
    ASSERT_EQ(cli({S("do"), S("reset_printer")}).exitCode, 0);
    // Both reads return 8 here, so the 20 written before the restart was dropped.
    EXPECT_EQ(read().value(S("txtDensity")), S("8"));
    // The exit code is not checked; only the unchanged value proves the refusal.
    cli({S("setkey"), S("203"), S("byte"), S("21")}, true);
    EXPECT_EQ(read().value(S("txtDensity")), S("8")) << "the factory zone takes nothing before unlock_para";
}

TEST_F(CliWriteParams, OnlyTheNamedRowsAreWritten)
{
    startSim("VX-D220T");
    const CliResult written = cli({S("write-params"), S("txtDensity=12")});
    ASSERT_EQ(written.exitCode, 0) << qPrintable(written.err);
    // The printer is fresh, so index 0 covers every frame, and the filter drops the CLI's
    // non-writing frames.
    const QList<QByteArray> writes = writesSince(0);
    ASSERT_EQ(writes.size(), 1) << "nothing read goes back unasked: " << writes.join("|").constData();
    EXPECT_TRUE(writes.first().contains("setval \"density\" \"12\"\r\n"));
    EXPECT_GE(indexOf(frames(), "do \"reset_printer\""), 0);
}

TEST_F(CliWriteParams, AValueTheWindowWouldNotTakeExitsTwoAndSendsNothing)
{
    startSim("VX-M400T");
    // The value closes the quoted text, ends the line and carries do "factory_default after it.
    // The loop checks that no frame containing factory_default went out.
    const QString injection = S("x\"\r\n\x1b\x1c& V1 do \"factory_default");
    // Each entry is one command's values, refused as a whole: a bad address, a row this model
    // lacks, values that are not numbers, a negative length, a 100000-character name, and quotes
    // or line ends inside text.
    const QStringList refused[] = {
        {S("cmbWifiDhcp=OFF"), S("txtWIP=999.1.1.1")},
        {S("txtIP=10.0.0.1")}, // no Ethernet on this model
        {S("txtTearOff=abc")},
        {S("txtMaxiMumLen=-1")},
        {S("txtMaxiMumLen=abc")},
        {S("txtBTName=") + QString(100000, QLatin1Char('n'))},
        {S("txtBTPWD=") + injection},
        {S("txtWPWD=abcdefgh\"")},
        {S("txtWName=a\"\r\nb")},
    };
    for (const QStringList &values : refused) {
        const qsizetype before = frames().size();
        const CliResult r = cli(QStringList{S("write-params")} + values);
        EXPECT_EQ(r.exitCode, 2) << qPrintable(values.join(S(" ")).left(80)) << qPrintable(r.err);
        EXPECT_TRUE(writesSince(before).isEmpty()) << qPrintable(values.join(S(" ")).left(80));
        EXPECT_LT(indexOf(frames(), "factory_default", before), 0);
    }
    // A fair value goes out as exactly one frame of its own.
    const qsizetype before = frames().size();
    ASSERT_EQ(cli({S("write-params"), S("txtBTPWD=4711")}).exitCode, 0);
    const QList<QByteArray> writes = writesSince(before);
    ASSERT_EQ(writes.size(), 1);
    EXPECT_TRUE(writes.first().endsWith("setval \"bt_pwd\" \"4711\"\r\n")) << writes.first().constData();
}

TEST_F(CliWriteParams, ABluetoothNameInUrlFormSurvivesReadAndWriteBack)
{
    startSim("VX-M400T");
    // A name holding a space and a comma must come back whole from the read.
    ASSERT_EQ(cli({S("write-params"), S("txtBTName=Shop A,B")}).exitCode, 0);
    EXPECT_EQ(read().value(S("txtBTName")), S("Shop A,B"));
    // Two write-backs of everything read, with no values given, must leave the name unchanged; a
    // character lost per cycle would show after the second.
    for (int cycle = 0; cycle < 2; ++cycle)
        ASSERT_EQ(cli({S("write-params"), S("--all")}).exitCode, 0);
    EXPECT_EQ(read().value(S("txtBTName")), S("Shop A,B")) << "no character lost on each cycle";
}

TEST_F(CliWriteParams, RepliesEndingInALineEndAreReadAndWrittenBackWithoutIt)
{
    // With --crlf the printer ends its replies with a line end, which the CLI must strip before it
    // uses them.
    startSim("VX-D220T", {S("--crlf")});
    const auto before = read();
    EXPECT_EQ(before.value(S("txtZControlPrefix")), S("~"));
    EXPECT_EQ(before.value(S("txtTearOff")), S("0"));
    const CliResult written = cli({S("write-params"), S("--all"), S("txtDensity=9")});
    ASSERT_EQ(written.exitCode, 0) << qPrintable(written.err);
    const QList<QByteArray> sent = frames();
    EXPECT_GE(indexOf(sent, "setval \"control_prefix\" \"~\"\r\n"), 0);
    // Each write frame may hold only the one line end its format ends with; a reply's line end
    // carried into the value would add a second.
    for (const QByteArray &frame : writesSince(0))
        EXPECT_EQ(frame.count("\r\n"), 1) << "one line end, at the end: " << frame.toHex().constData();
    const auto after = read();
    EXPECT_EQ(after.value(S("txtZControlPrefix")), S("~"));
    EXPECT_EQ(after.value(S("txtDensity")), S("9"));
}
