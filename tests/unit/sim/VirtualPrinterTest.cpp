// The printer side of the protocol, without any I/O: what it answers, what it
// remembers, and how it cuts a byte stream into frames.
#include "SimBytes.h"
#include "VirtualPrinter.h"

#include <gtest/gtest.h>

using namespace simbytes;
using vexel::sim::VirtualPrinter;

namespace {

QByteArray ask(VirtualPrinter &printer, const QByteArray &frame)
{
    return printer.feed(frame).reply;
}

struct ValueCase {
    const char *body;
    QByteArray reply;
};

} // namespace

TEST(VirtualPrinterText, GetvalAnswersTheBareValueAndSetvalStoresIt)
{
    const ValueCase cases[] = {
        {R"(getval "dpi")", "203"},
        {R"(getval "model")", "VX-420T"},
        {R"(getval "get_counter cut")", "12"},  // a name with a blank is one operand
        {R"(getval "get_counter" "cut")", "12"}, // key and argument combine to the same name
        {R"(getval "eth_ip" "ignored")", "192.168.1.100"},
    };
    VirtualPrinter printer;
    for (const ValueCase &c : cases)
        EXPECT_EQ(ask(printer, text(c.body)), c.reply) << c.body;

    EXPECT_TRUE(ask(printer, text(R"(setval "density" "12")")).isEmpty());
    EXPECT_EQ(ask(printer, text(R"(getval "density")")), "12");
    EXPECT_TRUE(printer.refusedFrames().isEmpty());

    // Firmware that ends its text replies with a line end; key replies stay as they are.
    printer.setLineEnd(true);
    EXPECT_EQ(ask(printer, text(R"(getval "density")")), "12\r\n");
    EXPECT_EQ(ask(printer, getKey(253, 2)), hex("cb00"));
}

TEST(VirtualPrinterText, GenerationShowsInTheVersionTheUtilityProbes)
{
    VirtualPrinter textPrinter(2, "VX-420T");
    VirtualPrinter keyPrinter(1, "VX-420T");
    const QByteArray probe = text(R"(getval "printer_version")");
    const QByteArray v2 = ask(textPrinter, probe);
    const QByteArray v1 = ask(keyPrinter, probe);
    EXPECT_TRUE(v2.contains("V10") && !v2.contains("V20")) << v2.constData();
    EXPECT_TRUE(v1.contains("V20")) << v1.constData();
    // Status bits: set means a condition on the key-number printer, cleared on the text printer.
    EXPECT_EQ(ask(keyPrinter, text(R"(getval "printer_status")")), QByteArray(5, '\0'));
    EXPECT_EQ(ask(textPrinter, text(R"(getval "printer_status")")), QByteArray(5, '\xff'));
}

TEST(VirtualPrinterText, ActionsAreKeptUnansweredAndFactoryDefaultRestores)
{
    VirtualPrinter printer;
    ask(printer, text(R"(setval "dpi" "300")"));
    const QByteArray reply = ask(printer, text(R"(do "reset_printer")") + text(R"(do "print" "bitmaps" "a.bmp")")
                                              + text(R"(do "print","bitmaps","b.bmp",)")
                                              + text(R"(do "factory_default")"));
    EXPECT_TRUE(reply.isEmpty());
    const QList<QByteArrayList> expected = {
        {"reset_printer"},
        {"print", "bitmaps", "a.bmp"},
        {"print", "bitmaps", "b.bmp"},
        {"factory_default"},
    };
    EXPECT_EQ(printer.actions(), expected);
    EXPECT_EQ(ask(printer, text(R"(getval "dpi")")), "203");
}

TEST(VirtualPrinterKeys, GetkeyRepliesAreByteExactPerKind)
{
    struct Case {
        quint16 key;
        quint8 length;
        QByteArray reply;
    };
    const Case cases[] = {
        {203, 1, hex("08")},              // kind 1: density
        {253, 2, hex("cb00")},            // kind 2: 203 dpi, little-endian
        {108, 4, hex("00c20100")},        // kind 3: 115200 baud
        {474, 4, hex("03000000")},        // kind 3 raw: Ethernet and serial on
        {3, 32, "Vexel"},                 // kind 4: the text, no padding
        {3, 3, "Vex"},                    // kind 4: never more than asked
        {8, 32, "VX-420T"},               // kind 4: the model
        {101, 4, hex("6401a8c0")},        // kind 5: 192.168.1.100, last part first
        {113, 6, hex("025658004202")},    // kind 5: Ethernet MAC
        {113, 8, hex("0256580042020000")}, // kind 5: exactly the asked length
    };
    VirtualPrinter printer;
    for (const Case &c : cases)
        EXPECT_EQ(ask(printer, getKey(c.key, c.length)), c.reply) << "key " << c.key;
}

