#include "PtyEndpoint.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <utility>
#include <termios.h>
#include <unistd.h>

namespace vexel::sim {

namespace {

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

PtyEndpoint::PtyEndpoint(SimExchange &exchange, QObject *parent) : QObject(parent), m_exchange(exchange) {}

PtyEndpoint::~PtyEndpoint()
{
    close();
}

bool PtyEndpoint::open(QString *error)
{
    QString why;
    if (!openMaster(why)) {
        close();
        if (error)
            *error = why;
        return false;
    }
    m_readNotifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    connect(m_readNotifier.get(), &QSocketNotifier::activated, this, &PtyEndpoint::readAvailable);
    m_writeNotifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Write);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier.get(), &QSocketNotifier::activated, this, &PtyEndpoint::writePending);
    m_exchange.attach(*this);
    return true;
}

bool PtyEndpoint::openMaster(QString &error)
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        error = systemError("cannot open a pseudo-terminal");
        return false;
    }
    char name[128] = {};
    if (ptsname_r(m_master, name, sizeof name) != 0) {
        error = systemError("cannot name the pseudo-terminal");
        return false;
    }
    m_path = QString::fromLocal8Bit(name);
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    fcntl(m_master, F_SETFD, FD_CLOEXEC);
    // Raw line: no echo, no CR/LF translation, every byte passed as it is, as on a
    // printer's UART. A client that sets its own line settings overrides these.
    termios tio{};
    tcgetattr(m_master, &tio);
    cfmakeraw(&tio);
    tcsetattr(m_master, TCSANOW, &tio);
    // Holding the slave open keeps the line up between clients; otherwise the
    // master reports a hang-up after every client that closes it.
    m_slaveHold = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slaveHold < 0) {
        error = systemError("cannot open the pseudo-terminal slave");
        return false;
    }
    return true;
}

void PtyEndpoint::close()
{
    m_readNotifier.reset();
    m_writeNotifier.reset();
    if (m_slaveHold >= 0)
        ::close(m_slaveHold);
    if (m_master >= 0)
        ::close(m_master);
    m_slaveHold = m_master = -1;
    m_pending.clear();
}

void PtyEndpoint::readAvailable()
{
    QByteArray bytes;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, chunk, sizeof chunk);
        if (n > 0) {
            bytes.append(chunk, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            m_exchange.trace(systemError("pty read failed"));
            m_readNotifier->setEnabled(false); // keep a broken line from spinning the loop
        }
        break;
    }
    if (bytes.isEmpty())
        return;
    if (!speedMatches()) {
        m_exchange.trace(QStringLiteral("%1 bytes at the wrong baud rate dropped").arg(bytes.size()));
        return;
    }
    m_exchange.serve(*this, bytes);
}

// A pseudo-terminal carries no real signal, but both ends share one set of line
// settings: the master sees the speed the utility set on its side.
bool PtyEndpoint::speedMatches() const
{
    if (m_baud <= 0)
        return true;
    termios tio{};
    if (tcgetattr(m_master, &tio) != 0)
        return false;
    const speed_t speed = cfgetospeed(&tio);
    const std::pair<int, speed_t> speeds[] = {{1200, B1200},     {2400, B2400},     {4800, B4800},
                                              {9600, B9600},     {19200, B19200},   {38400, B38400},
                                              {57600, B57600},   {115200, B115200}, {230400, B230400}};
    for (const auto &[baud, code] : speeds)
        if (baud == m_baud)
            return code == speed;
    return false;
}

void PtyEndpoint::send(const QByteArray &bytes)
{
    if (m_master < 0)
        return;
    m_pending.append(bytes);
    writePending();
}

// The line may take only part of a reply at once; the rest waits for room.
void PtyEndpoint::writePending()
{
    while (!m_pending.isEmpty()) {
        const ssize_t n = ::write(m_master, m_pending.constData(), size_t(m_pending.size()));
        if (n > 0) {
            m_pending.remove(0, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            m_exchange.trace(systemError("pty write failed"));
            m_pending.clear();
        }
        break;
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_pending.isEmpty());
}

// A serial printer that "disconnects" loses its line: the old slave path goes
// dead and a new one appears. Done later, never inside the read notifier.
void PtyEndpoint::drop()
{
    QMetaObject::invokeMethod(this, &PtyEndpoint::reopen, Qt::QueuedConnection);
}

// A serial line survives the printer's restart: only what was under way is lost.
void PtyEndpoint::restart()
{
    link = {};
    m_pending.clear();
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(false);
}

void PtyEndpoint::reopen()
{
    close();
    link = {};
    QString error;
    if (!open(&error)) {
        m_exchange.trace(error);
        return;
    }
    if (m_reopened)
        m_reopened(m_path);
}

} // namespace vexel::sim
