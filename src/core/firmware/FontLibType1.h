#pragma once
// The program's own font-library transfer as a printer job: asks the printer for the
// transfer, then sends the file in 4096-byte packets, each acknowledged before the
// next one goes. Every packet decides: one the printer did not take after its last
// attempt, or whose acknowledgement never came, ends the transfer as a failure. The
// cancel is tested before every packet, and the port is closed on every path.

#include "firmware/FontLibTexts.h"

#include "base/PrinterJob.h"

#include <QStringList>

class CommandLayer;

struct FontLibType1Request {
    QString path;
    /// Pause after each packet write, and the reads of one acknowledgement.
    int writeSettleMs = 50;
    int ackTries = 5;
    /// Attempts per packet before the transfer gives up on it.
    int attempts = 4;
    /// Requests for the transfer before the printer's refusal stands.
    int requests = 2;
};

/// What the transfer leaves for the window's detail lines.
struct FontLibType1Report {
    QStringList lines;
    qint64 packetsTaken = 0;
    qint64 packetCount = 0;
    /// The end text (success or failure), as shown.
    QString result;
};

JobResult RunFontLibType1(CommandLayer &cmd, const FontLibTexts &texts, const FontLibType1Request &request,
                          JobContext &context, FontLibType1Report &report);
