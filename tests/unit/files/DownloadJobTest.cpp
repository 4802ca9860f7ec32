// The download job against a scripted printer: what it refuses before a packet goes out.
#include "../protocol/CommandLayerFixture.h"

#include "files/FileDownload.h"

#include <QTemporaryDir>

namespace
{

// Runs the file download job against the scripted printer with a 1500-byte file and a context that
// never cancels and counts its progress calls. Each test checks what the job refuses and how far
// it got: a name that would break the announcement, a packet size the printer reports badly, and
// an acknowledgement that answers an earlier packet.
class NeverCancelled : public JobContext
{
public:
    bool cancelled() const override { return false; }
    void progress(int, int, const QString &) override { ++packets; }
    int packets = 0;
};

class DownloadJobTest : public CommandLayerTest
{
protected:
    void SetUp() override
    {
        CommandLayerTest::SetUp();
        printer.has = [](const QString &key) {
            return key == QLatin1String("FTNNo_GetSpace_SupportStyle__02_IsN");
        };
        path = dir.filePath(QStringLiteral("logo.bmp"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1500, 'x'));
    }
    JobResult run(const QString &name)
    {
        return RunFileDownload(cmd, printer, {QStringLiteral("bitmaps"), name, path}, context, report,
                               freeSpace);
    }

    StoragePrinter printer;
    QTemporaryDir dir;
    QString path;
    NeverCancelled context;
    DownloadReport report;
    qint64 freeSpace = 0;
};

} // namespace

TEST_F(DownloadJobTest, NameThatWouldBreakTheAnnouncementIsRefusedUnsent)
{
    cmd.ProtocolGeneration = 1;
    // The announcement separates its len, type and name fields with semicolons, so this name is
    // refused before anything is written.
    const JobResult result = run(QStringLiteral("a;len:9;b.bmp"));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->message.startsWith(QStringLiteral("msgASCIIFileName \";\" at position 2")))
        << result->message.toStdString();
    EXPECT_TRUE(link.state().written.isEmpty());
}

TEST_F(DownloadJobTest, GarbledPacketSizeIsRefusedBeforeTheAnnouncement)
{
    cmd.ProtocolGeneration = 1;
    // Both an all-zero size and the little-endian 0x7FFFFFFF are refused once read. Only the
    // pack_length query has gone out, and the port is closed again.
    for (const QByteArray &size : {QByteArray(4, '\0'), QByteArray("\xFF\xFF\xFF\x7F", 4)}) {
        link.state().written.clear();
        link.answer(size);
        const JobResult result = run(QStringLiteral("logo.bmp"));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->message, QStringLiteral("FormDownloadFont_ErrIO"));
        ASSERT_EQ(link.state().written.size(), 1);
        EXPECT_TRUE(link.state().written.first().contains("pack_length"));
        EXPECT_FALSE(cmd.PortIsOpen);
    }
}

TEST_F(DownloadJobTest, StaleAcknowledgementDoesNotPass)
{
    cmd.ProtocolGeneration = 2;
    link.answer("OK");
    // The printer answers the first packet twice: the second packet meets a stale answer.
    const QByteArray first = QByteArray::fromHex("DDCCBBAA00000000") + QByteArray(2, '\0');
    QByteArray ack = first;
    const quint16 sum = quint16(0xDD + 0xCC + 0xBB + 0xAA);
    ack.append(char(sum & 0xFF)).append(char(sum >> 8));
    link.answer(ack + ack);
    const JobResult result = run(QStringLiteral("logo.bmp"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->message, QStringLiteral("FormDownloadFont_ErrIO"));
    EXPECT_EQ(context.packets, 1);
    EXPECT_FALSE(cmd.PortIsOpen);
}
