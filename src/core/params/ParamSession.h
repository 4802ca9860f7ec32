#pragma once
// The two printer-facing entry points of the parameter page, without any widget:
// the model change (probe the frame family, then the model page set-up) and the
// whole read behind btnGet. Both do printer I/O and belong on a printer thread.

#include "params/PageEnv.h"
#include "params/ParamPage.h"
#include "params/ParamReader.h"

class CommandLayer;

/// Probes the frame family on a port opened quietly for it (closed again) and runs
/// the model page set-up with it. `env` comes from LivePageEnv on the caller's
/// thread; its generation is replaced by the probe's. False when the port did not
/// open (the set-up still runs, with generation 0).
bool ApplyModelToPage(CommandLayer &cmd, ParamPage &page, PageEnv env);

enum class ReadStart { Read, PortFailed, NoAnswer };

struct ParamReadOutcome {
    ReadStart start = ReadStart::Read;
    ReadResult result;
};

/// btnGet: the model page set-up, the port opened, the frame family checked, then
/// the read worker's sequence. The port is closed at the end in every case.
ParamReadOutcome ReadAllParameters(CommandLayer &cmd, ParamPage &page, const PageEnv &env, ReadHooks hooks = {});

/// Rows shown after a read, in reading order: the row and its tab are visible.
QList<ReadItem> ShownReadItems(const ParamPage &page, const ReadResult &result);
