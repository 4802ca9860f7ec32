// vexel-cli read-params against the virtual printer as house models of both
// generations, over TCP and a pseudo-terminal.
#include "SimProcess.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

QString S(const char *t)
{
    return QString::fromLatin1(t);
}

// A test may call startSim several times. Every helper uses the state it leaves behind: the port,
// the environment, the model and the record path.
class CliParams : public ::testing::Test
{
protected:
    // With `pty` set, the printer runs on a pseudo-terminal and the program reaches it through the
    // COM1 setting, with VEXEL_COM1_DEVICE pointing at that device. Otherwise it listens on a free
    // TCP port and no extra environment is passed.
    void startSim(const char *model, const QStringList &extra = {}, bool pty = false)
    {
        record = dir.filePath(S("frames.hex"));
        QStringList args{S("--model"), S(model), S("--record"), record, S("--quiet")};
        args += pty ? QStringList{S("--pty")} : QStringList{S("--listen"), S("127.0.0.1:0")};
        // Assigning a new process releases the one from an earlier call, so a second startSim in a
        // test talks to a printer with default settings.
        sim = std::make_unique<SimProcess>(); // a fresh printer each time
        ASSERT_TRUE(sim->start(args + extra));
        port = pty ? S("COM1,115200,n,8,1,n") : sim->netSetting();
        env = pty ? QStringList{S("VEXEL_COM1_DEVICE=") + sim->ptyPath()} : QStringList{};
        this->model = S(model);
    }
    CliResult cli(const QStringList &args)
    {
        // Every call passes the same port, model and `--lang 1033`, so the shown values and error
        // texts the tests compare against come out in one fixed language.
        return RunCli(QStringList{S("--port"), port, S("--model"), model, S("--lang"), S("1033")} + args,
                      env);
    }
    /// read-params as control → shown value.
    QMap<QString, QString> read(CliResult *result = nullptr)
    {
        // Stdout is turned into a control-to-value map by TabSeparatedRows. The full result is
        // copied out only when the caller asks for it, to check the exit code or stderr.
        const CliResult r = cli({S("read-params")});
        if (result)
            *result = r;
        return TabSeparatedRows(r.out);
    }
    QList<QByteArray> frames() const
    {
        // Each recorded frame is one hex line. A missing record file gives an empty list rather
        // than a failure.
        QFile file(record);
        QList<QByteArray> lines =
            file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>{};
        lines.removeAll(QByteArray());
        return lines;
    }

    QTemporaryDir dir;
    QString record;
    QString port;
    QStringList env;
    QString model;
    std::unique_ptr<SimProcess> sim;
};

} // namespace

TEST_F(CliParams, TextPrinterOverTcpReadsEveryRow)
{
    startSim("VX-D220T");
    CliResult result;
    const auto rows = read(&result);
    ASSERT_EQ(result.exitCode, 0) << qPrintable(result.err);
    EXPECT_EQ(rows.value(S("cmbDpi")), S("203"));
    EXPECT_EQ(rows.value(S("txtMaxiMumLen")), S("250")); // 2000 dots at 203 dpi
    EXPECT_EQ(rows.value(S("cmbProtocol")), S("TSPL"));  // the printer says "TSC"
    EXPECT_EQ(rows.value(S("txtDensity")), S("8"));
    EXPECT_EQ(rows.value(S("cmbPrintSpeed")), S("4"));
    EXPECT_EQ(rows.value(S("txtIP")), S("192.168.1.100"));
    EXPECT_EQ(rows.value(S("txtIP_MAC")), S("02:56:58:00:42:02"));
    EXPECT_EQ(rows.value(S("txtZControlPrefix")), S("~"));
    // Checking the start of the raw output, and not the map, is what pins the resolution row to
    // the first position.
    EXPECT_TRUE(result.out.startsWith(S("cmbDpi\t203\n"))); // the resolution comes first

    // --json carries the same rows.
    const CliResult json = cli({S("read-params"), S("--json")});
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_TRUE(json.out.contains(S("\"control\":\"txtMaxiMumLen\"")));
    EXPECT_TRUE(json.out.contains(S("\"dpi\":\"203\"")));
}

TEST_F(CliParams, KeyNumberPrinterOverAPseudoTerminal)
{
    startSim("VX-D200V", {}, true);
    CliResult result;
    const auto rows = read(&result);
    ASSERT_EQ(result.exitCode, 0) << qPrintable(result.err);
    EXPECT_EQ(rows.value(S("cmbDpi")), S("203"));
    EXPECT_EQ(rows.value(S("txtMaxiMumLen")), S("250"));
    EXPECT_EQ(rows.value(S("cbbBaudRate")), S("115200"));
    EXPECT_EQ(rows.value(S("txtDensity")), S("8"));
    EXPECT_EQ(rows.value(S("cmbZPrintMode")), S("Tear off"));
    // This model has no Ethernet, so its address rows are absent from the output rather than shown
    // empty.
    EXPECT_FALSE(rows.contains(S("txtIP")));          // no Ethernet on this model
    EXPECT_FALSE(rows.contains(S("txtZPrintWidth"))); // text frames only
}

