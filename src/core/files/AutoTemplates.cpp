/*
 * Lists, switches, prints and deletes the printer's automatic templates. RefreshAutoTemplates,
 * SetAutoformSwitch and DeleteAutoTemplate serve the Files page. ListAutoTemplatesForFrame,
 * SwitchAutoformTo and DeleteAutoTemplateForFrame drain input first and wait for "OK" through
 * AwaitOk. Both delete paths reread the list and count a delete as done when it was confirmed or
 * the name is gone.
 */
#include "files/AutoTemplates.h"
#include "files/DownloadNames.h"
#include "files/StorageSpace.h"

#include "protocol/CommandLayer.h"
#include "protocol/KeyNumbers.h"
#include "protocol/Vocabulary.h"

#include <QFileInfo>

namespace
{

constexpr int DeletePauseMs = 800;
constexpr int SecondReplyPauseMs = 1000;
constexpr int OkRoundPauseMs = 50;
constexpr int OkReadTries = 2;
constexpr int OkReadIntervalMs = 100;
constexpr int SwitchWaitMs = 2000;
constexpr int DeleteWaitMs = 2000;

bool has(const StoragePrinter &printer, const char *key)
{
    return printer.has(QString::fromLatin1(key));
}

bool severalNames(const StoragePrinter &printer)
{
    return has(printer, "FTNNo_Tmp_AutoTmp_Find_ValueMultiStyle__01_Multi");
}

/// One read after a delete, as the printer's word: true when it begins "OK".
bool readOk(CommandLayer &cmd)
{
    QByteArray reply(256, '\0');
    int got = 0;
    // At most 128 bytes are read; ReadEOF must return 0 and the reply must start with "OK".
    const int result = cmd.ReadEOF(reply.data(), 128, got);
    reply.truncate(qMax(got, 0));
    return result == 0 && reply.startsWith("OK");
}

/// Fills the rows from a reply the way the Files page shows them.
AutoTemplateList pageList(const QString &reply, const StoragePrinter &printer, int generation)
{
    AutoTemplateList list;
    list.reply = reply;
    // The whole reply becomes the single name, and only its shown text passes through
    // TemplateDisplayName; any other printer splits the reply into names shown as they are.
    if (!severalNames(printer) && generation == 2) {
        // One stored template; the printer-language infix is not shown.
        list.names = {reply};
        list.shown = {TemplateDisplayName(reply)};
        return list;
    }
    list.names = SplitList(reply);
    list.shown = list.names;
    return list;
}

} // namespace

bool AutoTemplatesOffered(const StoragePrinter &printer)
{
    // Offered only when the printer lacks the "SupportStyle__02_IsN" key and is neither a
    // key-parameter nor a reduced printer.
    return !has(printer, "FTNNo_Tmp_AutoTmp_SupportStyle__02_IsN") && !printer.keyParams && !printer.reduced;
}

QString CheckAutoTemplateName(const QString &fileName, const StoragePrinter &printer)
{
    // Only the file-name part counts, not the folder; a name of exactly AutoTemplateNameMax
    // characters passes with an empty message.
    if (QFileInfo(fileName).fileName().size() <= AutoTemplateNameMax)
        return QString();
    return printer.text(QStringLiteral("Lang_Word_FileNameLenMax"))
        .replace(QLatin1String("%s"), QString::number(AutoTemplateNameMax));
}

std::optional<bool> ReadAutoformSwitch(CommandLayer &cmd, const StoragePrinter &printer)
{
    if (!printer.usesKeyParams(cmd.ProtocolGeneration)) {
        const QString reply = CommandLayer::WithoutLineEnd(cmd.GetValueOnce(Key::autoform_switch)).trimmed();
        if (reply.isEmpty())
            return std::nullopt;
        // Only the exact reply "on" means on; any other non-empty reply counts as off.
        return reply == QLatin1String("on");
    }
    bool ok = false;
    quint8 value = 0;
    cmd.GetKeyByte(KindByte, ok, false, KeyNo::AutoformSwitch, value);
    if (!ok)
        return std::nullopt;
    return value == 1;
}

std::optional<AutoTemplateList> RefreshAutoTemplates(CommandLayer &cmd, const StoragePrinter &printer)
{
    // An empty reply, once its line end is removed, means no list, and the switch is then not
    // read.
    const QString reply = CommandLayer::WithoutLineEnd(cmd.GetValueOnce(Key::autoform, 128));
    if (reply.isEmpty())
        return std::nullopt;
    AutoTemplateList list = pageList(reply, printer, cmd.ProtocolGeneration);
    list.switchOn = ReadAutoformSwitch(cmd, printer);
    return list;
}

bool SetAutoformSwitch(CommandLayer &cmd, const StoragePrinter &printer, bool on)
{
    const int generation = cmd.ProtocolGeneration;
    bool ok = false;
    // Parameters are unlocked first on generation 1 or with the unlock key, and only when
    // ParamZone is 0.
    if ((generation == 1 || has(printer, "FTNNo_DO_unlock_para__01_IsY")) && cmd.ParamZone == 0)
        cmd.KeyDoAction(KindWord, ok, false, KeyAct::unlock_para);
    bool written = false;
    if (!printer.usesKeyParams(generation)) {
        written = cmd.SetValue(Key::autoform_switch, on ? QStringLiteral("on") : QStringLiteral("off")) == 0;
    } else {
        cmd.SetKeyByte(KindByte, ok, KeyNo::AutoformSwitch, on ? 1 : 0);
        written = ok;
    }
    // The parameter zone is saved after the write on generation 1 or with the save key; the save's
    // result does not change the return value.
    if (generation == 1 || has(printer, "FTNNo_DO_DO_save_param_zone__01_IsY"))
        cmd.KeyDoAction(KindWord, ok, false, KeyAct::save_param_zone);
    // A printer that confirms the switch must not leave its word for the next reply.
    cmd.DrainInput();
    return written;
}

