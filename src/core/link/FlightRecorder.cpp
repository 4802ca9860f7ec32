/*
 * Keeps one process-wide Recorder behind a mutex. RecordFrame and RecordPortEvent build a
 * timestamped header and add it, with a hex dump of the frame, to an in-memory block. writeBlock
 * appends that block to the current file once it reaches 64 KiB, or when flush, stop, start or
 * destruction ask. The file is opened on the first write and turned over into the old file when a
 * block would take a non-empty file past fileLimit. A failure to open or write keeps the recorder
 * quiet until the next start.
 */
#include "link/FlightRecorder.h"

#include "base/StoreProblems.h"
#include "base/UserDataFolder.h"
#include "link/WireTrace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>

#include <memory>

namespace
{

/// Gathered records are written once they pass this size (and at every flush).
constexpr qsizetype BlockSize = 64 * 1024;

class Recorder
{
public:
    ~Recorder() { stop(); }

    void start(const FlightRecorderSettings &settings)
    {
        QMutexLocker lock(&m_lock);
        // Gathered records go to the previous folder before the settings change, and a new start
        // clears the quiet state; an empty folder leaves the recorder stopped.
        writeBlock();
        m_file.reset();
        m_settings = settings;
        m_quiet = false;
        m_running = !settings.folder.isEmpty();
    }

    void stop()
    {
        QMutexLocker lock(&m_lock);
        writeBlock();
        m_file.reset();
        m_running = false;
    }

    void flush()
    {
        QMutexLocker lock(&m_lock);
        writeBlock();
    }

    QString folder()
    {
        QMutexLocker lock(&m_lock);
        return m_running ? m_settings.folder : QString();
    }

    void add(const QString &header, const QByteArray &shown)
    {
        QMutexLocker lock(&m_lock);
        // While stopped or quiet, the record is dropped, not kept for later.
        if (!m_running || m_quiet)
            return;
        m_block += header.toUtf8();
        m_block += '\n';
        if (!shown.isEmpty())
            m_block += dump(shown);
        if (m_block.size() >= BlockSize)
            writeBlock();
    }

private:
    QByteArray dump(const QByteArray &shown) const
    {
        // A negative frameLimit counts as 0. With a 3000-byte frame and the limit 1024, 1024 bytes
        // are dumped and "... 1976 bytes more" follows.
        const int shownBytes = int(qMin<qsizetype>(shown.size(), qMax(m_settings.frameLimit, 0)));
        QByteArray text = WireHexDump(shown.constData(), shownBytes).toUtf8() + '\n';
        if (shownBytes < shown.size())
            text += QByteArray("... ") + QByteArray::number(shown.size() - shownBytes) + " bytes more\n";
        return text;
    }

    QString path(const char *name) const { return QDir(m_settings.folder).filePath(QLatin1String(name)); }

    /// Appends the gathered block in one write, turning the files over first when the
    /// block would take the current one past its limit.
    void writeBlock()
    {
        if (m_block.isEmpty() || !m_running || m_quiet) {
            m_block.clear();
            return;
        }
        // An empty file always takes the block, so a block larger than fileLimit still goes into
        // one file instead of turning over again and again.
        if (m_file && m_file->size() > 0 && m_file->size() + m_block.size() > m_settings.fileLimit)
            turnOver();
        // A failed turnOver leaves no file, so this opens again and goes quiet only if that fails
        // too.
        if (!m_file && !openCurrent())
            return goQuiet();
        if (m_file->write(m_block) != m_block.size())
            return goQuiet();
        m_block.clear();
    }

    bool openCurrent()
    {
        QDir().mkpath(m_settings.folder);
        // Unbuffered: each block reaches the file in one append, whole, even when another
        // copy of the program records into the same file.
        m_file = std::make_unique<QFile>(path(FlightRecordFileName));
        if (!m_file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            m_file.reset();
            return false;
        }
        // A file left by an earlier run, or by another copy of the program, may already be near
        // its limit, so the same turn-over test applies on opening.
        if (m_file->size() > 0 && m_file->size() + m_block.size() > m_settings.fileLimit)
            turnOver();
        return m_file != nullptr;
    }

    void turnOver()
    {
        m_file.reset();
        // The old file is removed first so the rename can take its name; at most the two newest
        // files remain.
        QFile::remove(path(FlightRecordOldFileName));
        QFile::rename(path(FlightRecordFileName), path(FlightRecordOldFileName));
        m_file = std::make_unique<QFile>(path(FlightRecordFileName));
        if (!m_file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            m_file.reset();
    }

    void goQuiet()
    {
        m_quiet = true;
        m_block.clear();
        m_file.reset();
        // The problem is reported once per quiet spell, since add and writeBlock do nothing more
        // until start clears m_quiet.
        StoreProblem problem;
        problem.kind = StoreProblem::Kind::RecordStopped;
        problem.path = path(FlightRecordFileName);
        // The handler may print or queue a message; it never calls back into the recorder.
        ReportStoreProblem(problem);
    }

    QMutex m_lock;
    FlightRecorderSettings m_settings;
    std::unique_ptr<QFile> m_file;
    QByteArray m_block;
    bool m_running = false;
    bool m_quiet = false;
};

Recorder &TheRecorder()
{
    static Recorder recorder; // its end at process exit writes what is still gathered
    return recorder;
}

QString Now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

} // namespace

QString DefaultFlightRecorderFolder()
{
    return MakeUserDataFolder() + QStringLiteral("FlightRecorder/");
}

void StartFlightRecorder(const FlightRecorderSettings &settings)
{
    TheRecorder().start(settings);
}

void StopFlightRecorder()
{
    TheRecorder().stop();
}

void FlushFlightRecorder()
{
    TheRecorder().flush();
}

QString FlightRecorderFolder()
{
    return TheRecorder().folder();
}

QStringList FlightRecordFiles(const QString &folder)
{
    QStringList files;
    for (const char *name : {FlightRecordOldFileName, FlightRecordFileName}) {
        const QString path = QDir(folder).filePath(QLatin1String(name));
        if (QFile::exists(path))
            files << path;
    }
    return files;
}

void RecordFrame(const QString &port, FrameDirection direction, const QByteArray &shown)
{
    const QLatin1String word(direction == FrameDirection::Written ? "write" : "read");
    // A written 12-byte frame on COM3 gets the header "<time> COM3 write 12 bytes".
    TheRecorder().add(QStringLiteral("%1 %2 %3 %4 bytes").arg(Now(), port, word).arg(shown.size()), shown);
}

void RecordPortEvent(const QString &port, const QString &event)
{
    TheRecorder().add(QStringLiteral("%1 %2 %3").arg(Now(), port, event), {});
}
