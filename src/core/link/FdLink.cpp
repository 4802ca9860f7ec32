#include "link/FdLink.h"

#include "link/Transport.h"
#include "link/WireTrace.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

/// Some drivers (the parallel-port printer driver has no poll) report "ready" and
/// then refuse with EAGAIN; waiting this long before asking again keeps us from spinning.
constexpr int NotReallyReadyPauseMs = 5;

constexpr short BrokenEvents = POLLHUP | POLLERR | POLLNVAL;

/// The end of one waiting phase: the first-byte wait, a quiet gap, a write stall.
class Deadline
{
public:
    explicit Deadline(int ms) : m_end(Clock::now() + std::chrono::milliseconds(std::max(ms, 0))) {}
    int remainingMs() const
    {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_end - Clock::now()).count();
        return static_cast<int>(std::max<decltype(left)>(left, 0));
    }
    bool expired() const { return Clock::now() >= m_end; }

private:
    Clock::time_point m_end;
};

/// The poll() events of `fd`, 0 when the deadline passed first, -1 on a poll error.
int WaitFor(int fd, short events, const Deadline &deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, deadline.remainingMs());
        if (ready > 0)
            return entry.revents;
        if (ready == 0)
            return 0;
        if (errno != EINTR)
            return -1;
    }
}

void PauseMs(int ms)
{
    ::poll(nullptr, 0, ms);
}

bool WouldBlock(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK;
}

/// A write to a pipe or FIFO whose reader left raises SIGPIPE, which would end the
/// whole program for one unplugged printer. Sockets use MSG_NOSIGNAL instead; for other
/// descriptors the signal is ignored, unless the program installed a handler of its own.
void IgnoreSigpipeOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction current {};
        if (::sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            ::signal(SIGPIPE, SIG_IGN);
    });
}

} // namespace

FdLink::FdLink(const TransportConfig &config) : m_config(config) {}

FdLink::~FdLink()
{
    FdLink::close();
}

void FdLink::adopt(int fd, bool isSocket)
{
    close();
    m_fd = fd;
    m_isSocket = isSocket;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0 && !(flags & O_NONBLOCK))
        ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    if (!isSocket)
        IgnoreSigpipeOnce();
}

void FdLink::close()
{
    if (m_fd < 0)
        return;
    ::close(m_fd); // no retry on EINTR: on Linux the descriptor is gone either way
    m_fd = -1;
}

long FdLink::readSome(char *buffer, int length) const
{
    return m_isSocket ? ::recv(m_fd, buffer, length, 0) : ::read(m_fd, buffer, length);
}

long FdLink::writeSome(const char *bytes, int length) const
{
    return m_isSocket ? ::send(m_fd, bytes, length, MSG_NOSIGNAL) : ::write(m_fd, bytes, length);
}

int FdLink::write(const char *bytes, int count)
{
    if (m_fd < 0)
        return PortNotOpen;
    if (count < 0 || (bytes == nullptr && count > 0))
        return WriteFailed;
    int sent = 0;
    Deadline stall(m_config.writeTimeoutMs);
    bool refusedAfterReady = false;
    while (sent < count) {
        const long n = writeSome(bytes + sent, count - sent);
        if (n > 0) {
            sent += static_cast<int>(n);
            stall = Deadline(m_config.writeTimeoutMs); // progress: the link is alive
            refusedAfterReady = false;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || !WouldBlock(errno)) {
            const int error = n == 0 ? EIO : errno;
            qCWarning(lcWire) << "write failed after" << sent << "of" << count << "bytes -" << std::strerror(error);
            return WriteFailed;
        }
        if (refusedAfterReady)
            PauseMs(std::min(NotReallyReadyPauseMs, stall.remainingMs()));
        // A device that keeps saying "ready" would otherwise be asked for ever.
        const int events = stall.expired() ? 0 : WaitFor(m_fd, POLLOUT, stall);
        if (events <= 0) {
            qCWarning(lcWire) << "write stalled after" << sent << "of" << count << "bytes";
            return WriteFailed;
        }
        refusedAfterReady = true;
    }
    return TransportOk;
}

int FdLink::read(char *buffer, int capacity, int *count)
{
    return readWithin(buffer, capacity, count, m_config.readTimeoutMs);
}

int FdLink::readWithin(char *buffer, int capacity, int *count, int firstByteMs)
{
    *count = 0;
    if (m_fd < 0)
        return PortNotOpen;
    if (capacity <= 0)
        return TransportOk;
    Deadline phase(firstByteMs);
    for (;;) {
        const int events = WaitFor(m_fd, POLLIN, phase);
        if (events == 0)
            break; // first-byte time-out, or the line went quiet
        const long n = events < 0 ? -1 : readSome(buffer + *count, capacity - *count);
        if (n > 0) {
            *count += static_cast<int>(n);
            if (*count == capacity)
                break;
            phase = Deadline(m_config.quietGapMs);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && WouldBlock(errno) && !(events & BrokenEvents)) {
            if (phase.expired())
                break; // a device that keeps saying "ready" would otherwise be asked for ever
            PauseMs(std::min(NotReallyReadyPauseMs, phase.remainingMs()));
            continue;
        }
        // End of stream or a device error: what came before it is still a reply.
        const int error = errno;
        qCWarning(lcWire) << "read ended by" << (n == 0 ? "end of stream" : std::strerror(error)) << "after"
                          << *count << "bytes";
        return *count > 0 ? TransportOk : ReadFailed;
    }
    return *count > 0 ? TransportOk : ReadTimedOut;
}

int OpenDeviceNode(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
}
