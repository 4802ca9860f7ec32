/*
 * Asks the printer to erase one boot logo and turns its two-byte answer into the job's result.
 */
#include "firmware/LogoErase.h"

#include "protocol/CommandLayer.h"
#include "protocol/JobPort.h"
#include "protocol/Vocabulary.h"

namespace
{

constexpr int AnswerTries = 5;
constexpr int AnswerIntervalMs = 100;

} // namespace

JobResult RunLogoErase(CommandLayer &cmd, const ScreenPrinter &printer, const QString &logoId)
{
    const QString id = logoId.trimmed();
    if (id.isEmpty())
        return PrinterError{printer.text(QStringLiteral("mNID"))};
    const JobPort port(cmd, printer.text);
    if (port.fault())
        return port.fault();
    // The ID is sent trimmed, so spaces around it never reach the printer.
    if (cmd.DoActionWithArg(Act::lcd_logo_eraser, CommandLayer::ToFrameBytes(id)) != 0)
        return PrinterError{printer.text(QStringLiteral("_Err_WriteData")), cmd.LastTransportResult};
    cmd.ReadPause();
    QByteArray answer(2, '\0');
    int got = 0;
    // Up to five reads, 100 ms apart. The answer is cut to what arrived, so a single byte such as
    // "O" is neither "OK" nor silence and counts as a refusal.
    cmd.TimedRead(answer.data(), 2, got, AnswerTries, AnswerIntervalMs);
    answer.truncate(qMax(got, 0));
    if (answer == "OK")
        return std::nullopt;
    // Silence is not a refusal: the printer may be off or the erase still under way.
    if (answer.isEmpty())
        return PrinterError{printer.text(QStringLiteral("Lang_ResponseOfPrtNotRecv")),
                            cmd.LastTransportResult};
    return PrinterError{printer.text(QStringLiteral("Lang_Screen_EraseRefused"))};
}
