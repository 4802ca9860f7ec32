/*
 * Connects to a printer over TCP. open creates a non-blocking socket and connectSocket starts the
 * connect. FinishConnect waits up to connectTimeoutMs with poll and reads the outcome through
 * SO_ERROR. On success Nagle batching is turned off and the descriptor is handed to FdLink; on any
 * failure it is closed. The factory gives null when the NET setting does not parse.
 */
#include "link/TcpBackend.h"

#include "link/Transport.h"
#include "link/WireTrace.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// Waits for a non-blocking connect to finish; 0 or the errno it ended with.
int FinishConnect(int fd, int timeoutMs)
{
    pollfd entry{fd, POLLOUT, 0};
    int ready = 0;
    do {
        // A negative timeout is clamped to 0, so poll returns at once instead of waiting with no
        // limit.
        ready = ::poll(&entry, 1, std::max(timeoutMs, 0));
    } while (ready < 0 && errno == EINTR); // a rare signal may stretch the wait; it never shortens it
    if (ready == 0)
        return ETIMEDOUT;
    if (ready < 0)
        return errno;
    int error = 0;
    socklen_t length = sizeof error;
    // A writable socket does not prove a connection; SO_ERROR holds the outcome, such as
    // ECONNREFUSED.
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return errno;
    return error;
}

} // namespace

TcpBackend::TcpBackend(const NetPortSetting &setting, const TransportConfig &config)
    : FdLink(config), m_setting(setting)
{
}

QString TcpBackend::endpoint() const
{
    return QStringLiteral("%1:%2").arg(m_setting.address).arg(m_setting.port);
}

int TcpBackend::connectSocket(int fd) const
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(m_setting.port);
    // A text that is not dotted IPv4 is reported as EINVAL.
    if (::inet_pton(AF_INET, m_setting.address.toLatin1().constData(), &address.sin_addr) != 1)
        return EINVAL;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
        return 0;
    // Both codes mean the connect goes on in the background, so the outcome is awaited.
    if (errno != EINPROGRESS && errno != EINTR)
        return errno;
    return FinishConnect(fd, config().connectTimeoutMs);
}

int TcpBackend::open()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        // errno is saved before logging.
        const int error = errno;
        qCWarning(lcWire) << "no socket for a printer connection -" << std::strerror(error);
        return PortOpenFailed;
    }
    const int error = connectSocket(fd);
    if (error != 0) {
        qCWarning(lcWire).noquote() << "connect to" << endpoint() << "failed -" << std::strerror(error);
        ::close(fd);
        return PortOpenFailed;
    }
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    adopt(fd, true);
    qCDebug(lcWire).noquote() << "connected to" << endpoint();
    return TransportOk;
}

std::unique_ptr<TransportBackend> MakeTcpBackend(const QString &setting, const TransportConfig &config)
{
    const auto parsed = ParseNetPortSetting(setting);
    if (!parsed)
        return nullptr;
    return std::make_unique<TcpBackend>(*parsed, config);
}
