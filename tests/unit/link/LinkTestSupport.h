#pragma once
// Peers for the link tests: a plain TCP listener whose connection is served by a
// script on its own thread, a pseudo-terminal whose master side plays the printer,
// and small guards for the process-wide transport state. Every wait here is bounded
// so that a broken link fails a test instead of hanging it.

#include "link/Transport.h"
#include "link/TransportConfig.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include <cerrno>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

namespace linktest {

/// Generous bound for anything the peer waits for; only a broken link ever reaches it.
constexpr int GuardMs = 20000;

/// Reads up to `wanted` bytes from a blocking or non-blocking descriptor, giving up
/// after `guardMs` without a byte.
inline QByteArray ReadUpTo(int fd, int wanted, int guardMs = GuardMs)
{
    QByteArray bytes;
    while (bytes.size() < wanted) {
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, guardMs) <= 0)
            break;
        char chunk[4096];
        const auto n = ::read(fd, chunk, std::min<qsizetype>(sizeof chunk, wanted - bytes.size()));
        if (n <= 0)
            break;
        bytes.append(chunk, n);
    }
    return bytes;
}

/// Writes everything to a socket (no SIGPIPE when the link under test has gone) or,
/// for any other descriptor, with plain write().
inline bool WriteAll(int fd, const QByteArray &bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        auto n = ::send(fd, bytes.constData() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == ENOTSOCK)
            n = ::write(fd, bytes.constData() + sent, bytes.size() - sent);
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

/// A one-connection TCP listener on 127.0.0.1 with an ephemeral port. serve() runs
/// the script on the accepted connection in a thread; the connection is closed after.
class PeerListener
{
public:
    PeerListener()
    {
        m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_listenFd, reinterpret_cast<sockaddr *>(&address), length);
        ::listen(m_listenFd, 1);
        ::getsockname(m_listenFd, reinterpret_cast<sockaddr *>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~PeerListener()
    {
        join();
        ::close(m_listenFd);
    }
    PeerListener(const PeerListener &) = delete;
    PeerListener &operator=(const PeerListener &) = delete;

    QString setting() const { return QStringLiteral("NET,127.0.0.1,%1").arg(m_port); }

    void serve(std::function<void(int fd)> script)
    {
        m_thread = std::thread([this, script = std::move(script)] {
            pollfd entry{m_listenFd, POLLIN, 0};
            if (::poll(&entry, 1, GuardMs) <= 0)
                return;
            const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                return;
            script(fd);
            ::close(fd);
        });
    }

    /// Waits until the script has run and its connection is closed.
    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    int m_listenFd = -1;
    quint16 m_port = 0;
    std::thread m_thread;
};

/// A pseudo-terminal: the test holds the master and plays the printer; the link
/// under test opens the slave by its path.
class Pty
{
public:
    Pty()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0)
            m_slavePath = QString::fromLocal8Bit(::ptsname(m_master));
    }
    ~Pty() { closeMaster(); }
    Pty(const Pty &) = delete;
    Pty &operator=(const Pty &) = delete;

    bool ok() const { return !m_slavePath.isEmpty(); }
    int master() const { return m_master; }
    QString slavePath() const { return m_slavePath; }
    void closeMaster()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }

private:
    int m_master = -1;
    QString m_slavePath;
};

/// Sets the process-wide transport configuration for one test and forgets it after.
class ScopedTransportConfig
{
public:
    explicit ScopedTransportConfig(const TransportConfig &config) { SetTransportConfig(config); }
    ~ScopedTransportConfig() { ResetTransportConfig(); }
    ScopedTransportConfig(const ScopedTransportConfig &) = delete;
    ScopedTransportConfig &operator=(const ScopedTransportConfig &) = delete;
};

/// A printer object for one test.
class ScopedPrinter
{
public:
    ScopedPrinter() { created = PrinterCreator(&handle, QString::fromLatin1(TransportModelId)); }
    ~ScopedPrinter()
    {
        if (handle != nullptr)
            PrinterDestroy(&handle);
    }
    ScopedPrinter(const ScopedPrinter &) = delete;
    ScopedPrinter &operator=(const ScopedPrinter &) = delete;

    /// One ReadData call into a fresh buffer; `result` gets the transport result.
    QByteArray read(int capacity, int *result)
    {
        QByteArray buffer(capacity, '\0');
        int count = -1;
        *result = ReadData(handle, buffer.data(), capacity, &count);
        return buffer.left(std::max(count, 0));
    }

    TransportHandle handle = nullptr;
    int created = -1;
};

/// Every byte value once, so that any translation by a line discipline shows.
inline QByteArray AllByteValues()
{
    QByteArray bytes(256, '\0');
    for (int i = 0; i < 256; ++i)
        bytes[i] = static_cast<char>(i);
    return bytes;
}

} // namespace linktest
