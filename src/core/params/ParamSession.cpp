/*
 * Drives the model change and the whole read. ApplyModelToPage opens the port quietly to probe the
 * protocol generation, closes it, and sets the page up with that generation. ReadAllParameters
 * runs it first, then opens the port again. It stops with NoAnswer when the probe gave generation
 * 0, and otherwise hands the open port to the reader, whose Run closes it.
 */
#include "params/ParamSession.h"
#include "model/ModelGroups.h"

#include "protocol/CommandLayer.h"

bool ApplyModelToPage(CommandLayer &cmd, ParamPage &page, PageEnv env)
{
    const bool opened = cmd.EnsurePortOpenQuiet(false);
    cmd.ProtocolGeneration = opened ? ProbeModelProtocol(cmd, env.model) : 0;
    if (opened)
        cmd.ClosePortQuiet();
    env.values.protocolGeneration = cmd.ProtocolGeneration;
    page.SetUpForModel(env);
    return opened;
}

ParamReadOutcome ReadAllParameters(CommandLayer &cmd, ParamPage &page, const PageEnv &env, ReadHooks hooks)
{
    ParamReadOutcome outcome;
    ApplyModelToPage(cmd, page, env);
    // The get button stays disabled while the read runs; both buttons are enabled afterwards,
    // whatever the outcome.
    page.buttons.getEnabled = false;
    if (!cmd.EnsurePortOpen()) {
        outcome.start = ReadStart::PortFailed;
    } else if (cmd.ProtocolGeneration == 0) {
        outcome.start = ReadStart::NoAnswer;
        cmd.ClosePortQuiet();
    } else {
        ParamReader reader(cmd, page, std::move(hooks));
        outcome.result = reader.Run();
    }
    page.buttons.getEnabled = true;
    page.buttons.setEnabled = true;
    return outcome;
}

QList<ReadItem> ShownReadItems(const ParamPage &page, const ReadResult &result)
{
    QList<ReadItem> shown;
    for (const ReadItem &item : result.items) {
        const ParamRow *row = page.row(item.control);
        // A control the page does not know is dropped, and a tab missing from tabVisible counts as
        // hidden.
        if (row && row->visible && page.tabVisible.value(row->tab, false))
            shown.append(item);
    }
    return shown;
}
