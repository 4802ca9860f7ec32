#pragma once
// The status records the command support library reports while it runs a transfer
// of its own. Its report callback may run on any thread, so the queue is guarded by
// one lock that the progress thread takes too when it drains it.

#include "protocol/CommandLibraryCallbacks.h"

#include <QList>
#include <QMutex>

struct QueuedStatusRecord {
    CmdsStatusRecord record;
    bool handled = false;
};

class StatusRecordQueue
{
public:
    StatusRecordQueue() = default;
    /// Stops taking the library's records when it was the one registered.
    ~StatusRecordQueue();
    StatusRecordQueue(const StatusRecordQueue &) = delete;
    StatusRecordQueue &operator=(const StatusRecordQueue &) = delete;

    void Push(const CmdsStatusRecord &record);
    /// Every queued record, oldest first; the queue is empty afterwards.
    QList<QueuedStatusRecord> TakeAll();
    qsizetype Count() const;
    void Clear();

    /// Makes the command support library's report callback queue its records here.
    void RegisterWithCommandLibrary();

private:
    mutable QMutex m_lock;
    QList<QueuedStatusRecord> m_records;
    bool m_registered = false;
};
