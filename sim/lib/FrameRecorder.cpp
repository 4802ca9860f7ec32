/*
 * Appends each frame as a lowercase hex line to a file; record does nothing until open has
 * succeeded.
 */
#include "FrameRecorder.h"

namespace vexel::sim {

// The error argument may be null; on failure it receives the path and Qt's reason.
bool FrameRecorder::open(const QString &path, QString *error)
{
    m_file.setFileName(path);
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        return true;
    if (error)
        *error = QStringLiteral("cannot open record file %1: %2").arg(path, m_file.errorString());
    return false;
}

void FrameRecorder::record(const QByteArray &frame)
{
    if (!m_file.isOpen())
        return;
    m_file.write(frame.toHex() + '\n');
    m_file.flush();
}

} // namespace vexel::sim
