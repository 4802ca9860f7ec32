/*
 * Collects the command library's status records under one lock. Push appends each record
 * unhandled, and TakeAll hands over the whole queue. RegisterWithCommandLibrary makes the
 * library's hook call Push.
 */
#include "model/StatusRecordQueue.h"

StatusRecordQueue::~StatusRecordQueue()
{
    // Replaces the hook that captures this with an empty one, but only when this queue installed
    // it.
    if (m_registered)
        SetCmdsStatusHook({});
}

void StatusRecordQueue::Push(const CmdsStatusRecord &record)
{
    QMutexLocker lock(&m_lock);
    m_records.append(QueuedStatusRecord{record, false});
}

QList<QueuedStatusRecord> StatusRecordQueue::TakeAll()
{
    QMutexLocker lock(&m_lock);
    // The swap happens under one lock, so no record pushed in between is lost or taken twice.
    return std::exchange(m_records, {});
}

qsizetype StatusRecordQueue::Count() const
{
    QMutexLocker lock(&m_lock);
    return m_records.size();
}

void StatusRecordQueue::Clear()
{
    QMutexLocker lock(&m_lock);
    m_records.clear();
}

void StatusRecordQueue::RegisterWithCommandLibrary()
{
    // The hook captures this, so the queue must stay alive while it is registered.
    SetCmdsStatusHook([this](const CmdsStatusRecord &record) { Push(record); });
    m_registered = true;
}
