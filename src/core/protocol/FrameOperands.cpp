// What may go inside a text frame. A text frame is one line: a double quote inside a
// quoted operand would end it early, and a CR, LF or other control byte (the frame
// prefix starts with ESC FS) would end the frame and let the rest of the operand be
// taken as a command of its own. The layer refuses such operands before anything is
// sent; only the console, whose job is raw bytes, writes them.
#include "protocol/CommandLayer.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFrames, "vexel.frames")

namespace
{

bool isControl(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}

QString describeByte(char c)
{
    return QStringLiteral("0x%1").arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0'));
}

} // namespace

QString CommandLayer::OperandFault(const QByteArray &operand)
{
    for (qsizetype i = 0; i < operand.size(); ++i) {
        const char c = operand.at(i);
        if (c == '"')
            return QStringLiteral("a double quote at byte %1").arg(i);
        if (isControl(c))
            return QStringLiteral("the control byte %1 at byte %2").arg(describeByte(c)).arg(i);
    }
    return QString();
}

QString CommandLayer::NameFault(const QByteArray &name)
{
    // Names carry their own double quotes; only line breaks and other control bytes
    // could end the frame early.
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isControl(name.at(i)))
            return QStringLiteral("the control byte %1 at byte %2").arg(describeByte(name.at(i))).arg(i);
    }
    return QString();
}

bool CommandLayer::admitFrame(std::initializer_list<QByteArray> names,
                              std::initializer_list<QByteArray> operands)
{
    QString fault;
    for (const QByteArray &name : names) {
        if (fault.isEmpty())
            fault = NameFault(name);
    }
    for (const QByteArray &operand : operands) {
        if (fault.isEmpty())
            fault = OperandFault(operand);
    }
    LastRefusal = fault;
    if (fault.isEmpty())
        return true;
    LastTransportResult = OperandRefused;
    qCWarning(lcFrames).noquote() << "text frame refused, nothing sent:" << fault;
    return false;
}
