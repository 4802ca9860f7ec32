// The parameter table against the printer's vocabulary, and every house model read,
// written back and read again through it against the virtual printer.
#include "params/ParamTable.h"
#include "HouseModelTable.h"
#include "SimProcess.h"
#include "SimServer.h"
#include "base/ProgramFolder.h"
#include "lang/LangFile.h"
#include "link/Transport.h"
#include "params/ParamSession.h"
#include "params/ParamWriter.h"
#include "protocol/CommandLayer.h"
#include "protocol/KeyNumbers.h"
#include "protocol/Vocabulary.h"

#include <QElapsedTimer>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

namespace
{

// Maps a row's value kind to the kind code the key-number table uses. Word and SignedWord map to
// the same code, so a signed row is matched against a plain word entry. None leaves the switch and
// returns -1.
int keyKindOf(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Byte:
        return KindByte;
    case ValueKind::Word:
    case ValueKind::SignedWord:
        return KindWord;
    case ValueKind::Dword:
        return KindDword;
    case ValueKind::Text:
        return KindText;
    case ValueKind::Block:
        return KindBlock;
    case ValueKind::None:
        break;
    }
    return -1;
}

// What the key-number table says of `number` against the row: the same kind, a value
// of the same size, and the same item as the text key where both name one.
void expectKnownNumber(const ParamSpec &spec, quint16 number)
{
    const std::optional<KeyNumberInfo> info = FindKeyNumber(number);
    // ASSERT_TRUE returns only from this helper. An unknown number skips the remaining checks for
    // that number, while the caller's loop goes on to the next row.
    ASSERT_TRUE(info) << spec.control << ": key number " << number;
    EXPECT_EQ(info->kind, keyKindOf(spec.kind)) << spec.control << ": key number " << number;
    // Text rows only have to fit: a row length of 16 passes against a table length of 32. Every
    // other kind must match the table's size exactly.
    if (spec.kind == ValueKind::Text) {
        EXPECT_LE(spec.length, info->length) << spec.control;
    } else {
        EXPECT_EQ(spec.length, info->length) << spec.control << ": key number " << number;
    }
    // Dereferencing tests the first character, so an empty C string on either side counts as
    // naming no item.
    if (*spec.key && *info->twin) {
        EXPECT_STREQ(info->twin, spec.key) << spec.control << ": key number " << number;
    }
}

} // namespace

TEST(ParamTable, EveryKeyAndKeyNumberIsThePrintersOwn)
{
    // Every table row is checked for its text key, both key numbers and the conversion rule. A row
    // that fails one expectation is still checked for the rest.
    for (const ParamSpec &spec : ParamTable()) {
        if (*spec.key) {
            // A non-empty text key must be a word that the printer's vocabulary knows.
            const std::optional<VocabEntry> word = FindVocabulary(QLatin1String(spec.key));
            EXPECT_TRUE(word) << spec.control << ": text key " << spec.key;
        }
        // A zero key number means the row has none, so only non-zero numbers are looked up.
        if (spec.keyNo)
            expectKnownNumber(spec, spec.keyNo);
        if (spec.otherNo)
            expectKnownNumber(spec, spec.otherNo);
        // The check runs both ways: a converted row without any key fails, and so does a keyed row
        // with Conversion::None.
        const bool exchanged = spec.conversion != Conversion::None;
        EXPECT_EQ(exchanged, *spec.key || spec.keyNo) << spec.control << ": exchanged rows have a key";
    }
    ParamPage page;
    // A default-built page must hold exactly one row per table entry; the cast puts both sides in
    // qsizetype.
    ASSERT_EQ(page.rows.size(), qsizetype(ParamTable().size()));
    EXPECT_EQ(page.row("txtWSN")->control, QStringLiteral("txtWSN")) << "rows are found by the table's order";
}

