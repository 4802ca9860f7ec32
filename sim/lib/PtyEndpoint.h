// The printer's serial line, as a pseudo-terminal: the utility opens the slave
// path as it would a serial or USB printer device; we sit on the master side.
#pragma once

#include "SimChannel.h"
#include "SimExchange.h"

#include <QObject>
#include <QSocketNotifier>

#include <memory>

namespace vexel::sim {

class PtyEndpoint : public QObject, public SimChannel
{
    Q_OBJECT

public:
    PtyEndpoint(SimExchange &exchange, QObject *parent = nullptr);
    ~PtyEndpoint() override;

    bool open(QString *error);
    void close();
    QString path() const { return m_path; }

    // Called on the server thread with the new path after the line was reopened.
    /// A printer fixed at `baud`: what the utility sends while its line is set to another
    /// speed arrives as noise and is dropped. 0 takes every speed.
    void setLineSpeed(int baud) { m_baud = baud; }

    void setReopenedHandler(std::function<void(const QString &)> handler) { m_reopened = std::move(handler); }

    void send(const QByteArray &bytes) override;
    void drop() override;
    void restart() override;
    QObject *context() override { return this; }
    QString name() const override { return QStringLiteral("pty %1").arg(m_path); }

private:
    bool openMaster(QString &error);
    void readAvailable();
    void writePending();
    void reopen();
    bool speedMatches() const;

    SimExchange &m_exchange;
    int m_master = -1;
    int m_slaveHold = -1;
    int m_baud = 0;
    QString m_path;
    QByteArray m_pending;
    std::unique_ptr<QSocketNotifier> m_readNotifier;
    std::unique_ptr<QSocketNotifier> m_writeNotifier;
    std::function<void(const QString &)> m_reopened;
};

} // namespace vexel::sim
