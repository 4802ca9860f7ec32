/*
 * Owns the recorder, the exchange and the endpoints on the server thread. m_recorder is declared
 * before m_exchange, so it exists before the exchange takes a reference to it. open() opens the
 * recorder, then TCP, then the pseudo-terminal, stopping at the first failure; each opened
 * endpoint writes its address into SimShared under the lock and then announces it through the
 * exchange.
 */
#include "SimWorker.h"

#include <QMutexLocker>

namespace vexel::sim {

SimWorker::SimWorker(SimShared &shared, const SimConfig &config)
    : m_shared(shared), m_config(config), m_exchange(shared, m_recorder, config.trace, config.pacing)
{
}

SimWorker::~SimWorker()
{
    close();
}

bool SimWorker::open(QString *error)
{
    // Endpoints opened before a later failure stay open until close() runs from the destructor.
    if (!m_config.recordFile.isEmpty() && !m_recorder.open(m_config.recordFile, error))
        return false;
    if (m_config.tcp && !openTcp(error))
        return false;
    if (m_config.pty && !openPty(error))
        return false;
    return true;
}

void SimWorker::close()
{
    // The endpoints are released before the recorder is closed.
    m_tcp.reset();
    m_pty.reset();
    m_recorder.close();
}

bool SimWorker::openTcp(QString *error)
{
    m_tcp = std::make_unique<TcpEndpoint>(m_exchange);
    if (!m_tcp->listen(m_config.tcpHost, m_config.tcpPort, error))
        return false;
    {
        QMutexLocker lock(&m_shared.mutex);
        // Read from the server after listen(), so a requested port 0 is published as the port
        // actually chosen.
        m_shared.tcpPort = m_tcp->port();
    }
    m_exchange.announce(QStringLiteral("listening tcp %1:%2").arg(m_tcp->address()).arg(m_tcp->port()));
    return true;
}

bool SimWorker::openPty(QString *error)
{
    m_pty = std::make_unique<PtyEndpoint>(m_exchange);
    m_pty->setLineSpeed(m_config.ptyBaud);
    if (!m_pty->open(error))
        return false;
    // The handler republishes every later path, so ptyPath() follows the line when it reopens.
    m_pty->setReopenedHandler([this](const QString &path) { publishPty(path); });
    publishPty(m_pty->path());
    return true;
}

void SimWorker::publishPty(const QString &path)
{
    {
        QMutexLocker lock(&m_shared.mutex);
        m_shared.ptyPath = path;
    }
    m_exchange.announce(QStringLiteral("listening pty %1").arg(path));
}

} // namespace vexel::sim