TEST(VirtualPrinterKeys, SetkeyIsReadBackAndWrongLengthsAreRefused)
{
    struct Case {
        quint16 key;
        QByteArray value;
        quint8 readLength;
        QByteArray reply;
    };
    const Case cases[] = {
        {131, hex("00"), 1, hex("00")},
        {253, hex("2c01"), 2, hex("2c01")},
        {474, hex("01000000"), 4, hex("01000000")},
        {104, QByteArray("Shop-7").leftJustified(32, '\0'), 32, "Shop-7"},
        {101, hex("2100a8c0"), 4, hex("2100a8c0")},
    };
    VirtualPrinter printer;
    for (const Case &c : cases) {
        EXPECT_TRUE(ask(printer, setKey(c.key, c.value)).isEmpty());
        EXPECT_EQ(ask(printer, getKey(c.key, c.readLength)), c.reply) << "key " << c.key;
    }
    EXPECT_TRUE(printer.refusedFrames().isEmpty());

    const QByteArray byteIntoWord = setKey(253, hex("05"));
    ask(printer, byteIntoWord);
    EXPECT_EQ(printer.refusedFrames(), QList<QByteArray>{byteIntoWord});
    EXPECT_EQ(ask(printer, getKey(253, 2)), hex("2c01"));
}

TEST(VirtualPrinterKeys, UnknownRequestsGetSilenceAndAreKept)
{
    const QByteArray frames[] = {
        text(R"(getval "no_such_key")"),
        text("getval dpi"), // names are only known in quotes
        text(R"(setval "dpi")"),
        text(R"(frobnicate "dpi")"),
        getKey(9999, 1),
        setKey(9999, hex("01")),
    };
    VirtualPrinter printer;
    for (const QByteArray &frame : frames)
        EXPECT_TRUE(ask(printer, frame).isEmpty()) << frame.toHex().constData();
    EXPECT_EQ(printer.refusedFrames(), QList<QByteArray>(std::begin(frames), std::end(frames)));
    EXPECT_EQ(printer.recordedFrames().size(), qsizetype(std::size(frames)));
}

// One stream of mixed frames, cut at every chunk size: the replies and the
// recorded frames never depend on how the bytes arrived.
TEST(VirtualPrinterStream, FramesAreCutByStructureWhateverTheChunks)
{
    const QList<QByteArray> frames = {
        getKey(253, 2),                           // 19 bytes, no line end
        text(R"(getval "dpi")"),
        setKey(203, hex("0d")),                   // the value byte is a CR
        setKey(113, hex("1b1c26205631")),         // the value looks like a prefix
        getKey(113, 6),
        getKey(203, 1),
    };
    const QByteArray junk("\r\nnoise\x1b\x1c", 9); // before the first frame, ends like a prefix start
    const QByteArray stream = junk + frames.join();
    const QByteArray expected = hex("cb00") + "203" + hex("1b1c26205631") + hex("0d");

    for (const qsizetype chunk : {qsizetype(1), qsizetype(2), qsizetype(5), qsizetype(19), stream.size()}) {
        VirtualPrinter printer;
        QByteArray reply;
        for (qsizetype at = 0; at < stream.size(); at += chunk)
            reply += printer.feed(stream.mid(at, chunk)).reply;
        EXPECT_EQ(reply, expected) << "chunk " << chunk;
        EXPECT_EQ(printer.recordedFrames(), frames) << "chunk " << chunk;
    }
}

TEST(VirtualPrinterStream, CutTextLineIsDroppedAtTheNextFrame)
{
    VirtualPrinter printer;
    const QByteArray broken = prefix() + R"(getval "dp)"; // the line end never came
    EXPECT_EQ(ask(printer, broken + text(R"(getval "dpi")")), "203");
    EXPECT_EQ(printer.recordedFrames().size(), 1);
}
