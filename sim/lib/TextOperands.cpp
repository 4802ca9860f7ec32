#include "TextOperands.h"

namespace vexel::sim {

namespace {

bool isSeparator(char c) { return c == ' ' || c == ','; }

// Reads one operand starting at pos; a quoted operand may hold blanks and commas
// ("get_counter cut"). A missing closing quote takes the rest of the line, as the
// printer's firmware would rather than dropping the whole frame.
qsizetype readOperand(const QByteArray &body, qsizetype pos, SimFrame &frame)
{
    if (body.at(pos) == '"') {
        const qsizetype close = body.indexOf('"', pos + 1);
        const qsizetype end = close < 0 ? body.size() : close;
        frame.operands.append(body.mid(pos + 1, end - pos - 1));
        frame.quoted.append(true);
        return close < 0 ? body.size() : close + 1;
    }
    qsizetype end = pos;
    while (end < body.size() && !isSeparator(body.at(end)) && body.at(end) != '"')
        ++end;
    frame.operands.append(body.mid(pos, end - pos));
    frame.quoted.append(false);
    return end;
}

} // namespace

void parseTextBody(const QByteArray &body, SimFrame &frame)
{
    const qsizetype space = body.indexOf(' ');
    frame.verb = space < 0 ? body : body.left(space);
    qsizetype pos = space < 0 ? body.size() : space + 1;
    while (pos < body.size()) {
        const char c = body.at(pos);
        if (isSeparator(c)) {
            frame.commaList = frame.commaList || c == ',';
            ++pos;
            continue;
        }
        pos = readOperand(body, pos, frame);
    }
}

} // namespace vexel::sim
