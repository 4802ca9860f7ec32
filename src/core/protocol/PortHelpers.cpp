// Port helpers of the command layer: open, close, drain and pause around commands.
#include "protocol/CommandLayer.h"

#include "protocol/LineDrain.h"

#include <QElapsedTimer>
#include <QThread>

CommandLayer::CommandLayer()
    : Sleep([](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); })
{
}

void CommandLayer::showError(const QString &text)
{
    if (Messages)
        Messages->ShowErrorBox(Texts.MsgTitleError, text);
}

bool CommandLayer::EnsurePortOpen()
{
    return EnsurePortOpenQuiet(true);
}

bool CommandLayer::EnsurePortOpenQuiet(bool show, QString *errorText)
{
    if (PortIsOpen)
        return true;
    // A confirmed port dialog clears PortIsOpen without closing: the old link must not
    // stay in use under the new setting.
    CloseIfOpenedOtherwise(Handle, CurrentPortSetting);
    LastTransportResult = PortOpen(Handle, CurrentPortSetting);
    if (LastTransportResult == TransportOk) {
        PortIsOpen = true;
        return true;
    }
    if (errorText)
        *errorText = Texts.ErrOpenPort;
    if (show)
        showError(Texts.ErrOpenPort);
    return false;
}

void CommandLayer::ClosePortChecked()
{
    if (!PortIsOpen)
        return;
    LastTransportResult = PortClose(Handle);
    if (LastTransportResult == TransportOk)
        PortIsOpen = false;
    else
        showError(QStringLiteral("close error"));
}

void CommandLayer::ClosePortQuiet()
{
    if (!PortIsOpen)
        return;
    // A network printer takes the last frame only once the connection has had time to carry it.
    if (CurrentPortSetting.startsWith(QLatin1String("NET")))
        Sleep(1000);
    LastTransportResult = PortClose(Handle);
    PortIsOpen = false;
}

int CommandLayer::ReopenPort()
{
    LastTransportResult = PortClose(Handle);
    LastTransportResult = PortOpen(Handle, CurrentPortSetting);
    return LastTransportResult;
}

bool CommandLayer::DrainInput()
{
    m_pendingReplyWaitMs = 0;
    // Compatible timing asks byte by byte with the full read time-out; quick timing
    // only looks at what is on the line or arrives within one quiet gap.
    const bool quick = Timing() == ReplyTiming::Quick;
    const bool quiet = DrainLine(IdleLimitMs, [this, quick] {
        char byte = 0;
        int count = 0;
        const int result =
            quick ? (LastTransportResult = ReadDataWithin(Handle, &byte, 1, &count, QuietGapMs(Handle)))
                  : Read(&byte, 1, count);
        return result == TransportOk && count > 0;
    });
    if (!quiet)
        LastTransportResult = LineNeverQuiet;
    return quiet;
}

int CommandLayer::ReadPauseMs(const QString &caller) const
{
    return ReadPauseMsFor(CurrentPortSetting, caller);
}

int CommandLayer::ReadPauseMsFor(const QString &setting, const QString &caller)
{
    if (setting.startsWith(QLatin1String("NET")))
        return 250;
    if (setting.startsWith(QLatin1String("LPT")))
        return 300;
    if (caller == QLatin1String("DL"))
        return 20;
    return 50;
}

void CommandLayer::ReadPause(const QString &caller)
{
    replyPause(ReadPauseMs(caller));
}

void CommandLayer::replyPause(int ms)
{
    if (Timing() == ReplyTiming::Quick)
        m_pendingReplyWaitMs += ms;
    else
        Sleep(ms);
}

bool CommandLayer::OpenForKeyFrame()
{
    LastTransportResult = PortOpen(Handle, CurrentPortSetting);
    if (LastTransportResult == TransportOk || LastTransportResult == PortAlreadyOpen)
        return true;
    showError(Texts.ErrOpenPort + QLatin1Char(':') + QString::number(LastTransportResult));
    return false;
}

void CommandLayer::CloseAndDestroy()
{
    LastTransportResult = PortClose(Handle);
    PrinterDestroy(&Handle);
}

int CommandLayer::TimedRead(char *buffer, int wanted, int &got, int tries, int interval)
{
    QElapsedTimer clock;
    clock.start();
    got = 0;
    int result = TransportOk;
    for (int attempt = 0; attempt < tries; ++attempt) {
        int count = 0;
        result = Read(buffer + got, wanted - got, count);
        if (count > 0)
            got += count;
        if (got >= wanted)
            break;
        if (clock.elapsed() > qint64(tries) * interval)
            break;
        Sleep(interval);
    }
    return result;
}

int CommandLayer::Write(const QByteArray &frame)
{
    m_pendingReplyWaitMs = 0; // a wait belongs to the reply of the frame just written
    LastTransportResult = WriteData(Handle, frame.constData(), int(frame.size()));
    return LastTransportResult;
}

int CommandLayer::Read(char *buffer, int capacity, int &count)
{
    if (m_pendingReplyWaitMs > 0)
        return readChunk(buffer, capacity, count);
    count = 0;
    LastTransportResult = ReadData(Handle, buffer, capacity, &count);
    return LastTransportResult;
}

int CommandLayer::ReadEOF(char *buffer, int capacity, int &count)
{
    if (m_pendingReplyWaitMs > 0)
        return readChunk(buffer, capacity, count);
    count = 0;
    LastTransportResult = ReadDataEOF(Handle, buffer, 0, capacity, 0, 0, &count);
    return LastTransportResult;
}

// Quick timing: the pause not slept is waited for the first byte instead, on top of
// the transport's own time-out, so a slow printer is never given less time.
int CommandLayer::readChunk(char *buffer, int capacity, int &count)
{
    const int firstByteMs = ReadTimeoutMs(Handle) + m_pendingReplyWaitMs;
    m_pendingReplyWaitMs = 0;
    count = 0;
    LastTransportResult = ReadDataWithin(Handle, buffer, capacity, &count, firstByteMs);
    return LastTransportResult;
}

CommandLayer &Cmd()
{
    static CommandLayer layer;
    return layer;
}