bool PrintAutoTemplate(CommandLayer &cmd, const QString &name)
{
    return cmd.DoActionWithArgs(Act::print, Key::autoform, CommandLayer::ToFrameBytes(name)) == 0;
}

AutoTemplateDeletion DeleteAutoTemplate(CommandLayer &cmd, const StoragePrinter &printer, const QString &name)
{
    AutoTemplateDeletion deletion;
    bool confirmed = false;
    if (cmd.DoActionWithArgs(Act::delete_file, Key::autoform, CommandLayer::ToFrameBytes(name)) == 0) {
        cmd.Sleep(DeletePauseMs);
        confirmed = readOk(cmd);
        if (has(printer, "FTNNo_Tmp_AutoTmp_DelCur_PrtResStyle__01_IsN")) {
            cmd.Sleep(SecondReplyPauseMs);
            // Printers with this key get a second read, and either reply saying OK confirms the
            // delete.
            confirmed = readOk(cmd) || confirmed;
        }
    }
    cmd.DrainInput();
    deletion.left = RefreshAutoTemplates(cmd, printer);
    const bool listed = deletion.left && deletion.left->names.contains(name);
    // Example: no OK came but the refreshed list lacks the name, so the delete counts as done; a
    // failed refresh also counts as done, since nothing is listed.
    deletion.deleted = confirmed || !listed;
    return deletion;
}

bool AwaitOk(CommandLayer &cmd, int totalMs)
{
    // Each round costs 2 × 100 ms of reads plus a 50 ms pause, 250 ms in all; 2000 ms gives 8
    // rounds, and any total below 250 still gets one round.
    const int roundMs = OkReadTries * OkReadIntervalMs + OkRoundPauseMs;
    const int rounds = qMax(1, totalMs / roundMs);
    for (int round = 0; round < rounds; ++round) {
        QByteArray answer(2, '\0');
        int got = 0;
        cmd.TimedRead(answer.data(), 2, got, OkReadTries, OkReadIntervalMs);
        // Success needs exactly two bytes, and they must read "OK".
        if (got == 2 && answer == "OK")
            return true;
        if (got > 0)
            return false; // the printer answered, and not with OK
        cmd.Sleep(OkRoundPauseMs);
    }
    return false;
}

std::optional<AutoTemplateList> ListAutoTemplatesForFrame(CommandLayer &cmd, const StoragePrinter &printer)
{
    cmd.DrainInput();
    const QString reply = CommandLayer::WithoutLineEnd(cmd.GetValueWithRetry(Key::autoform, 1024));
    if (reply.isEmpty())
        return std::nullopt;
    AutoTemplateList list;
    // Printers with the GetType1 key get a plain split, with each name trimmed and empty entries
    // dropped.
    if (has(printer, "FTNNo_AutoTemp_GetType1")) {
        list.reply = reply;
        for (const QString &entry : SplitList(reply)) {
            const QString name = entry.trimmed();
            if (!name.isEmpty())
                list.names.append(name);
        }
        list.shown = list.names;
    } else {
        list = pageList(reply, printer, cmd.ProtocolGeneration);
    }
    // Printers with the Switch1 key leave switchOn unset.
    if (!has(printer, "FTNNo_AutoTemp_Switch1"))
        list.switchOn = ReadAutoformSwitch(cmd, printer);
    return list;
}

bool SwitchAutoformTo(CommandLayer &cmd, const QString &value, bool awaitOk)
{
    cmd.DrainInput();
    // A nonzero SetValue result is a failed write; without the wait, leftover input is drained so
    // it never reaches the next reply.
    if (cmd.SetValue(Key::autoform_switch, value) != 0)
        return false;
    if (!awaitOk) {
        cmd.DrainInput();
        return true;
    }
    return AwaitOk(cmd, SwitchWaitMs);
}

AutoTemplateDeletion DeleteAutoTemplateForFrame(CommandLayer &cmd, const StoragePrinter &printer,
                                                const QString &name)
{
    AutoTemplateDeletion deletion;
    cmd.DrainInput();
    bool confirmed = false;
    // Only printers with the DelRetType1 key wait for an OK; for any other, only the reread list
    // decides.
    if (cmd.DoActionWithArgs(Act::delete_file, Key::autoform, CommandLayer::ToFrameBytes(name)) == 0)
        confirmed = has(printer, "FTNNo_AutoTemp_DelRetType1") && AwaitOk(cmd, DeleteWaitMs);
    cmd.DrainInput();
    deletion.left = ListAutoTemplatesForFrame(cmd, printer);
    const bool listed = deletion.left && deletion.left->names.contains(name);
    deletion.deleted = confirmed || !listed;
    return deletion;
}
