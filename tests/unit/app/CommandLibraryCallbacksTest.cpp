// The program's functions registered with the command support library: the library's
// port calls come back into the program and run on the port the program holds
// (Cmd()), and its status reports reach whoever collects them.
#include "ProgramFolder.h"
#include "ScriptedLink.h"
#include "protocol/CommandLibraryCallbacks.h"
#include "protocol/CommandSupportLibrary.h"
#include "protocol/CommandLayer.h"

namespace {

/// The process-wide command layer on a scripted link, the built library bound to it.
class RegisteredPortTest : public ::testing::Test
{
protected:
    // Creates a printer object into Cmd().Handle, selects the scripted setting with the port flag
    // cleared, then loads the library and registers the port functions. Because of this order, the
    // library's port calls reach this handle.
    void SetUp() override
    {
        ASSERT_EQ(PrinterCreator(&Cmd().Handle, QString::fromLatin1(TransportModelId)), 0);
        Cmd().CurrentPortSetting = QStringLiteral("SCRIPT");
        Cmd().PortIsOpen = false;
        ASSERT_TRUE(lib.Load());
        lib.RegisterPortFunctions();
    }
    void TearDown() override
    {
        // Leaves the shared layer with no open port, setting "USB" and a zero last result.
        lib.UnInit();
        if (Cmd().Handle) {
            PortClose(Cmd().Handle);
            PrinterDestroy(&Cmd().Handle);
        }
        Cmd().PortIsOpen = false;
        Cmd().CurrentPortSetting = QStringLiteral("USB");
        Cmd().LastTransportResult = 0;
    }

    ScriptedLink link;
    CommandSupportLibrary lib{BuiltBinFolder()};
};

} // namespace

TEST_F(RegisteredPortTest, OpenAndCloseThroughTheLibraryAnswerDoneFailedOrAlreadyThere)
{
    enum Op { Open, Close };
    struct Case {
        const char *what;
        Op op;
        bool flagOpen;      // Cmd().PortIsOpen before
        bool transportOpen; // the transport's port really open before
        bool noHandle;      // no printer object
        int openResult;     // what the scripted link answers an open with
        bool ok;
        int status;
        bool flagAfter;
        int lastResult;
    };
    // In "open when open" the flag is already set, so the status is already-there, no open reaches
    // the link and the 99 stays. In "close failing" the null handle makes the close fail with
    // NoHandleResult, and the flag stays set.
    const Case cases[] = {
        {"open", Open, false, false, false, TransportOk, true, CmdsPortDone, true, TransportOk},
        {"open refused", Open, false, false, false, PortOpenFailed, false, CmdsPortFailed, false, PortOpenFailed},
        {"open when open", Open, true, true, false, TransportOk, true, CmdsPortAlreadyThere, true, 99},
        {"close", Close, true, true, false, TransportOk, true, CmdsPortDone, false, TransportOk},
        {"close when closed", Close, false, false, false, TransportOk, true, CmdsPortAlreadyThere, false, 99},
        {"close failing", Close, true, false, true, TransportOk, false, CmdsPortFailed, true, NoHandleResult},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Setting up a truly open port needs a successful open, so the case's own open result is
        // applied only afterwards.
        link.state().openResult = TransportOk;
        if (c.transportOpen) {
            ASSERT_EQ(PortOpen(Cmd().Handle, Cmd().CurrentPortSetting), TransportOk);
        }
        // The handle is saved so a no-handle case can be undone and the port closed after each
        // case, leaving the next case closed.
        TransportHandle handle = Cmd().Handle;
        if (c.noHandle)
            Cmd().Handle = nullptr;
        Cmd().PortIsOpen = c.flagOpen;
        Cmd().LastTransportResult = 99; // no transport call leaves it as it was
        link.state().openResult = c.openResult;
        const int opensBefore = link.state().opens;

        int status = -1;
        const bool ok = c.op == Open ? lib.OpenPort(status) : lib.ClosePort(status);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(Cmd().PortIsOpen, c.flagAfter);
        EXPECT_EQ(lib.IsPortOpen(), c.flagAfter);
        EXPECT_EQ(Cmd().LastTransportResult, c.lastResult);
        if (c.status == CmdsPortAlreadyThere) {
            EXPECT_EQ(link.state().opens, opensBefore);
        }

        Cmd().Handle = handle;
        PortClose(Cmd().Handle);
    }
}

