/*
 * TcpEndpoint listens and wraps each accepted socket in a TcpClient parented to itself. A client
 * owns its socket, counts itself as an open link from construction to destruction, attaches to the
 * exchange as a channel and hands every received chunk to SimExchange::serve(). A disconnect
 * deletes the client later, and its destructor lowers the link count.
 */
#include "TcpEndpoint.h"

#include <QTcpSocket>

namespace vexel::sim {

TcpEndpoint::TcpEndpoint(SimExchange &exchange, QObject *parent) : QObject(parent), m_exchange(exchange)
{
    connect(&m_server, &QTcpServer::newConnection, this, &TcpEndpoint::acceptPending);
}

bool TcpEndpoint::listen(const QString &host, quint16 port, QString *error)
{
    // Only literal addresses parse, so a host name such as "localhost" fails here with the
    // server's error text.
    const QHostAddress address(host);
    if (address.isNull() || !m_server.listen(address, port)) {
        if (error)
            *error = QStringLiteral("cannot listen on %1:%2: %3").arg(host).arg(port).arg(m_server.errorString());
        return false;
    }
    return true;
}

void TcpEndpoint::acceptPending()
{
    // One signal may cover several waiting connections, so all are taken.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // Owned by this endpoint until its disconnect handler deletes it.
        auto *client = new TcpClient(socket, m_exchange, this);
        m_exchange.trace(QStringLiteral("%1: connected").arg(client->name()));
    }
}

TcpClient::TcpClient(QTcpSocket *socket, SimExchange &exchange, QObject *parent)
    : QObject(parent), m_socket(socket), m_exchange(exchange),
      m_name(QStringLiteral("tcp %1:%2").arg(socket->peerAddress().toString()).arg(socket->peerPort()))
{
    // The client now owns the socket, so both go away together.
    socket->setParent(this);
    // Replies are a few bytes; the utility waits for them, so they must not linger.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::readyRead, this, &TcpClient::readAvailable);
    connect(socket, &QTcpSocket::disconnected, this, [this] {
        m_exchange.trace(QStringLiteral("%1: disconnected").arg(m_name));
        deleteLater();
    });
    // Balanced by the decrement in the destructor, so openLinks() drops only once the client
    // object is gone.
    m_exchange.countLink(+1);
    m_exchange.attach(*this);
    // Bytes may have arrived before the signals were connected.
    if (socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &TcpClient::readAvailable, Qt::QueuedConnection);
}

TcpClient::~TcpClient()
{
    m_exchange.countLink(-1);
}

void TcpClient::send(const QByteArray &bytes)
{
    if (!m_dropped)
        m_socket->write(bytes);
}

// Written replies still go out; then the connection closes from our side.
void TcpClient::drop()
{
    m_dropped = true;
    // Unlike abort(), this waits for already written bytes to be sent before closing.
    m_socket->disconnectFromHost();
}

void TcpClient::readAvailable()
{
    const QByteArray bytes = m_socket->readAll();
    // After a drop, arriving bytes are still read out but thrown away.
    if (!m_dropped && !bytes.isEmpty())
        m_exchange.serve(*this, bytes);
}

} // namespace vexel::sim
