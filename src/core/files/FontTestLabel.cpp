/*
 * Builds the ZPL test label for a stored font and writes it in one call. The model's features
 * decide how the font is referenced, the user's text is escaped where it needs to be, and the
 * label is encoded as UTF-8 or in the chosen ANSI code page.
 */
#include "files/FontTestLabel.h"
#include "files/AnsiText.h"

#include "protocol/CommandLayer.h"

#include <algorithm>

FontReference FontReferenceOf(const StoragePrinter &printer, bool inFontTestDeviceGroup)
{
    // The first feature takes precedence over the second feature and over membership in the group.
    if (printer.has(QStringLiteral("FTNNo_DownloadFonts_0_PrtTestTxt1")))
        return FontReference::DevicePrefixName;
    if (printer.has(QStringLiteral("FTNNo_DownloadFonts_0_PrtTestTxt2")) || inFontTestDeviceGroup)
        return FontReference::DeviceName;
    return FontReference::PrefixName;
}

namespace
{

bool isCommandCharacter(QChar c)
{
    return c == QLatin1Char('^') || c == QLatin1Char('~') || c.unicode() < 0x20 || c.unicode() == 0x7F;
}

QString fontLine(const FontTestRequest &request)
{
    // A font in the first storage is addressed as R: and R_, and any other font as E: and E_. For
    // example, SONG.TTF with DevicePrefixName outside the first storage gives
    // "^A@N,50,50,E:E_SONG.TTF".
    const QString device = request.font.firstStorage ? QStringLiteral("R:") : QStringLiteral("E:");
    const QString prefix = request.font.firstStorage ? QStringLiteral("R_") : QStringLiteral("E_");
    QString reference;
    switch (request.reference) {
    case FontReference::DevicePrefixName:
        reference = device + prefix;
        break;
    case FontReference::DeviceName:
        reference = device;
        break;
    case FontReference::PrefixName:
        reference = prefix;
        break;
    }
    return QStringLiteral("^A@N,50,50,") + reference + request.font.name;
}

} // namespace

QString FontTestFieldData(const QString &text)
{
    // Text with no command character goes out exactly as typed, underscores included, because
    // without ^FH an underscore has no special meaning.
    if (std::none_of(text.begin(), text.end(), isCommandCharacter))
        return QStringLiteral("^FD") + text;
    // With ^FH the field's "_" starts a hex byte: the user's own "_" is escaped too.
    QString field = QStringLiteral("^FH^FD");
    for (const QChar c : text) {
        // For example, "a^b" becomes "^FH^FDa_5Eb", with the hex digits in upper case.
        if (isCommandCharacter(c) || c == QLatin1Char('_'))
            field += QStringLiteral("_%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            field += c;
    }
    return field;
}

QByteArray FontTestLabel(const FontTestRequest &request)
{
    const QStringList lines = {
        QStringLiteral("^XA"),
        request.utf8 ? QStringLiteral("^CI28") : QStringLiteral("^CI14"),
        fontLine(request),
        QStringLiteral("^FO100,100"),
        FontTestFieldData(request.text) + QStringLiteral("^FS"),
        QStringLiteral("^XZ"),
    };
    const QString label = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    // ^CI28 goes with UTF-8 bytes, and ^CI14 goes with the ANSI encoding.
    return request.utf8 ? label.toUtf8() : ToAnsi(label, request.ansiCodePage);
}

JobResult PrintFontTestLabel(CommandLayer &cmd, const StoragePrinter &printer, const QByteArray &label)
{
    // Any nonzero result from the write is a failure and carries the transport result.
    if (cmd.Write(label) != 0)
        return PrinterError{printer.text(QStringLiteral("_Err_WriteData")), cmd.LastTransportResult};
    return std::nullopt;
}
