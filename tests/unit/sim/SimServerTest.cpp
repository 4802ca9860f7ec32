// The virtual printer behind real endpoints: a TCP socket on a free port and a
// pseudo-terminal, served from the server's own thread.
#include "SimBytes.h"
#include "SimServer.h"

#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

using namespace simbytes;
using vexel::sim::SimConfig;
using vexel::sim::SimFault;
using vexel::sim::SimServer;

namespace {

// Generous upper bound for a reply on a loaded machine; nothing is timed.
constexpr int ReplyWaitMs = 5000;

// Takes bytes already buffered before waiting, because waitForReadyRead only reports data that
// arrives later. Each read asks for no more than is still missing, so surplus bytes stay in the
// socket for the next call. If the wait times out, fewer bytes come back and the comparison fails
// instead of hanging.
QByteArray readExactly(QTcpSocket &socket, qsizetype count)
{
    QByteArray got;
    while (got.size() < count && (socket.bytesAvailable() > 0 || socket.waitForReadyRead(ReplyWaitMs)))
        got += socket.read(count - got.size());
    return got;
}

// Same as the socket version but on a raw descriptor: poll waits up to ReplyWaitMs for input, and
// a read of zero (end of file) or an error ends the loop with what has arrived so far.
QByteArray readExactly(int fd, qsizetype count)
{
    QByteArray got;
    pollfd p{fd, POLLIN, 0};
    while (got.size() < count && poll(&p, 1, ReplyWaitMs) > 0) {
        char buf[256];
        const ssize_t n = ::read(fd, buf, size_t(count - got.size()));
        if (n <= 0)
            break;
        got.append(buf, n);
    }
    return got;
}

bool connectTo(QTcpSocket &socket, const SimServer &server)
{
    // Uses the port the server reports after start, since that port is only known once the server
    // listens.
    socket.connectToHost(QStringLiteral("127.0.0.1"), server.tcpPort());
    return socket.waitForConnected(ReplyWaitMs);
}

} // namespace

// Two clients one after the other; the second sends a frame in two pieces. The
// record file gets every frame as a hex line.
TEST(SimServer, TcpClientsComeAndGoAndFramesAreRecorded)
{
    QTemporaryDir dir;
    SimConfig config;
    // The record file lives in the temporary directory, so it is removed along with that
    // directory.
    config.recordFile = dir.filePath(QStringLiteral("frames.hex"));
    SimServer server(config);
    QString error;
    ASSERT_TRUE(server.start(&error)) << qPrintable(error);
    ASSERT_NE(server.tcpPort(), 0);

    {
        // This client is scoped so it is gone before the second one connects, which makes the two
        // clients strictly one after the other.
        QTcpSocket first;
        ASSERT_TRUE(connectTo(first, server));
        first.write(text(R"(getval "dpi")"));
        EXPECT_EQ(readExactly(first, 3), "203");
        first.disconnectFromHost();
    }
    QTcpSocket second;
    ASSERT_TRUE(connectTo(second, server));
    const QByteArray frame = getKey(253, 2);
    second.write(frame.left(10));
    // Flushing between the two writes pushes the first 10 bytes out on their own, so the server
    // sees a frame cut in two and has to join the pieces.
    second.flush();
    second.write(frame.mid(10));
    EXPECT_EQ(readExactly(second, 2), hex("cb00"));

    // The record holds whole frames, one per request, never the pieces they came in, and the file
    // repeats them as lowercase hex lines each ending in a newline.
    EXPECT_EQ(server.recordedFrames(), (QList<QByteArray>{text(R"(getval "dpi")"), frame}));
    QFile record(config.recordFile);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_EQ(record.readAll(), "1b1c262056312067657476616c2022647069220d0a\n"
                                "1b1c26205631206765746b65790d0a01fd0002\n");
}

TEST(SimServer, DisconnectFaultDropsTheClientButNotTheServer)
{
    SimServer server;
    ASSERT_TRUE(server.start());
    const QByteArray frame = text(R"(getval "dpi")");
    // The limit is exactly one frame's length, so the first frame is answered and the second one
    // triggers the drop.
    server.setFault(SimFault::disconnectAfter(frame.size()));

    QTcpSocket dropped;
    ASSERT_TRUE(connectTo(dropped, server));
    dropped.write(frame + frame);
    EXPECT_EQ(readExactly(dropped, 3), "203"); // the reply already made still arrives
    // The drop may already have happened by now, or it may still be on its way.
    EXPECT_TRUE(dropped.state() == QAbstractSocket::UnconnectedState || dropped.waitForDisconnected(ReplyWaitMs));

    // With the fault cleared, a new client gets its answer, which shows the server kept listening
    // after dropping the first client.
    server.setFault(SimFault::none());
    QTcpSocket next;
    ASSERT_TRUE(connectTo(next, server));
    next.write(frame);
    EXPECT_EQ(readExactly(next, 3), "203");
}

TEST(SimServer, PseudoTerminalRoundTrip)
{
    SimConfig config;
    config.tcp = false;
    config.pty = true;
    config.generation = 1;
    SimServer server(config);
    QString error;
    ASSERT_TRUE(server.start(&error)) << qPrintable(error);
    ASSERT_FALSE(server.ptyPath().isEmpty());

    // O_NOCTTY keeps the pseudo-terminal from becoming the test process's controlling terminal.
    const int fd = ::open(server.ptyPath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    // Written in one go. setKey gets no reply, getKey 203 with length 1 returns the one byte just
    // stored, and printer_version returns nine characters, hence 1 + 9 below.
    const QByteArray frames = setKey(203, hex("0a")) + getKey(203, 1) + text(R"(getval "printer_version")");
    ASSERT_EQ(::write(fd, frames.constData(), size_t(frames.size())), frames.size());
    const QByteArray reply = readExactly(fd, 1 + 9);
    ::close(fd);
    EXPECT_EQ(reply, hex("0a") + "V20.03.01");
    // Reads the key straight from the server's state, apart from the reply that came over the
    // terminal.
    EXPECT_EQ(server.keyValue(203), hex("0a"));
}
