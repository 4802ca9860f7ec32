// How a virtual printer is set up: its endpoints, its identity and its faults.
#pragma once

#include "ReplyPacing.h"
#include "SimFault.h"

#include <QByteArray>
#include <QString>

namespace vexel::sim {

struct SimConfig {
    bool tcp = true;
    QString tcpHost = QStringLiteral("127.0.0.1");
    quint16 tcpPort = 0; // 0: any free port, see SimServer::tcpPort()
    bool pty = false;
    int ptyBaud = 0; // a serial printer at this baud: bytes sent at any other speed are lost; 0: any

    int generation = 2; // 1: key-number printer, 2: text printer
    QByteArray model = "VX-420T";

    QByteArray status;  // status bytes to report from the start; empty: the generation's default
    QString recordFile; // append every received frame as a hex line; empty: off
    SimFault fault;
    ReplyPacing pacing; // a reply split in two, or a line that never goes quiet
    bool lineEnd = false; // end every text reply with CR LF, as some firmware does
    bool trace = false; // log every frame and reply on stderr
    // The firmware list service: "HOST:PORT" to serve it (empty: off), and the folder of
    // firmware images it lists.
    QString updateService;
    QString updateFolder = QStringLiteral("firmware");
};

} // namespace vexel::sim
