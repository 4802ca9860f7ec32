// vexel-cli status, info and test against the virtual printer of both generations.
#include "SimProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds one text-protocol frame as the simulator records it, fixed prefix, "V1 ", verb and
// operands, CRLF, then hex-encodes it so it matches a whole line of the record; frameHex("do
// \"cutter_test\"") is the line the cutter test must leave.
QByteArray frameHex(const char *verbAndOperands)
{
    return (QByteArray("\x1b\x1c& V1 ") + verbAndOperands + "\r\n").toHex();
}

class CliStatus : public ::testing::Test
{
protected:
    // The generation goes to the simulator as text, "1" or "2"; the record has a fixed name, so a
    // test starts one simulator.
    void startSim(const char *generation)
    {
        record = dir.filePath(QStringLiteral("frames.hex"));
        ASSERT_TRUE(sim.start({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--generation"),
                               QString::fromLatin1(generation), QStringLiteral("--record"), record,
                               QStringLiteral("--quiet")}));
    }
    // The model is given per call, so one simulator answers for several models in a test;
    // --factory is added only when asked for.
    CliResult cli(const char *model, const QStringList &args, bool factory = false)
    {
        QStringList all{QStringLiteral("--port"), sim.netSetting(), QStringLiteral("--model"), QString::fromLatin1(model)};
        if (factory)
            all.append(QStringLiteral("--factory"));
        return RunCli(all + args);
    }
    // One hex frame per element; a trailing newline leaves an empty last element, and a missing
    // record gives an empty list.
    QList<QByteArray> frames() const
    {
        QFile file(record);
        return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>{};
    }

    QTemporaryDir dir;
    QString record;
    SimProcess sim;
};

} // namespace

TEST_F(CliStatus, TextPrinterStatusInfoAndTests)
{
    startSim("2");
    CliResult status = cli("VX-D320T", {QStringLiteral("status")});
    EXPECT_EQ(status.exitCode, 0) << status.err.toStdString();
    // One non-empty line of output is the expected result when all status bits are set.
    EXPECT_EQ(status.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 1) << "all bits set: ready";

    CliResult info = cli("VX-D320T", {QStringLiteral("info")});
    EXPECT_EQ(info.exitCode, 0) << info.err.toStdString();
    // A cutter model reads the cut counter as well as the distance.
    EXPECT_TRUE(info.out.contains(QStringLiteral("cut\t"))) << "the cut counter is read for a cutter model";
    EXPECT_TRUE(info.out.contains(QStringLiteral("distance\t")));

    EXPECT_EQ(cli("VX-D320T", {QStringLiteral("test"), QStringLiteral("cutter")}).exitCode, 0);
    EXPECT_TRUE(frames().contains(frameHex("do \"cutter_test\"")));
    EXPECT_EQ(cli("VX-D220T", {QStringLiteral("test"), QStringLiteral("learn-label")}).exitCode, 0);
    EXPECT_TRUE(frames().contains(frameHex("do \"label_learn\"")));
    // Advanced calibration sends the paper length and gap length as two setval frames, checked
    // below by their exact values.
    EXPECT_EQ(cli("VX-D320T", {QStringLiteral("test"), QStringLiteral("advanced-calibration"), QStringLiteral("60"),
                               QStringLiteral("3")})
                  .exitCode,
              0);
    EXPECT_TRUE(frames().contains(frameHex("setval \"calibration_paper_len\" \"60\"")));
    EXPECT_TRUE(frames().contains(frameHex("setval \"calibration_gap_len\" \"3\"")));

    // Frames from here on come only from the refused commands below, each of which must exit 2.
    const int before = int(frames().size());
    EXPECT_EQ(cli("VX-D100T", {QStringLiteral("test"), QStringLiteral("cutter")}).exitCode, 2) << "no cutter";
    EXPECT_EQ(cli("VX-D320T", {QStringLiteral("test"), QStringLiteral("advanced-calibration"), QStringLiteral("-5"),
                               QStringLiteral("3")})
                  .exitCode,
              2);
    EXPECT_EQ(cli("VX-D320T", {QStringLiteral("set-serial"), QStringLiteral("SN1")}).exitCode, 2) << "factory only";
    // Only the cutter frame is checked among the frames the refusals left.
    EXPECT_FALSE(frames().mid(before).contains(frameHex("do \"cutter_test\"")));
}

