// Appends every received frame to a file, one lowercase hex line per frame,
// flushed at once so a test or a technician can follow the file live.
#pragma once

#include <QFile>

namespace vexel::sim {

class FrameRecorder
{
public:
    bool open(const QString &path, QString *error);
    bool isOpen() const { return m_file.isOpen(); }
    void record(const QByteArray &frame);
    void close() { m_file.close(); }

private:
    QFile m_file;
};

} // namespace vexel::sim
