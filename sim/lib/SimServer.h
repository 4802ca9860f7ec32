// A virtual printer on its own thread, reachable over TCP and a pseudo-terminal.
//
// Tests and the benchmark start one in-process with port 0 and talk to it like a
// real printer; every accessor may be called from any thread.
#pragma once

#include "SimConfig.h"
#include "SimShared.h"

#include <QMutexLocker>

#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace vexel::sim {

class SimWorker;

class SimServer
{
public:
    explicit SimServer(const SimConfig &config = {});
    ~SimServer();
    SimServer(const SimServer &) = delete;
    SimServer &operator=(const SimServer &) = delete;

    // Opens every endpoint of the configuration; false (and why) when one fails.
    bool start(QString *error = nullptr);
    void stop();
    bool isRunning() const { return m_thread != nullptr; }

    quint16 tcpPort() const;
    QString ptyPath() const; // changes when the disconnect fault reopens the line

    // Lines such as "listening pty /dev/pts/7", on the server thread; set before start().
    void setEndpointListener(std::function<void(const QString &)> listener);

    void setFault(const SimFault &fault);
    SimFault fault() const;
    // TCP clients connected now: 0 once the utility has closed its port.
    int openLinks() const;

    QList<QByteArray> recordedFrames() const;
    QList<QByteArray> refusedFrames() const;
    QList<QByteArrayList> actions() const;
    void clearRecords();

    std::optional<QByteArray> value(const QByteArray &name) const;
    void setValue(const QByteArray &name, const QByteArray &value);
    std::optional<QByteArray> keyValue(quint16 number) const;
    bool setKeyValue(quint16 number, const QByteArray &value);

    // Anything else, under the lock: withPrinter([](VirtualPrinter &p) { ... }).
    template <typename F>
    auto withPrinter(F &&f)
    {
        QMutexLocker lock(&m_shared->mutex);
        return f(m_shared->printer);
    }

private:
    SimConfig m_config;
    std::unique_ptr<SimShared> m_shared;
    std::unique_ptr<QThread> m_thread;
    SimWorker *m_worker = nullptr; // lives on m_thread
};

} // namespace vexel::sim