TEST_F(CliStatus, KeyNumberPrinterLearnsThroughLocatLearnAndTakesItsSerialNumberByKey)
{
    startSim("1");
    CliResult status = cli("VX-D200V", {QStringLiteral("status")});
    EXPECT_EQ(status.exitCode, 0) << status.err.toStdString();

    CliResult info = cli("VX-D200V", {QStringLiteral("info")});
    EXPECT_EQ(info.exitCode, 0) << info.err.toStdString();
    EXPECT_TRUE(info.out.contains(QStringLiteral("version\tV20"))) << info.out.toStdString();

    // On the key-number generation learning the label is two frames in order: the sensor set to
    // gap, then locat_learn.
    EXPECT_EQ(cli("VX-D200V", {QStringLiteral("test"), QStringLiteral("learn-label")}, true).exitCode, 0);
    const QList<QByteArray> recorded = frames();
    const qsizetype setval = recorded.indexOf(frameHex("setval \"media_sensor\" \"gap\""));
    ASSERT_GE(setval, 0);
    // value() gives an empty array past the end, so a missing following frame fails the comparison
    // instead of going out of range.
    EXPECT_EQ(recorded.value(setval + 1), frameHex("do \"locat_learn\""));
    EXPECT_EQ(cli("VX-D200V", {QStringLiteral("test"), QStringLiteral("advanced-calibration"), QStringLiteral("60"),
                               QStringLiteral("3")})
                  .exitCode,
              2)
        << "disabled on key-number printers";

    EXPECT_EQ(cli("VX-D200V", {QStringLiteral("set-serial"), QStringLiteral("SN-77")}, true).exitCode, 0);
    // A raw getkey of key 1 as text, without --model, reads back what set-serial stored.
    CliResult serial = RunCli({QStringLiteral("--port"), sim.netSetting(), QStringLiteral("getkey"), QStringLiteral("1"),
                               QStringLiteral("text")});
    EXPECT_EQ(serial.out.trimmed(), QStringLiteral("SN-77"));
}

TEST(CliStatusBytes, ConditionsFollowTheBytesThePrinterReports)
{
    SimProcess sim;
    // The simulator starts with fixed status bytes given on its command line, and the status
    // command must turn them into three condition lines in this order.
    ASSERT_TRUE(sim.start({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--model"),
                           QStringLiteral("VX-D200V"), QStringLiteral("--status"), QStringLiteral("12,40,00"),
                           QStringLiteral("--quiet")}));
    const QStringList status{QStringLiteral("--port"), sim.netSetting(), QStringLiteral("--model"),
                             QStringLiteral("VX-D200V"), QStringLiteral("status")};
    CliResult r = RunCli(status);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              (QStringList{QStringLiteral("Print head open"), QStringLiteral("Printing"),
                           QStringLiteral("Ribbon nearly used up")}));

    // The control channel changes the status bytes at run time and echoes them back as five
    // two-digit values.
    EXPECT_EQ(sim.control(QStringLiteral("status 00,00,01")), QStringLiteral("status 00 00 01 00 00"));
    // --lang goes in front of the same status arguments, so the single condition comes out as the
    // Chinese text expected below.
    r = RunCli(QStringList{QStringLiteral("--lang"), QStringLiteral("2052")} + status);
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("接收缓冲区已满"));
    // A status the control channel cannot parse is answered with "error:" and not applied.
    EXPECT_TRUE(sim.control(QStringLiteral("status zz")).startsWith(QStringLiteral("error:")));
}

TEST(CliStatusBytes, FactoryDefaultRestoresThePrintersSettings)
{
    SimProcess sim;
    ASSERT_TRUE(sim.start({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--model"),
                           QStringLiteral("VX-D100T"), QStringLiteral("--quiet")}));
    const QStringList port{QStringLiteral("--port"), sim.netSetting(), QStringLiteral("--model"),
                           QStringLiteral("VX-D100T")};
    // The raw output, newline included, is kept so the value after the factory default can be
    // compared exactly.
    const QString before = RunCli(port + QStringList{QStringLiteral("getval"), QStringLiteral("density")}).out;
    EXPECT_EQ(RunCli(port + QStringList{QStringLiteral("setval"), QStringLiteral("density"), QStringLiteral("3")})
                  .exitCode,
              0);
    EXPECT_EQ(RunCli(port + QStringList{QStringLiteral("getval"), QStringLiteral("density")}).out.trimmed(),
              QStringLiteral("3"));
    EXPECT_EQ(RunCli(port + QStringList{QStringLiteral("test"), QStringLiteral("factory-default")}).exitCode, 0);
    EXPECT_EQ(RunCli(port + QStringList{QStringLiteral("getval"), QStringLiteral("density")}).out, before);
}

// A key-parameter model still read on the text path: its serial number must come from a getval by
// name, never from a key-number frame.
TEST(CliStatusKeyParams, AKeyParameterModelOnTheTextPathReadsItsSerialNumberByName)
{
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("frames.hex"));
    SimProcess sim;
    ASSERT_TRUE(sim.start({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                           QStringLiteral("--model"), QStringLiteral("VX-D420K"), QStringLiteral("--record"),
                           record, QStringLiteral("--quiet")}));
    const QStringList port{QStringLiteral("--port"), sim.netSetting()};
    const CliResult info = RunCli(
        port + QStringList{QStringLiteral("--model"), QStringLiteral("VX-D420K"), QStringLiteral("info")});
    EXPECT_EQ(info.exitCode, 0) << qPrintable(info.err);
    const CliResult serial =
        RunCli(port + QStringList{QStringLiteral("getval"), QStringLiteral("serial_no")});
    // info's serial row must equal what a direct getval of serial_no returns.
    EXPECT_EQ(TabSeparatedRows(info.out).value(QStringLiteral("serial")), serial.out.trimmed());

    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> frames = file.readAll().split('\n');
    EXPECT_TRUE(frames.contains(frameHex("getval \"serial_no\"")));
    // Each record line is decoded from hex before searching, since getkey would not appear as
    // plain text in the hex.
    EXPECT_FALSE(std::any_of(frames.begin(), frames.end(), [](const QByteArray &hex) {
        return QByteArray::fromHex(hex).contains("getkey");
    })) << "no key-number frame on a text printer";
}
