// The TCP link against a plain socket peer on 127.0.0.1, and through it the read and
// write rules every fd link shares: a chunk ends when the buffer is full or the line
// goes quiet, nothing at all is ReadTimedOut, a peer that hangs up is ReadFailed or
// WriteFailed (never a SIGPIPE), a peer that takes nothing stalls the write into
// WriteFailed.

#include "LinkTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace linktest;

namespace {

/// A one-shot signal from the test thread to the peer script.
class Signal
{
public:
    void raise() { m_promise.set_value(); }
    /// True when raised before the guard ran out.
    bool wait() { return m_future.wait_for(std::chrono::milliseconds(GuardMs)) == std::future_status::ready; }

private:
    std::promise<void> m_promise;
    std::future<void> m_future = m_promise.get_future();
};

class TcpLink : public ::testing::Test
{
protected:
    /// Opens the printer on the listener with the given time-outs.
    void open(const TransportConfig &config)
    {
        scoped = std::make_unique<ScopedTransportConfig>(config);
        ASSERT_EQ(PortOpen(printer.handle, listener.setting()), TransportOk);
    }

    // What the peer script touches lives here, declared before the listener: the
    // listener joins the script's thread before any of it goes away.
    Signal go; // the test's step is done; the peer may carry on
    std::atomic<bool> peerHadToHangUp = false;
    QByteArray received;

    PeerListener listener;
    std::unique_ptr<ScopedTransportConfig> scoped;
    ScopedPrinter printer;
};

TEST_F(TcpLink, CarriesBinaryFramesBothWays)
{
    const QByteArray request("\x1B\x1C\x26\x20\x56\x31\x20getval \"dpi\"\x00\xFF", 22);
    const QByteArray reply("\x00\x01\x02\r\n203\xFE", 9);
    listener.serve([this, request, reply](int fd) {
        received = ReadUpTo(fd, request.size());
        WriteAll(fd, reply);
        ReadUpTo(fd, 1); // until the printer object hangs up
    });
    open(TransportConfig{});
    ASSERT_EQ(WriteData(printer.handle, request.constData(), request.size()), TransportOk);
    int result = 0;
    EXPECT_EQ(printer.read(64, &result), reply);
    EXPECT_EQ(result, TransportOk);
    EXPECT_EQ(PortClose(printer.handle), TransportOk);
    listener.join();
    EXPECT_EQ(received, request);
}

TEST_F(TcpLink, AFullBufferEndsTheReadWithoutWaitingForQuiet)
{
    // With a quiet gap this long, a read that waited for quiet after filling its
    // buffer would still be waiting when the peer hangs up.
    TransportConfig config;
    config.readTimeoutMs = GuardMs;
    config.quietGapMs = 10 * GuardMs;
    listener.serve([this](int fd) {
        WriteAll(fd, QByteArrayLiteral("0123456789AB"));
        peerHadToHangUp = !go.wait();
    });
    open(config);
    int first = 0;
    int second = 0;
    const QByteArray head = printer.read(8, &first);
    const QByteArray tail = printer.read(4, &second); // the rest waits in the link, not lost
    go.raise();
    EXPECT_FALSE(peerHadToHangUp);
    EXPECT_EQ(head, QByteArrayLiteral("01234567"));
    EXPECT_EQ(tail, QByteArrayLiteral("89AB"));
    EXPECT_EQ(first, TransportOk);
    EXPECT_EQ(second, TransportOk);
}

TEST_F(TcpLink, AChunkGathersPiecesThatComeWithinTheQuietGap)
{
    TransportConfig config;
    config.quietGapMs = 1500; // far longer than the peer's pause between pieces
    listener.serve([this](int fd) {
        WriteAll(fd, QByteArrayLiteral("abc"));
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        WriteAll(fd, QByteArrayLiteral("def"));
        go.wait();
    });
    open(config);
    int result = 0;
    const QByteArray chunk = printer.read(64, &result);
    go.raise();
    EXPECT_EQ(chunk, QByteArrayLiteral("abcdef"));
    EXPECT_EQ(result, TransportOk);
}

TEST_F(TcpLink, NothingArrivingIsReadTimedOutAndTheLinkStaysUsable)
{
    TransportConfig config;
    config.readTimeoutMs = 50;
    listener.serve([this](int fd) {
        if (go.wait())
            WriteAll(fd, QByteArrayLiteral("late"));
        ReadUpTo(fd, 1);
    });
    open(config);
    char buffer[16];
    int count = -1;
    EXPECT_EQ(ReadData(printer.handle, buffer, sizeof buffer, &count), ReadTimedOut);
    EXPECT_EQ(count, 0);
    go.raise();
    int result = 0;
    QByteArray late;
    for (int attempt = 0; attempt < GuardMs / config.readTimeoutMs && late.isEmpty(); ++attempt)
        late = printer.read(16, &result);
    EXPECT_EQ(late, QByteArrayLiteral("late"));
}

TEST_F(TcpLink, APeerThatHangsUpEndsReadsWithReadFailedAfterItsLastBytes)
{
    listener.serve([](int fd) { WriteAll(fd, QByteArrayLiteral("bye")); });
    open(TransportConfig{});
    int result = 0;
    EXPECT_EQ(printer.read(16, &result), QByteArrayLiteral("bye"));
    EXPECT_EQ(result, TransportOk);
    char buffer[16];
    int count = -1;
    EXPECT_EQ(ReadData(printer.handle, buffer, sizeof buffer, &count), ReadFailed);
    EXPECT_EQ(count, 0);
}

TEST_F(TcpLink, WritingToAPeerThatHungUpIsWriteFailedNotASignal)
{
    listener.serve([this](int fd) {
        const linger abort{1, 0}; // the close resets the connection: the next write fails at once
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        go.wait(); // a reset before the connect completed would fail the open instead
    });
    open(TransportConfig{});
    go.raise();
    listener.join();
    const QByteArray block(64 * 1024, 'x');
    int result = TransportOk;
    for (int attempt = 0; attempt < 100 && result == TransportOk; ++attempt)
        result = WriteData(printer.handle, block.constData(), block.size());
    EXPECT_EQ(result, WriteFailed);
}

TEST_F(TcpLink, APeerThatTakesNothingStallsTheWriteIntoWriteFailed)
{
    TransportConfig config;
    config.writeTimeoutMs = 100;
    listener.serve([this](int) { go.wait(); });
    open(config);
    // More than the socket buffers of both ends can hold.
    const QByteArray flood(64 * 1024 * 1024, 'x');
    EXPECT_EQ(WriteData(printer.handle, flood.constData(), flood.size()), WriteFailed);
    go.raise();
}

TEST(TcpOpen, ARefusedConnectionIsPortOpenFailed)
{
    quint16 port = 0;
    {
        PeerListener closedSoon; // its port is free again once it is gone
        port = closedSoon.setting().section(QLatin1Char(','), 2).toUShort();
    }
    ScopedPrinter printer;
    EXPECT_EQ(PortOpen(printer.handle, QStringLiteral("NET,127.0.0.1,%1").arg(port)), PortOpenFailed);
    EXPECT_EQ(WriteData(printer.handle, "x", 1), PortNotOpen);
}

} // namespace
