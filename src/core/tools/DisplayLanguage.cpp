/*
 * Reads and writes the printer's display-language code, a number from 0 to 255. Generation 1
 * printers use a key byte; the others use the display_language text value. Both entry points open
 * a ToolSession first; a write validates the code, writes by the generation's path, then reads the
 * code back and compares the two.
 */
#include "tools/DisplayLanguage.h"

#include "protocol/KeyNumbers.h"
#include "protocol/Vocabulary.h"

namespace {

// Decimal after trimming; "256", "-1" or a blank text yields nothing.
std::optional<quint8> codeByte(const QString &code)
{
    bool ok = false;
    const uint n = code.trimmed().toUInt(&ok);
    return ok && n <= 0xFF ? std::optional<quint8>(quint8(n)) : std::nullopt;
}

JobResult readCode(CommandLayer &cmd, int generation, QString &code)
{
    code.clear();
    if (generation == 1) {
        bool ok = false;
        quint8 byte = 0;
        cmd.GetKeyByte(KindByte, ok, false, KeyNo::DisplayLanguage, byte);
        if (!ok)
            return ReadFailure(cmd);
        code = QString::number(byte);
        return {};
    }
    // An empty reply after trimming counts as a failed read.
    code = CommandLayer::WithoutLineEnd(cmd.GetValueOnce(DevKey::display_language)).trimmed();
    return code.isEmpty() ? JobResult{ReadFailure(cmd)} : JobResult{};
}

/// Key-number printers: unlock the factory zone when writing it, set the key, save the
/// zone and restart. The port is open before the first frame.
JobResult writeByKey(CommandLayer &cmd, quint8 code)
{
    bool ok = false;
    // The unlock is sent only when ParamZone is 0; each failure returns at once, so nothing later
    // is saved or restarted.
    if (cmd.ParamZone == 0 && cmd.KeyDoAction(KindWord, ok, false, KeyAct::unlock_para) != 0)
        return WriteFailure(cmd);
    cmd.SetKeyByte(KindByte, ok, KeyNo::DisplayLanguage, code);
    if (!ok)
        return WriteFailure(cmd);
    if (cmd.KeyDoAction(KindWord, ok, false, KeyAct::save_param_zone) != 0)
        return WriteFailure(cmd);
    if (cmd.DoAction(Act::reset_printer) != 0)
        return WriteFailure(cmd);
    // The restart dropped the link: open again and throw away what the printer said
    // while it came back.
    if (!cmd.EnsurePortOpenQuiet(false))
        return PrinterError{cmd.Texts.ErrOpenPort, cmd.LastTransportResult};
    // The drain's result is not checked; the reopened port is enough for the read-back.
    cmd.DrainInput();
    return {};
}

} // namespace

JobResult ReadDisplayLanguage(CommandLayer &cmd, const ToolPrinter &printer, QString &code)
{
    ToolSession session(cmd, printer);
    if (session.fault())
        return session.fault();
    return readCode(cmd, session.generation(), code);
}

JobResult WriteDisplayLanguage(CommandLayer &cmd, const ToolPrinter &printer, const QString &code)
{
    const std::optional<quint8> byte = codeByte(code);
    // A bad code is rejected before the port is touched.
    if (!byte)
        return PrinterError{ToolMessage(QStringLiteral("Tools_Err_BadLanguageCode"), {code})};
    ToolSession session(cmd, printer);
    if (session.fault())
        return session.fault();
    if (session.generation() == 1) {
        if (JobResult fault = writeByKey(cmd, *byte))
            return fault;
    } else if (cmd.SetValue(DevKey::display_language, QString::number(*byte)) != 0) {
        return WriteFailure(cmd);
    }
    QString read;
    if (JobResult fault = readCode(cmd, session.generation(), read))
        return fault;
    // Values are compared, not texts, so a read-back of "07" matches the code 7; a mismatch
    // reports the value as not kept.
    return codeByte(read) == byte ? JobResult{} : JobResult{NotKept(DevKey::display_language)};
}