// One house model's virtual printer, reached over TCP without the protocol's pauses.
class HouseModelPrinter
{
public:
    // Each house model gets its own server, configured by its name and generation. The object is
    // built once per loop pass, so no printer state carries from one model to the next.
    explicit HouseModelPrinter(const vexel::sim::SimHouseModel &house) : name(house.name)
    {
        vexel::sim::SimConfig config;
        config.model = house.name;
        config.generation = house.generation;
        sim = std::make_unique<vexel::sim::SimServer>(config);
        // The && short-circuits, so PrinterCreator runs only after the server has started. started
        // is true only when both succeed, which the tests assert before using cmd.
        started =
            sim->start() && PrinterCreator(&cmd.Handle, QString::fromLatin1(TransportModelId)) == TransportOk;
        // Points the command layer at the loopback address and at the TCP port that this server
        // reports.
        cmd.CurrentPortSetting = QStringLiteral("NET,127.0.0.1,%1").arg(sim->tcpPort());
        // A no-op Sleep removes the protocol's waits, which keeps a full read and write per model
        // quick.
        cmd.Sleep = [](int) {};
    }
    ~HouseModelPrinter()
    {
        // The handle is destroyed only if PrinterCreator set it; the server is stopped in either
        // case.
        if (cmd.Handle)
            PrinterDestroy(&cmd.Handle);
        sim->stop();
    }
    /// The shown rows after a whole read, by control.
    QMap<QString, QString> read(ParamPage &page)
    {
        // Reads every row through a live-page environment named after the model, with 0 and the
        // two false flags passed as they stand. The outcome must have started a read and ended ok.
        const ParamReadOutcome outcome =
            ReadAllParameters(cmd, page, LivePageEnv(QString::fromLatin1(name), 0, false, false));
        EXPECT_EQ(outcome.start, ReadStart::Read);
        EXPECT_TRUE(outcome.result.ok) << qPrintable(outcome.result.report);
        QMap<QString, QString> values;
        // Only the items that ShownReadItems picks are kept, keyed by control, with the row's
        // shown text as value. This lets two reads be compared as plain maps.
        for (const ReadItem &item : ShownReadItems(page, outcome.result))
            values.insert(item.control, page.row(item.control)->shownValue());
        return values;
    }

    // Polls for up to five seconds, every 10 ms, until the virtual printer has recorded a
    // reset_printer action. False means the restart never arrived in that time.
    bool restarted() const
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000) {
            // withPrinter runs the lambda against the virtual printer and hands back its result:
            // here, whether any recorded action's first word is reset_printer.
            const bool done = sim->withPrinter([](vexel::sim::VirtualPrinter &p) {
                for (const QByteArrayList &action : p.actions())
                    if (action.value(0) == "reset_printer")
                        return true;
                return false;
            });
            if (done)
                return true;
            QThread::msleep(10);
        }
        return false;
    }

    // The model name, kept for the environment that each read builds.
    QByteArray name;
    CommandLayer cmd;
    std::unique_ptr<vexel::sim::SimServer> sim;
    bool started = false;
};

// The program's own language files, so that every choice shows its own text.
class ProgramLanguage
{
public:
    // Points language lookups at the test binary's folder and at language 1033, then drops cached
    // files. Texts therefore come from those files rather than from anything loaded before.
    ProgramLanguage()
    {
        SetProgramFolder(BinDir() + QLatin1Char('/'));
        SetCurrentLangID(QStringLiteral("1033"));
        ClearLangFileCache();
    }
    ~ProgramLanguage()
    {
        // Undoes the folder setting and empties the cache again, so later tests do not see these
        // texts.
        SetProgramFolder(QString());
        ClearLangFileCache();
    }
};

