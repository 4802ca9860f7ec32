// Station mode against two virtual printers of one model: a file saved on one is
// applied to the other, only the differing rows go out, and a setting the printer
// does not keep is named; a bad file sends nothing at all.
#include "SimProcess.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Wraps a UTF-8 literal in a QString, so the long argument lists below stay short.
QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// One virtual printer and the hex record it keeps of every frame it receives; each Printer owns
// its own SimProcess, so the fixture's two members are two separate printers.
struct Printer {
    std::unique_ptr<SimProcess> sim = std::make_unique<SimProcess>();
    QString record;

    // Decodes the record line by line from hex and keeps, in order, only the frames that write
    // (setval or setkey); reads are dropped, and an unopenable record gives an empty list, so a
    // test can take mid(n) of a later call to see just the writes made after a count n.
    QList<QByteArray> writes() const
    {
        QList<QByteArray> found;
        QFile file(record);
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : file.readAll().split('\n')) {
                const QByteArray frame = QByteArray::fromHex(line);
                if (frame.contains("setval") || frame.contains("setkey"))
                    found << frame;
            }
        }
        return found;
    }
    // Counts newlines, that is every recorded frame of any kind, reads included, or 0 when the
    // record cannot be opened; an unchanged count proves a command sent the printer nothing at
    // all.
    qsizetype frameCount() const
    {
        QFile file(record);
        return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
    }
};

class CliStation : public ::testing::Test
{
protected:
    // Port 0 lets the system pick a free port, which cli() later reads back through netSetting();
    // a failed ASSERT here only leaves this helper, not the calling test.
    void start(Printer &printer, const char *name)
    {
        printer.record = dir.filePath(S(name) + S(".hex"));
        ASSERT_TRUE(printer.sim->start({S("--model"), model, S("--record"), printer.record, S("--quiet"),
                                        S("--listen"), S("127.0.0.1:0")}));
    }
    // Every call names one printer by its port and the fixture's current model, so a test that
    // changes model must do so before start() and cli(); --factory is added only when asked for.
    CliResult cli(const Printer &printer, const QStringList &args, bool factory = false)
    {
        QStringList options{S("--port"), printer.sim->netSetting(), S("--model"), model, S("--quick")};
        if (factory)
            options << S("--factory");
        return RunCli(options + args, {}, 90000);
    }
    // The .prt path that save reports and that apply and diff read; the second test saves straight
    // to it.
    QString file() const { return dir.filePath(S("line.prt")); }

    // Declared before the printers, so members are destroyed in reverse order and both printers go
    // before the directory holding their records.
    QTemporaryDir dir;
    QString model = S("VX-D220T");
    Printer first;
    Printer second;
};

} // namespace

