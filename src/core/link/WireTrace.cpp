/*
 * Renders frames for the wire trace. TraceWrite and TraceRead pass each buffer through the port's
 * WireSecretWatch, which stars secrets. At debug level they then dump the result with WireHexDump,
 * which splits it into 16-byte lines built by DumpLine.
 */
#include "link/WireTrace.h"

#include "link/WireSecrets.h"

// Debug dumps can be large (firmware downloads); keep them off unless asked for.
Q_LOGGING_CATEGORY(lcWire, "vexel.wire", QtWarningMsg)

namespace {

constexpr int BytesPerLine = 16;

QChar PrintableOrDot(unsigned char byte)
{
    // Only printable ASCII, 0x20 to 0x7E, shows as itself; control bytes and bytes from 0x80 up
    // show as a dot.
    return (byte >= 0x20 && byte < 0x7F) ? QChar(QLatin1Char(static_cast<char>(byte))) : QLatin1Char('.');
}

QString DumpLine(const unsigned char *line, int length, int offset)
{
    // The offset is written as six hex digits, so a 20-byte buffer gives lines starting 000000 and
    // 000010.
    QString text = QStringLiteral("%1 ").arg(offset, 6, 16, QLatin1Char('0'));
    QString printable;
    for (int i = 0; i < BytesPerLine; ++i) {
        if (i < length) {
            text += QStringLiteral(" %1").arg(uint(line[i]), 2, 16, QLatin1Char('0')).toUpper();
            printable += PrintableOrDot(line[i]);
        } else {
            // Padding a short last line keeps the printable column aligned with the full lines
            // above it.
            text += QLatin1String("   ");
        }
    }
    return text + QLatin1String("  |") + printable + QLatin1Char('|');
}

} // namespace

QString WireHexDump(const char *bytes, int count)
{
    QStringList lines;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes);
    for (int offset = 0; offset < count; offset += BytesPerLine)
        lines << DumpLine(data + offset, qMin(BytesPerLine, count - offset), offset);
    return lines.join(QLatin1Char('\n'));
}

namespace
{

void dump(const char *direction, const QByteArray &shown)
{
    qCDebug(lcWire).noquote() << QStringLiteral("%1 %2 bytes\n%3")
                                     .arg(QLatin1String(direction))
                                     .arg(shown.size())
                                     .arg(WireHexDump(shown.constData(), int(shown.size())));
}

} // namespace

QByteArray TraceWrite(WireSecretWatch &watch, const char *bytes, int count)
{
    // A null or empty buffer gives an empty result without calling the watch, so its view of the
    // previous write stays as it was.
    if (bytes == nullptr || count <= 0)
        return {};
    // Not copied: large downloads pass through here packet by packet.
    const QByteArray shown = watch.Written(QByteArray::fromRawData(bytes, count));
    if (lcWire().isDebugEnabled())
        dump("write", shown);
    return shown;
}

QByteArray TraceRead(WireSecretWatch &watch, const char *bytes, int count)
{
    if (bytes == nullptr || count <= 0)
        return {};
    const QByteArray shown = watch.Read(QByteArray::fromRawData(bytes, count));
    if (lcWire().isDebugEnabled())
        dump("read", shown);
    return shown;
}
