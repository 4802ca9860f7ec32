// The font test label and the media-key announcement, byte for byte.
#include "../protocol/CommandLayerFixture.h"

#include "files/FontTestLabel.h"
#include "files/MediaKeyDownload.h"

#include "protocol/CommandLayer.h"
#include "protocol/Vocabulary.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Checks the font test label byte for byte, how the label refers to the font, the media-key
// announcement frame, and cancellation of the key download job against the scripted printer. A
// FontTestRequest's storage flag, reference form and UTF-8 flag choose the font prefix and the ^CI
// line, and text holding command characters is escaped under ^FH. The key job queries used and
// remaining space, announces the key and sends its packets, testing for cancel before each query.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}

FontTestRequest request(bool firstStorage, const char *name, const char *text, bool utf8,
                        FontReference reference = FontReference::PrefixName)
{
    FontTestRequest r;
    r.font = {firstStorage, S(name)};
    r.text = S(text);
    r.utf8 = utf8;
    r.reference = reference;
    return r;
}

} // namespace

TEST(FontTestLabel, LinesFollowStorageReferenceAndCharacterSet)
{
    struct Case {
        FontTestRequest request;
        const char *label;
    };
    // The first storage flag gives R and the other gives E. PrefixName joins it to the name with
    // an underscore and DeviceName with a colon, while DevicePrefixName writes both, as in
    // R:R_ARIAL.TTF. UTF-8 text selects ^CI28 and other text ^CI14.
    const Case cases[] = {
        {request(false, "SONG.TTF", "AB", true),
         "^XA\r\n^CI28\r\n^A@N,50,50,E_SONG.TTF\r\n^FO100,100\r\n^FDAB^FS\r\n^XZ\r\n"},
        {request(true, "ARIAL.TTF", "x", false, FontReference::DevicePrefixName),
         "^XA\r\n^CI14\r\n^A@N,50,50,R:R_ARIAL.TTF\r\n^FO100,100\r\n^FDx^FS\r\n^XZ\r\n"},
        {request(false, "SONG.TTF", "", true, FontReference::DeviceName),
         "^XA\r\n^CI28\r\n^A@N,50,50,E:SONG.TTF\r\n^FO100,100\r\n^FD^FS\r\n^XZ\r\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FontTestLabel(c.request), QByteArray(c.label));
}

TEST(FontTestLabel, CommandCharactersOfTheTextCannotEndTheLabel)
{
    struct Case {
        const char *text;
        const char *field;
    };
    // Each ^, ~ and _ and each CR or LF becomes _ followed by two hex digits. ^FH is added only
    // when something was replaced, so plain_name passes as it is.
    const Case cases[] = {
        {"a^XZ^XA~JR", "^FH^FDa_5EXZ_5EXA_7EJR"},
        // Once ^FH is in force the text's own "_" would start a hex byte.
        {"x_y^", "^FH^FDx_5Fy_5E"},
        {"1\r\n2", "^FH^FD1_0D_0A2"},
        {"plain_name", "^FDplain_name"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FontTestFieldData(S(c.text)), S(c.field));
        const QByteArray label = FontTestLabel(request(false, "SONG.TTF", c.text, true));
        EXPECT_EQ(label.count("^XZ"), 1);
        EXPECT_TRUE(label.endsWith("^FS\r\n^XZ\r\n"));
    }
}

TEST(FontTestLabel, TextIsSentInTheChosenEncoding)
{
    FontTestRequest utf8 = request(false, "SONG.TTF", "中文", true);
    EXPECT_TRUE(FontTestLabel(utf8).contains("^FD\xE4\xB8\xAD\xE6\x96\x87^FS"));

    // Without UTF-8 the text is encoded with ansiCodePage, and the label selects ^CI14.
    FontTestRequest ansi = request(false, "SONG.TTF", "中文", false);
    ansi.ansiCodePage = "GBK";
    const QByteArray label = FontTestLabel(ansi);
    EXPECT_TRUE(label.startsWith("^XA\r\n^CI14\r\n"));
    EXPECT_TRUE(label.contains("^FD\xD6\xD0\xCE\xC4^FS"));

    // A character the code page lacks becomes a question mark; the rest stays.
    ansi.ansiCodePage = "CP1252";
    EXPECT_TRUE(FontTestLabel(ansi).contains("^FD??^FS"));
}

TEST(FontTestLabel, ReferenceFollowsFeaturesThenTheDeviceGroup)
{
    const auto printerWith = [](const char *feature) {
        StoragePrinter printer;
        printer.has = [feature](const QString &key) { return key == QLatin1String(feature); };
        return printer;
    };
    // With PrtTestTxt1 the reference is DevicePrefixName, and with PrtTestTxt2 it is DeviceName,
    // for the argument each is tested with. With neither feature, the second argument chooses
    // DeviceName when true and PrefixName when false.
    EXPECT_EQ(FontReferenceOf(printerWith("FTNNo_DownloadFonts_0_PrtTestTxt1"), true),
              FontReference::DevicePrefixName);
    EXPECT_EQ(FontReferenceOf(printerWith("FTNNo_DownloadFonts_0_PrtTestTxt2"), false),
              FontReference::DeviceName);
    EXPECT_EQ(FontReferenceOf(printerWith("none"), true), FontReference::DeviceName);
    EXPECT_EQ(FontReferenceOf(printerWith("none"), false), FontReference::PrefixName);
}

TEST(MediaKeys, AnnouncementCarriesActionMediaAndSize)
{
    // Paper and ribbon kinds name the medium and carry the size given, even 0.
    EXPECT_EQ(KeyAnnouncementFrame(KeyMediaKind::PaperRoll, 294, S("E_key.pub")),
              CommandPrefix + "do \"rfid_limit_key_download\",\"paper\",294,\r\n");
    EXPECT_EQ(KeyAnnouncementFrame(KeyMediaKind::Ribbon, 0, S("R_key.pub")),
              CommandPrefix + "do \"rfid_limit_key_download\",\"ribbon\",0,\r\n");
    // Any other mode is the font download of the test copy: the prefixed name, unchanged in case.
    EXPECT_EQ(KeyAnnouncementFrame(KeyMediaKindOf(7), 100, S("R_Song.TTF")),
              CommandPrefix + "do \"download\" \"fonts\" \"R_Song.TTF\"\r\n");
    EXPECT_EQ(KeyMediaKindOf(2), KeyMediaKind::PaperRoll);
    EXPECT_EQ(KeyMediaKindOf(3), KeyMediaKind::Ribbon);
    EXPECT_TRUE(FindVocabulary(S("rfid_limit_key_download")).has_value());
}

namespace
{

/// Cancelled from the start, or once `cancelAt` packets are done.
class CancelAt : public JobContext
{
public:
    explicit CancelAt(int at) : m_at(at) {}
    // With at set to 0 the first check already cancels; with 1 it cancels only after progress
    // reports the first packet done.
    bool cancelled() const override { return m_done >= m_at; }
    void progress(int done, int, const QString &) override { m_done = done; }

private:
    int m_at;
    int m_done = 0;
};

class KeyDownloadTest : public CommandLayerTest
{
protected:
    JobResult run(JobContext &context)
    {
        const QString path = dir.filePath(S("key.pub"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("public key");
        file.close();
        return RunKeyDownload(cmd, printer, {KeyMediaKind::PaperRoll, S("E_key.pub"), path}, context, report,
                              freeSpace);
    }

    StoragePrinter printer;
    QTemporaryDir dir;
    DownloadReport report;
    qint64 freeSpace = 0;
};

} // namespace

TEST_F(KeyDownloadTest, CancelIsTestedBeforeEverySpaceQuery)
{
    // Cancelled before the first query, the job opens no port and writes nothing, yet it returns a
    // result marked cancelled.
    CancelAt before(0);
    const JobResult stopped = run(before);
    ASSERT_TRUE(stopped);
    EXPECT_TRUE(stopped->cancelled);
    EXPECT_TRUE(link.state().written.isEmpty());
    EXPECT_EQ(link.state().opens, 0);

    // Cancelled while the last packet was under way: the key is whole and no query
    // follows the packet.
    link.answer("100");
    link.answer("5000000000"); // beyond 32 bits: kept whole
    link.answer("OK");
    // The ten-byte key fits in one packet, so this single acknowledgement for index 0, summed byte
    // by byte, completes the download.
    QByteArray ack = QByteArray::fromHex("DDCCBBAA000000000000");
    quint16 sum = 0;
    for (const char c : ack)
        sum = quint16(sum + quint8(c));
    ack.append(char(sum & 0xFF)).append(char(sum >> 8));
    link.answer(ack);
    CancelAt afterLast(1);
    const JobResult done = run(afterLast);
    // The result must be empty: a cancel noticed after the last packet does not turn a whole key
    // into a failure.
    ASSERT_FALSE(done) << done->message.toStdString();
    EXPECT_EQ(freeSpace, Q_INT64_C(5000000000));
    const QList<QByteArray> &written = link.state().written;
    ASSERT_EQ(written.size(), 4);
    EXPECT_TRUE(written.at(0).contains("use_capacity"));
    EXPECT_TRUE(written.at(1).contains("remain_capacity"));
    EXPECT_TRUE(written.at(2).contains("rfid_limit_key_download"));
    EXPECT_TRUE(written.at(3).startsWith("\xDD\xCC\xBB\xAA"));
    EXPECT_FALSE(cmd.PortIsOpen);
}
