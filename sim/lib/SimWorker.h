// The printer's endpoints, living on the server thread.
#pragma once

#include "FrameRecorder.h"
#include "PtyEndpoint.h"
#include "SimConfig.h"
#include "SimExchange.h"
#include "TcpEndpoint.h"

#include <QObject>

#include <memory>

namespace vexel::sim {

class SimWorker : public QObject
{
    Q_OBJECT

public:
    SimWorker(SimShared &shared, const SimConfig &config);
    ~SimWorker() override;

    // Both run on the server thread.
    bool open(QString *error);
    void close();

private:
    bool openTcp(QString *error);
    bool openPty(QString *error);
    void publishPty(const QString &path);

    SimShared &m_shared;
    SimConfig m_config;
    FrameRecorder m_recorder;
    SimExchange m_exchange;
    std::unique_ptr<TcpEndpoint> m_tcp;
    std::unique_ptr<PtyEndpoint> m_pty;
};

} // namespace vexel::sim
