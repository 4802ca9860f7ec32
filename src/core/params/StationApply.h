#pragma once
// Station mode: a parameter file applied to a printer and proven. The printer is read,
// only the rows where it differs from the file are written, the printer restarts, it
// is waited for (bounded) and read again; every row that still differs did not stick.
// Runs on the printer thread; the port is closed at the end of every step.

#include "params/FileDifferences.h"
#include "params/InputCheck.h"
#include "params/PageEnv.h"
#include "params/ParamFile.h"

#include <QStringList>

#include <functional>

class CommandLayer;

enum class StationStage {
    Verified,    ///< everything written and read back (maybe with rows that did not stick)
    ReadFailed,  ///< the first read did not bring the page: nothing was written
    CheckFailed, ///< a value failed the window's input check: nothing was written
    WriteFailed, ///< the write did not reach the printer
    NoReturn,    ///< the printer did not come back after its restart within the wait
};

struct StationHooks {
    LangLookup text;
    /// Pause between attempts to reach the restarting printer.
    std::function<void(int ms)> sleep;
    /// How long the printer may take to come back after its restart.
    int restartWaitMs = 30000;
    int retryPauseMs = 1000;
    std::function<bool()> cancelled;
};

struct StationOutcome {
    StationStage stage = StationStage::Verified;
    QString message;
    QStringList written;           ///< the rows sent, in the page's order
    QList<RowDifference> notStuck; ///< rows that differ after the restart
    ParamPage page;                ///< the page as read last
};

/// The whole apply-and-verify on the connected printer of `env`.
StationOutcome ApplyAndVerify(CommandLayer &cmd, const PageEnv &env, const ParamFileValues &file,
                              StationHooks hooks = {});

/// Reads the printer's page with the file's unit; empty message when it was read whole.
QString ReadPageForFile(CommandLayer &cmd, const PageEnv &env, const QString &unit, ParamPage &page,
                        const LangLookup &text, const std::function<bool()> &cancelled = {});
