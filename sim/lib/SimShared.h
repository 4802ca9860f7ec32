// What the server thread and the threads that ask the server share, behind one lock.
#pragma once

#include "VirtualPrinter.h"

#include <QMutex>
#include <QString>

#include <functional>

namespace vexel::sim {

struct SimShared {
    explicit SimShared(int generation, const QByteArray &model) : printer(generation, model) {}

    mutable QMutex mutex;
    VirtualPrinter printer;
    quint16 tcpPort = 0;
    QString ptyPath;
    int openLinks = 0; // TCP clients connected now

    // Set before the server starts; called on the server thread with lines such
    // as "listening tcp 127.0.0.1:40123".
    std::function<void(const QString &)> endpointListener;
};

} // namespace vexel::sim
