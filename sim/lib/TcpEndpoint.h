// The printer's network port: accepts any number of clients one after another
// (or side by side), each with its own partial-frame buffer.
#pragma once

#include "SimChannel.h"
#include "SimExchange.h"

#include <QObject>
#include <QTcpServer>

class QTcpSocket;

namespace vexel::sim {

class TcpEndpoint : public QObject
{
    Q_OBJECT

public:
    TcpEndpoint(SimExchange &exchange, QObject *parent = nullptr);

    bool listen(const QString &host, quint16 port, QString *error);
    quint16 port() const { return m_server.serverPort(); }
    QString address() const { return m_server.serverAddress().toString(); }

private:
    void acceptPending();

    SimExchange &m_exchange;
    QTcpServer m_server;
};

class TcpClient : public QObject, public SimChannel
{
    Q_OBJECT

public:
    TcpClient(QTcpSocket *socket, SimExchange &exchange, QObject *parent = nullptr);
    ~TcpClient() override;

    void send(const QByteArray &bytes) override;
    void drop() override;
    QObject *context() override { return this; }
    QString name() const override { return m_name; }

private:
    void readAvailable();

    QTcpSocket *m_socket;
    SimExchange &m_exchange;
    QString m_name;
    bool m_dropped = false;
};

} // namespace vexel::sim