// Only the first printer is changed, so the second still holds its defaults when the saved file is
// compared with it.
TEST_F(CliStation, SavedOnOnePrinterAppliedToAnotherWritesOnlyTheDifferencesAndLeavesThemEqual)
{
    start(first, "first");
    start(second, "second");
    ASSERT_EQ(cli(first, {S("write-params"), S("txtDensity=12"), S("cmbPrintSpeed=3")}).exitCode, 0);
    const CliResult saved = cli(first, {S("save"), dir.filePath(S("line.txt"))});
    ASSERT_EQ(saved.exitCode, 0) << qPrintable(saved.err);
    // Asked for line.txt, save prints the path it really wrote, and that must be the .prt path of
    // file().
    EXPECT_EQ(saved.out.trimmed(), file()) << "the extension is .prt whatever was asked";

    // Exit code 1 from diff means rows differ; once the printers match, diff gives 0 and prints
    // nothing.
    const CliResult before = cli(second, {S("diff"), file()});
    EXPECT_EQ(before.exitCode, 1) << qPrintable(before.err);
    // TabSeparatedRows gives a QMap, whose keys come out sorted, so this compares the set of
    // differing names whatever order diff printed them in.
    EXPECT_EQ(TabSeparatedRows(before.out).keys(), (QList<QString>{S("cmbPrintSpeed"), S("txtDensity")}));
    // Each row is name, the value on this printer and the value in the file: density 8 on the
    // untouched second printer against the saved 12.
    EXPECT_TRUE(before.out.contains(S("txtDensity\t8\t12\n"))) << qPrintable(before.out);

    // Counting the writes first lets mid() below skip anything the second printer received before
    // apply.
    const qsizetype writesBefore = second.writes().size();
    const QString reports = dir.filePath(S("reports"));
    const CliResult applied = cli(second, {S("apply"), file(), S("--json"), S("--report"), reports});
    ASSERT_EQ(applied.exitCode, 0) << qPrintable(applied.err);
    const QJsonObject result = QJsonDocument::fromJson(applied.out.toUtf8()).object();
    EXPECT_EQ(result.value(S("written")).toArray(), (QJsonArray{S("cmbPrintSpeed"), S("txtDensity")}));
    EXPECT_TRUE(result.value(S("notStuck")).toArray().isEmpty());
    const QList<QByteArray> writes = second.writes().mid(writesBefore);
    // Only the two differing rows are written, speed before density, under the printer's own keys
    // rather than the txt/cmb names.
    ASSERT_EQ(writes.size(), 2) << writes.join("|").constData();
    EXPECT_TRUE(writes.at(0).contains("\"speed\""));
    EXPECT_TRUE(writes.at(1).contains("\"density\" \"12\""));

    // A diff after apply proves both rows stuck.
    const CliResult after = cli(second, {S("diff"), file()});
    EXPECT_EQ(after.exitCode, 0) << qPrintable(after.out + after.err);
    EXPECT_TRUE(after.out.isEmpty());

    // A second apply finds nothing to do; the report keeps one line per printer applied.
    ASSERT_EQ(cli(second, {S("apply"), file(), S("--report"), reports}).exitCode, 0);
    QFile report(QDir(reports).filePath(S("station-report.jsonl")));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    // The report is appended per apply: the first run wrote two settings, the second none, so
    // there are exactly two lines.
    const QList<QByteArray> lines = report.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    const QJsonObject line = QJsonDocument::fromJson(lines.first()).object();
    EXPECT_EQ(line.value(S("model")).toString(), model);
    EXPECT_FALSE(line.value(S("firmware")).toString().isEmpty());
    EXPECT_FALSE(line.value(S("time")).toString().isEmpty());
    EXPECT_TRUE(line.contains(S("serialNo")));
    EXPECT_EQ(line.value(S("written")).toArray().size(), 2);
    EXPECT_TRUE(QJsonDocument::fromJson(lines.last()).object().value(S("written")).toArray().isEmpty());
}

TEST_F(CliStation, ASettingThePrinterIgnoresOrRefusesIsNamedAndExitsOne)
{
    // Set before start() and cli(), since both read the fixture's model.
    model = S("VX-I600V"); // key numbers: the write is saved and the printer restarts
    start(first, "first");
    start(second, "second");
    ASSERT_EQ(cli(first, {S("write-params"), S("txtDensity=14"), S("txtTearOff=-5")}).exitCode, 0);
    ASSERT_EQ(cli(first, {S("save"), file()}).exitCode, 0);

    // Each pass tells the second printer through its control channel to ignore or to refuse one
    // item; a reply starting with "error" would mean the fault was not set. In the second pass the
    // tear-off already matches from the first, so again only the density row is left.
    for (const char *how : {"ignore 203", "refuse 203"}) {
        SCOPED_TRACE(how);
        ASSERT_FALSE(second.sim->control(S(how)).startsWith(S("error")));
        const CliResult applied = cli(second, {S("apply"), file()});
        EXPECT_EQ(applied.exitCode, 1);
        // A row that did not stick is printed as name, value the printer kept (8) and value wanted
        // (14), and the run exits 1.
        EXPECT_EQ(applied.out, S("txtDensity\t8\t14\n")) << "the tear-off stuck, the density did not";
        EXPECT_TRUE(applied.err.contains(S("txtDensity"))) << qPrintable(applied.err);
    }
}

TEST_F(CliStation, ABadFileOrAnotherModelsFileSendsNothing)
{
    start(first, "first");
    ASSERT_EQ(cli(first, {S("save"), file()}).exitCode, 0);
    QFile in(file());
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray saved = in.readAll();
    in.close();
    // Each case edits a copy of the saved text, so saved stays intact for the next case; named is
    // the text the error must contain.
    const struct {
        const char *what;
        QByteArray text;
        const char *named;
    } cases[] = {
        {"missing index", QByteArray(saved).replace("_Speed=", "_Sped="), "_Speed"},
        {"index not a number", QByteArray(saved).replace("_PPL=", "_PPL=x"), "_PPL"},
        {"another model", QByteArray(saved).replace("_PrintMode=VX-D220T", "_PrintMode=VX-D230T"), "model"},
        {"a value the window refuses", QByteArray(saved).replace("_BTName=", "_BTName=a\x01b"), "txtBTName"},
        {"a value out of the window's range", QByteArray(saved).replace("_Density=", "_Density=9"),
         "txtDensity"},
    };
    // The file is rewritten and the frame count taken per case; apply and diff must both exit 2
    // naming the fault with the count unchanged, so the file is checked before any frame goes out.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.text);
        out.close();
        const qsizetype framesBefore = first.frameCount();
        for (const char *command : {"apply", "diff"}) {
            const CliResult r = cli(first, {S(command), file()});
            EXPECT_EQ(r.exitCode, 2);
            EXPECT_TRUE(r.err.contains(S(c.named))) << qPrintable(r.err);
        }
        EXPECT_EQ(first.frameCount(), framesBefore) << "the printer was not asked anything";
    }
}

