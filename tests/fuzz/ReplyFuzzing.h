#pragma once
// A command layer over a scripted link, for the targets that feed it printer replies:
// the fuzz input becomes the chunks the printer sends, pauses are not slept.
#include "FuzzInput.h"
#include "ScriptedLink.h"
#include "protocol/CommandLayer.h"

class ReplyFuzzing
{
public:
    ReplyFuzzing()
    {
        EnsureFuzzApp();
        PrinterCreator(&cmd.Handle, QString::fromLatin1(TransportModelId));
        cmd.CurrentPortSetting = QStringLiteral("SCRIPT");
        cmd.Sleep = [](int) {};
        cmd.EnsurePortOpen();
    }
    ~ReplyFuzzing()
    {
        if (cmd.Handle) {
            PortClose(cmd.Handle);
            PrinterDestroy(&cmd.Handle);
        }
    }
    /// Queues the rest of the input as reply chunks: some already on the line, some
    /// sent only once the next frame is written.
    void queueReplies(FuzzInput &in)
    {
        while (!in.atEnd()) {
            const bool later = in.byte() & 1;
            const QByteArray chunk = in.chunk();
            later ? link.answer(chunk) : link.reply(chunk);
        }
    }

    ScriptedLink link;
    CommandLayer cmd;
};
