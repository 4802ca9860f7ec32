#include "SimLink.h"

#include "link/Transport.h"
#include "link/TransportConfig.h"
#include "protocol/CommandLayer.h"

#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

using vexel::sim::SimFault;

namespace
{

// A reopened line is announced within milliseconds; a loaded machine gets ample room.
constexpr int ReopenLimitMs = 10000;

} // namespace

SimLink::~SimLink()
{
    close();
}

bool SimLink::open(const vexel::sim::SimConfig &config, CommandLayer &cmd)
{
    m_cmd = &cmd;
    m_pty = config.pty;
    m_sim = std::make_unique<vexel::sim::SimServer>(config);
    m_sim->setEndpointListener([this](const QString &line) {
        if (line.startsWith(QLatin1String("listening pty ")))
            ++m_ptyOpenings;
    });
    QString why;
    if (!m_sim->start(&why)) {
        ADD_FAILURE() << "the virtual printer did not start: " << why.toStdString();
        return false;
    }
    if (PrinterCreator(&cmd.Handle, QString::fromLatin1(TransportModelId)) != TransportOk) {
        ADD_FAILURE() << "no transport";
        return false;
    }
    if (m_pty) {
        followPty();
        cmd.CurrentPortSetting = QStringLiteral("USB");
    } else {
        cmd.CurrentPortSetting = QStringLiteral("NET,127.0.0.1,%1").arg(m_sim->tcpPort());
    }
    return true;
}

void SimLink::close()
{
    if (!m_sim)
        return;
    if (m_cmd) {
        PrinterDestroy(&m_cmd->Handle);
        // The layer may be the process's own, which outlives this printer.
        m_cmd->PortIsOpen = false;
    }
    m_sim->stop();
    m_sim.reset();
    ResetTransportConfig();
}

void SimLink::endCase()
{
    const bool dropped = m_sim->fault().mode == SimFault::Mode::DisconnectAfter;
    m_sim->setFault(SimFault::none());
    if (!m_pty)
        return;
    if (dropped && !waitForReopenedPty())
        ADD_FAILURE() << "the printer did not reopen its pseudo-terminal after the disconnect";
    followPty();
}

// The count before the path: the printer publishes a new path before announcing it.
void SimLink::followPty()
{
    m_followed = m_ptyOpenings.load();
    TransportConfig transport = CurrentTransportConfig();
    transport.usbDevice = m_sim->ptyPath();
    SetTransportConfig(transport);
}

// The path alone cannot tell: a reopened line often gets the number the closed one had.
bool SimLink::waitForReopenedPty() const
{
    const QDeadlineTimer deadline(ReopenLimitMs);
    while (m_ptyOpenings.load() <= m_followed) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}