TEST_F(RegisteredPortTest, DebugProbeWritesTheHexFrameAndReadsTheAnswerAsText)
{
    const QString versionFrame = QStringLiteral("1B 1C 26 20 56 31 20 67 65 74 76 61 6C 0D 0A");
    // 15 hex pairs make 15 bytes; an odd digit count or a non-hex digit gives -1.
    EXPECT_EQ(lib.HexByteCount(versionFrame), 15);
    EXPECT_EQ(lib.HexByteCount(QStringLiteral("1B 1")), -1);
    EXPECT_EQ(lib.HexByteCount(QStringLiteral("1G")), -1);
    const QByteArray frame = lib.HexToBytes(versionFrame);
    ASSERT_EQ(frame, QByteArray::fromHex("1b1c262056312067657476616c0d0a"));

    int status = 0;
    ASSERT_TRUE(lib.OpenPort(status));
    ASSERT_TRUE(lib.WriteData(frame));
    EXPECT_EQ(link.lastWritten(), frame);

    // Nine bytes: text, a zero byte, a Latin-1 byte and letters. ReadData returns all nine, while
    // BytesToText stops at the zero.
    link.reply(QByteArray("V1.2\0\xE9xyz", 9));
    QByteArray answer;
    ASSERT_TRUE(lib.ReadData(9, answer));
    EXPECT_EQ(answer.size(), 9);
    EXPECT_EQ(lib.BytesToText(answer), QStringLiteral("V1.2")); // up to the first zero byte
    // Bytes are read as Latin-1, so 0xE9 becomes é.
    EXPECT_EQ(lib.BytesToText("\xE9t\xE9"), QStringLiteral("été"));

    // With nothing scripted, the read times out, records ReadTimedOut and empties the answer.
    EXPECT_FALSE(lib.ReadData(9, answer)) << "nothing more to read";
    EXPECT_EQ(Cmd().LastTransportResult, ReadTimedOut);
    EXPECT_TRUE(answer.isEmpty());
}

TEST(CommandLibraryReport, StatusRecordsReachTheHookAndOtherKindsDoNot)
{
    QList<CmdsStatusRecord> records;
    SetCmdsStatusHook([&records](const CmdsStatusRecord &record) { records.append(record); });

    const int32_t channel = 1, kind = 3, done = 40, total = 100;
    // Buffer n holds "Tn", the fourth one a Latin-1 letter, the last one stops at a zero byte.
    const uint8_t t1[] = "T1", t2[] = "T2", t3[] = "T3", t4[] = "\xE9t\xE9", t5[] = "T5", t6[] = "", t7[] = "T7\0junk";
    // Lengths count bytes without a terminator; n7 of 7 spans "T7", the zero byte and "junk", yet
    // the text ends at the zero.
    const int32_t n1 = 2, n2 = 2, n3 = 2, n4 = 3, n5 = 2, n6 = 0, n7 = 7;
    const auto report = [&](int32_t reportKind) {
        return CmdsCallbacks::CommunicationED(t1, &n1, 0, 0, 0, 0, reportKind, &channel, &kind, &done, &total,
                                              t2, &n2, 0, t3, &n3, 0, t4, &n4, 0, t5, &n5, 0, t6, &n6, 0, t7,
                                              &n7, 0);
    };
    // Report kind 1 is not a status record, so the hook gets nothing from it; every call returns
    // 0.
    EXPECT_EQ(report(1), 0);
    EXPECT_EQ(report(CmdsReportStatusRecord), 0);
    SetCmdsStatusHook({});
    EXPECT_EQ(report(CmdsReportStatusRecord), 0) << "without a hook the record is dropped";

    ASSERT_EQ(records.size(), 1);
    // The numbers keep the order channel, kind, done, total, and the seven texts follow the seven
    // buffers, the empty one giving a null QString.
    EXPECT_EQ(records[0].numbers, (std::array<int, 4>{1, 3, 40, 100}));
    const std::array<QString, 7> texts = {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3"),
                                          QStringLiteral("été"), QStringLiteral("T5"), QString(),
                                          QStringLiteral("T7")};
    EXPECT_EQ(records[0].texts, texts);
}
