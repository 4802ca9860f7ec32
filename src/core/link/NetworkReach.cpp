/*
 * Probes the IPv4 address of a NET setting with one non-blocking TCP connect. Connect reduces the
 * attempt to an errno: for a connect in progress it waits on poll up to the time-out and reads the
 * outcome from SO_ERROR. ResultOf then sorts that errno into the result kinds.
 */
#include "link/NetworkReach.h"

#include "link/PortSetting.h"

#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

/// 0 when connected, else the errno the attempt ended with (ETIMEDOUT for silence).
int Connect(const NetPortSetting &target, int timeoutMs)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(target.port);
    // Only dotted IPv4 text is accepted; anything else ends as EINVAL and so as BadAddress.
    if (::inet_pton(AF_INET, target.address.toLatin1().constData(), &address.sin_addr) != 1)
        return EINVAL;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return errno;
    int error = 0;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        error = errno;
        if (error == EINPROGRESS || error == EINTR) {
            pollfd entry{fd, POLLOUT, 0};
            int ready = 0;
            do {
                // A negative time-out becomes 0, so poll returns at once and a connect still in
                // progress counts as ETIMEDOUT.
                ready = ::poll(&entry, 1, qMax(timeoutMs, 0));
            } while (ready < 0 && errno == EINTR);
            socklen_t length = sizeof error;
            if (ready == 0)
                error = ETIMEDOUT;
            else if (ready < 0 || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
                error = errno;
        }
    }
    ::close(fd);
    return error;
}

NetworkReachResult ResultOf(int error)
{
    switch (error) {
    case 0:
        return NetworkReachResult::Connected;
    case ECONNREFUSED:
    case ECONNRESET:
        return NetworkReachResult::Refused;
    case EHOSTUNREACH:
    case ENETUNREACH:
    case ENETDOWN:
    case EADDRNOTAVAIL:
        return NetworkReachResult::Unreachable;
    case EINVAL:
        return NetworkReachResult::BadAddress;
    default:
        return NetworkReachResult::NoAnswer;
    }
}

} // namespace

NetworkReach CheckNetworkReach(const QString &setting, int timeoutMs)
{
    NetworkReach reach;
    const auto target = ParseNetPortSetting(setting);
    // An unparsable setting returns the default BadAddress, with an empty endpoint and no system
    // error.
    if (!target)
        return reach;
    reach.endpoint = QStringLiteral("%1:%2").arg(target->address).arg(target->port);
    const int error = Connect(*target, timeoutMs);
    reach.result = ResultOf(error);
    if (error != 0)
        reach.systemError = QString::fromLocal8Bit(std::strerror(error));
    return reach;
}