TEST(ParamTable, EveryShownRowOfEveryHouseModelReadsWritesAndReadsBackTheSame)
{
    const ProgramLanguage language;
    // An empty model list would let the loop pass without checking anything, so it fails here.
    ASSERT_FALSE(vexel::sim::houseModels().isEmpty());
    for (const vexel::sim::SimHouseModel &house : vexel::sim::houseModels()) {
        SCOPED_TRACE(house.name.constData());
        HouseModelPrinter printer(house);
        ASSERT_TRUE(printer.started);
        ParamPage page;
        // The first read fills the page and records what each shown row displayed. The result must
        // not be empty, and every row in it must report readOk.
        const QMap<QString, QString> first = printer.read(page);
        EXPECT_FALSE(first.isEmpty());
        for (const QString &control : first.keys())
            EXPECT_TRUE(page.row(control)->readOk) << qPrintable(control);

        // Clearing the server's records first leaves refusedFrames and the action list holding
        // only what this write sent.
        printer.sim->clearRecords();
        WriteHooks hooks;
        // Message texts come back as the key with three placeholders, so the write needs no
        // language files.
        hooks.text = [](const QString &key) { return key + QStringLiteral(" %1 %2 %3"); };
        // Writes the page back exactly as it was read, so the second read must show the same map.
        const WriteOutcome written = WriteAllParameters(printer.cmd, page, hooks);
        EXPECT_EQ(written.start, WriteStart::Written) << qPrintable(written.message);
        // The printer takes the frames on its own thread; the restart comes last.
        EXPECT_TRUE(printer.restarted());
        // Each frame the virtual printer refused becomes its own failure, shown as spaced hex.
        for (const QByteArray &refused : printer.sim->refusedFrames())
            ADD_FAILURE() << "the printer did not take: " << refused.toHex(' ').constData();

        ParamPage again;
        // A new page, not the written one, so nothing left over from the first read can make the
        // maps agree.
        EXPECT_EQ(printer.read(again), first);
    }
}

// A network address or the paper width that the printer leaves empty is told by its own
// failure text, naming the field, instead of the row's caption.
TEST(ParamTable, AnAddressOrPaperWidthNotGivenIsToldByItsOwnFailureText)
{
    const ProgramLanguage language;
    bool tried = false;
    for (const vexel::sim::SimHouseModel &house : vexel::sim::houseModels()) {
        // Only generation-2 models are tried.
        if (house.generation != 2)
            continue;
        SCOPED_TRACE(house.name.constData());
        HouseModelPrinter printer(house);
        ASSERT_TRUE(printer.started);
        // Blanks the three Ethernet addresses and the label width in the printer's state before
        // any read.
        printer.sim->withPrinter([](vexel::sim::VirtualPrinter &p) {
            for (const char *key : {"eth_ip", "eth_mask", "eth_gateway", "label_width"})
                p.state().setValue(key, QByteArray());
        });
        ParamPage page;
        ReadHooks hooks;
        // Real language texts this time, since the report lines are compared word for word.
        hooks.text = [](const QString &key) { return LangText(key); };
        const ParamReadOutcome outcome = ReadAllParameters(
            printer.cmd, page, LivePageEnv(QString::fromLatin1(house.name), 0, false, false), hooks);
        QSet<QString> read;
        for (const ReadItem &item : outcome.result.items)
            read.insert(item.control);
        // A model that reads neither row cannot show the four messages, so the loop moves on to
        // the next model.
        if (!read.contains(QStringLiteral("txtIP")) || !read.contains(QStringLiteral("txtDLabelWidth")))
            continue; // the model has no Ethernet or no DPL settings
        tried = true;
        // The read as a whole fails. Its report, split on CRLF with empty lines dropped, holds the
        // paper width text first, then the address, mask and gateway texts.
        EXPECT_FALSE(outcome.result.ok);
        const QStringList lines = outcome.result.report.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        const QStringList expected = {QStringLiteral("Could not read the paper width."),
                                      QStringLiteral("Could not read the IP address."),
                                      QStringLiteral("Could not read the subnet mask."),
                                      QStringLiteral("Could not read the default gateway.")};
        EXPECT_EQ(lines, expected);
        // One model with both groups is enough; tried records that the check ran at all.
        break;
    }
    EXPECT_TRUE(tried) << "no house model reads both the Ethernet and the DPL settings in text frames";
}
