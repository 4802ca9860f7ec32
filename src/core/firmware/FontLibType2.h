#pragma once
// The command support library's font-library transfer as a printer job. The library
// runs the transfer on the program's port through the functions registered with it
// and reports as it goes; the job starts it, drains its status records every
// millisecond into progress, asks it to stop when the user cancels, and ends when the
// library says its transfer has finished (the port given back). A library that goes
// quiet is stopped and the job fails saying so.

#include "firmware/FontLibTexts.h"

#include "base/PrinterJob.h"

#include <QStringList>

class CommandLayer;
class CommandSupportLibrary;

struct FontLibType2Request {
    QString path;
    /// Longest silence of the library while its transfer runs.
    int quietLimitMs = 30000;
    /// How long a stopped run may take to give the port back.
    int stopWaitMs = 5000;
};

struct FontLibType2Report {
    QStringList lines;
    QString result;
    /// The end box's text the library asked for, if any.
    QString endText;
};

/// `cmd` is the command layer whose port the library's registered functions use.
JobResult RunFontLibType2(CommandLayer &cmd, CommandSupportLibrary &library, const FontLibTexts &texts,
                          const FontLibType2Request &request, JobContext &context,
                          FontLibType2Report &report);