TEST_F(CliParams, AddressBytesFollowTheModelsByteOrder)
{
    // Both printers get the same four bytes C0 A8 00 21, that is 192, 168, 0, 33. Before any
    // write, the default address reads in the usual dotted order.
    startSim("VX-I600V"); // a key-number printer: last part first
    EXPECT_EQ(read().value(S("txtIP")), S("192.168.1.100"));
    ASSERT_EQ(cli({S("setkey"), S("101"), S("block"), S("C0A80021")}).exitCode, 0);
    // The I600V shows the written bytes reversed, as 33.0.168.192.
    EXPECT_EQ(read().value(S("txtIP")), S("33.0.168.192"));

    // Restarting with another model gives a fresh printer, and there the same bytes read in box
    // order.
    startSim("VX-D420K");
    ASSERT_EQ(cli({S("setkey"), S("101"), S("block"), S("C0A80021")}).exitCode, 0);
    EXPECT_EQ(read().value(S("txtIP")), S("192.168.0.33")); // box order
}

TEST_F(CliParams, PrintModeCombinations)
{
    // The shown print mode comes from two keys taken together, so each step writes one key and
    // reads the mode again. The writes' exit codes are not checked here; only the resulting mode
    // is.
    startSim("VX-D200V");
    cli({S("setkey"), S("256"), S("byte"), S("1")});
    cli({S("setkey"), S("262"), S("byte"), S("1")});
    EXPECT_EQ(read().value(S("cmbZPrintMode")), S("Rotary cutter")); // rotary cutter, code 5
    cli({S("setkey"), S("262"), S("byte"), S("0")});
    EXPECT_EQ(read().value(S("cmbZPrintMode")), S("Cutter"));

    startSim("VX-D420K");
    cli({S("setkey"), S("213"), S("byte"), S("0")});
    cli({S("setkey"), S("410"), S("byte"), S("1")});
    EXPECT_EQ(read().value(S("cmbZPrintMode")), S("Peel off"));
    cli({S("setkey"), S("410"), S("byte"), S("0")});
    EXPECT_EQ(read().value(S("cmbZPrintMode")), S("Tear off"));
    cli({S("setkey"), S("213"), S("byte"), S("1")});
    EXPECT_EQ(read().value(S("cmbZPrintMode")), S("Cutter"));
}

TEST_F(CliParams, TwoFailedItemsGiveATwoLineReport)
{
    startSim("VX-D220T");
    // Writing an empty value is accepted (exit 0), but it leaves these two items unreadable.
    // read-params then still exits 1, with one report line for each failed item.
    ASSERT_EQ(cli({S("setval"), S("density"), S("")}).exitCode, 0);
    ASSERT_EQ(cli({S("setval"), S("max_length"), S("")}).exitCode, 0);
    CliResult result;
    const auto rows = read(&result);
    EXPECT_EQ(result.exitCode, 1);
    // The report lines end in CR LF, so they are split on that pair. Empty parts are dropped.
    const QStringList report = result.err.split(S("\r\n"), Qt::SkipEmptyParts);
    // The two-line report, then the line that names the port.
    ASSERT_EQ(report.size(), 3) << qPrintable(result.err);
    const QString error = S("Failed to read data from the printer.");
    // The item's label is joined to the error text with no space between them.
    EXPECT_EQ(report.at(0), S("Maximum detection length") + error);
    EXPECT_EQ(report.at(1), S("Density") + error);
    EXPECT_TRUE(report.at(2).contains(S("port NET,127.0.0.1,"))) << qPrintable(report.at(2));
    EXPECT_FALSE(rows.contains(S("txtDensity")));
    EXPECT_EQ(rows.value(S("cmbDpi")), S("203")); // the rest was read
}

TEST_F(CliParams, NoResolutionReplyStopsTheRead)
{
    // The printer answers nothing at all, so the very first request fails.
    startSim("VX-D220T", {S("--fault"), S("no-reply")});
    CliResult result;
    read(&result);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(S("Failed to read data from the printer.")));
    const auto sent = frames();
    // Exactly one recorded frame shows the read gave up after the resolution request instead of
    // going on to the other items.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(QByteArray::fromHex(sent.first()).contains("getval \"dpi\""));
}