TEST_F(CliStation, IdentityIsWrittenUnderTheModelsKeysAndReadBack)
{
    start(first, "first"); // a text printer whose firmware swaps the model and printer keys
    // Reading identity needs --factory as well, which the third argument adds.
    const CliResult before = cli(first, {S("identity")}, true);
    ASSERT_EQ(before.exitCode, 0) << qPrintable(before.err);
    // Even with the firmware's keys swapped, the CLI shows the model under model and the printer
    // name under printer.
    EXPECT_EQ(TabSeparatedRows(before.out).value(S("model")), S("VX-D220T"));
    EXPECT_EQ(TabSeparatedRows(before.out).value(S("printer")), S("VX-D220T Printer"));

    const CliResult written =
        cli(first,
            {S("identity"), S("--model-name"), S("VX-D220T"), S("--maker"), S("Acme Labels"),
             S("--printer-name"), S("Line 4"), S("--eth-info"), S("off")},
            true);
    ASSERT_EQ(written.exitCode, 0) << qPrintable(written.err);
    const QList<QByteArray> writes = first.writes();
    // The written frames show the swap: the printer name goes under the firmware's "model" key and
    // the model name under "printer".
    EXPECT_TRUE(writes.join("|").contains("setval \"model\" \"Line 4\""))
        << "the printer name under \"model\"";
    EXPECT_TRUE(writes.join("|").contains("setval \"printer\" \"VX-D220T\""));
    // Serial info was not given, so no frame touches it, yet it still reads back on below.
    EXPECT_FALSE(writes.join("|").contains("sw_com")) << "the serial switch was not asked for";
    const QMap<QString, QString> after = TabSeparatedRows(cli(first, {S("identity")}, true).out);
    EXPECT_EQ(after.value(S("maker")), S("Acme Labels"));
    EXPECT_EQ(after.value(S("printer")), S("Line 4"));
    EXPECT_EQ(after.value(S("eth-info")), S("off"));
    EXPECT_EQ(after.value(S("serial-info")), S("on"));

    // Names that would erase or break the identity are refused before any frame.
    const qsizetype framesBefore = first.frameCount();
    // Empty, blank, comma, closing bracket, quote and a 33-character name must each exit 2; the
    // unchanged frame count shows none reached the printer.
    for (const QString &bad : {S(""), S("  "), S("a,b"), S("a]b"), S("a\"b"), QString(33, QLatin1Char('x'))})
        EXPECT_EQ(cli(first, {S("identity"), S("--maker"), bad}, true).exitCode, 2) << qPrintable(bad);
    EXPECT_EQ(first.frameCount(), framesBefore);
    // Without --factory the same valid name is refused.
    EXPECT_EQ(cli(first, {S("identity"), S("--maker"), S("Acme")}).exitCode, 2) << "only with --factory";
}

TEST_F(CliStation, KeyNumberIdentityChangesOnlyItsBitsOfTheSwitchBlock)
{
    model = S("VX-I600V");
    start(first, "first");
    const CliResult written =
        cli(first, {S("identity"), S("--head-maker"), S("Kiyo Head"), S("--eth-info"), S("off")}, true);
    ASSERT_EQ(written.exitCode, 0) << qPrintable(written.err);
    const QByteArray sent = first.writes().join("|");
    // Looks for one exact byte run, built from two hex pieces and a single byte, among the joined
    // writes; on failure all sent frames are printed as hex.
    EXPECT_TRUE(sent.contains(QByteArray::fromHex("da01") + char(4) + QByteArray::fromHex("02000000")))
        << "serial bit kept, Ethernet bit cleared: " << sent.toHex().constData();
    const QMap<QString, QString> after = TabSeparatedRows(cli(first, {S("identity")}, true).out);
    EXPECT_EQ(after.value(S("head-maker")), S("Kiyo Head"));
    EXPECT_EQ(after.value(S("eth-info")), S("off"));
    EXPECT_EQ(after.value(S("serial-info")), S("on"));
}
