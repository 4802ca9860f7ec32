/*
 * Checks, reads and sets the intelligent variables, one row at a time. IntelligentVarFault judges
 * a text before any port is opened, so a refused text sends nothing. The read and the write each
 * open their own ToolSession, which closes the port when the function returns. A write counts only
 * when the text read back equals the text sent, letter case included.
 */
#include "tools/IntelligentVars.h"

#include "protocol/TDevPrt.h"

#include <algorithm>

QByteArray IntelligentVarKey(int row)
{
    // Rows count from 1 and VKeyName counts from 0, so row 1 asks for VKeyName(0).
    return TDevPrt::VKeyName(row - 1);
}

bool IntelligentVarChar(QChar c)
{
    const char16_t u = c.unicode();
    // Only the ASCII ranges pass, so an accented letter or a full-width digit is refused even
    // though Qt counts it as a letter or number.
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

QString IntelligentVarFault(const QString &text)
{
    // An empty text passes both tests, because all_of over an empty range is true.
    if (text.size() <= IntelligentVarMaxLength && std::all_of(text.begin(), text.end(), IntelligentVarChar))
        return {};
    return ToolMessage(QStringLiteral("Tools_Err_VarText"), {QString::number(IntelligentVarMaxLength)});
}

JobResult ReadIntelligentVar(CommandLayer &cmd, int row, QString &text, bool &got)
{
    got = false;
    ToolSession session(cmd);
    if (session.fault())
        return session.fault();
    const QString reply = CommandLayer::WithoutLineEnd(cmd.GetValueOnce(IntelligentVarKey(row)));
    // An empty reply is taken as no answer, so `text` keeps whatever the caller had in it.
    got = !reply.isEmpty();
    if (got)
        text = reply;
    return {};
}

JobResult WriteIntelligentVar(CommandLayer &cmd, int row, const QString &text)
{
    if (const QString fault = IntelligentVarFault(text); !fault.isEmpty())
        return PrinterError{fault};
    const QByteArray key = IntelligentVarKey(row);
    ToolSession session(cmd);
    if (session.fault())
        return session.fault();
    // The text goes as typed: a variable keeps its letters' case.
    if (cmd.SetValueExact(key, text) != 0)
        return WriteFailure(cmd);
    const QString read = CommandLayer::WithoutLineEnd(cmd.GetValueOnce(key));
    return read == text ? JobResult{} : JobResult{NotKept(key)};
}
