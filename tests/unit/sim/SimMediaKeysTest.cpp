// The virtual printer's media keys and raw labels: a key never grows past its
// announced size, and a label is taken whole however its bytes arrive.
#include "SimBytes.h"
#include "VirtualPrinter.h"

#include <gtest/gtest.h>

using namespace vexel::sim;

namespace
{

// A generation-2 download packet written out by hand: marker, index, length, payload
// zero-filled to 1024 bytes, byte sum of header and payload.
QByteArray packet(quint32 index, const QByteArray &payload)
{
    QByteArray p = QByteArray::fromHex("ddccbbaa");
    for (int i = 0; i < 4; ++i)
        p.append(char((index >> (8 * i)) & 0xff));
    p.append(char(payload.size() & 0xff)).append(char(payload.size() >> 8));
    p.append(payload);
    quint16 sum = 0;
    for (const char c : p)
        sum = quint16(sum + quint8(c));
    p.append(QByteArray(1024 - payload.size(), '\0'));
    p.append(char(sum & 0xff)).append(char(sum >> 8));
    return p;
}

bool taken(const QByteArray &ack)
{
    return ack.size() == 12 && ack.at(8) == 0 && ack.at(9) == 0;
}

} // namespace

TEST(SimMediaKeys, KeyIsKeptUpToItsAnnouncedSize)
{
    VirtualPrinter printer(2);
    EXPECT_EQ(printer.feed(simbytes::text(R"(do "rfid_limit_key_download","paper",6,)")).reply, "OK");
    EXPECT_TRUE(taken(printer.feed(packet(0, "abcd")).reply));
    // The next packet would take the key past its six bytes.
    EXPECT_FALSE(taken(printer.feed(packet(1, "efg")).reply));
    EXPECT_TRUE(taken(printer.feed(packet(1, "ef")).reply));
    EXPECT_EQ(printer.storage().key("paper"), QByteArray("abcdef"));
    EXPECT_TRUE(printer.storage().names("fonts").isEmpty()) << "keys are not stored files";

    EXPECT_EQ(printer.feed(simbytes::text(R"(do "rfid_limit_key_download","label",6,)")).reply, "NO");
}

TEST(SimMediaKeys, RawLabelIsTakenWholeWhateverTheChunks)
{
    VirtualPrinter printer(2);
    const QByteArray label = "^XA\r\n^FDa^FS\r\n^XZ\r\n";
    const QByteArray dpi = simbytes::text(R"(getval "dpi")");
    const QByteArray stream = label + dpi;
    QByteArray replies;
    for (const char c : stream)
        replies += printer.feed(QByteArray(1, c)).reply;
    EXPECT_EQ(printer.labels(), QList<QByteArray>{label.chopped(2)});
    EXPECT_FALSE(replies.isEmpty()) << "the frame after the label is answered";
}
