/*
 * Runs the simulated printer on its own thread while the owning thread queries and steers it.
 * m_shared holds the printer and the endpoint state, is handed to the SimWorker, and every
 * accessor reads or changes it under its mutex. start creates the thread and worker and opens the
 * endpoints on that thread, waiting for the outcome. stop closes the endpoints there, ends the
 * thread and only then deletes the worker.
 */
#include "SimServer.h"

#include "SimWorker.h"

#include <QThread>

namespace vexel::sim {

SimServer::SimServer(const SimConfig &config)
    : m_config(config), m_shared(std::make_unique<SimShared>(config.generation, config.model))
{
    // Fault, line end and status are applied before any thread exists, so no lock is needed yet.
    // An empty status keeps the printer's own value.
    m_shared->printer.setFault(config.fault);
    m_shared->printer.setLineEnd(config.lineEnd);
    if (!config.status.isEmpty())
        m_shared->printer.state().setValue("printer_status", config.status);
}

SimServer::~SimServer()
{
    stop();
}

bool SimServer::start(QString *error)
{
    // A second start while running changes nothing and reports success.
    if (m_thread)
        return true;
    m_thread = std::make_unique<QThread>();
    m_thread->setObjectName(QStringLiteral("vexel-sim"));
    m_worker = new SimWorker(*m_shared, m_config);
    // The worker is created without a parent so that it can be moved to the thread; it is deleted
    // manually in stop.
    m_worker->moveToThread(m_thread.get());
    m_thread->start();
    bool opened = false;
    QString why;
    QMetaObject::invokeMethod(
        m_worker, [this, &opened, &why] { opened = m_worker->open(&why); }, Qt::BlockingQueuedConnection);
    if (!opened) {
        // On failure the thread is torn down at once, so a later start begins afresh.
        stop();
        if (error)
            *error = why;
    }
    return opened;
}

// Endpoints close on their own thread; the worker is deleted once that thread is gone.
void SimServer::stop()
{
    if (!m_thread)
        return;
    // close must run on the worker's thread, and the blocking call waits for it before the thread
    // is told to quit.
    QMetaObject::invokeMethod(m_worker, [this] { m_worker->close(); }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    // The worker is deleted here only after wait returns, so its thread can no longer run any of
    // its code.
    delete m_worker;
    m_worker = nullptr;
    m_thread.reset();
    // Clearing port and path under the lock makes tcpPort and ptyPath report no endpoint after
    // stop.
    QMutexLocker lock(&m_shared->mutex);
    m_shared->tcpPort = 0;
    m_shared->ptyPath.clear();
}

quint16 SimServer::tcpPort() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->tcpPort;
}

QString SimServer::ptyPath() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->ptyPath;
}

void SimServer::setEndpointListener(std::function<void(const QString &)> listener)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->endpointListener = std::move(listener);
}

void SimServer::setFault(const SimFault &fault)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->printer.setFault(fault);
}

SimFault SimServer::fault() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->printer.fault();
}

int SimServer::openLinks() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->openLinks;
}

QList<QByteArray> SimServer::recordedFrames() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->printer.recordedFrames();
}

QList<QByteArray> SimServer::refusedFrames() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->printer.refusedFrames();
}

QList<QByteArrayList> SimServer::actions() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->printer.actions();
}

void SimServer::clearRecords()
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->printer.clearRecords();
}

std::optional<QByteArray> SimServer::value(const QByteArray &name) const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->printer.state().value(name);
}

void SimServer::setValue(const QByteArray &name, const QByteArray &value)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->printer.state().setValue(name, value);
}

std::optional<QByteArray> SimServer::keyValue(quint16 number) const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->printer.state().keyValue(number);
}

bool SimServer::setKeyValue(quint16 number, const QByteArray &value)
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->printer.state().setKeyValue(number, value);
}

} // namespace vexel::sim
