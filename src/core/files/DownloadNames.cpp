/*
 * Pure string rules for download names: the character check that protects the announcement frames,
 * the stored names of images and generation-2 templates and their reverse, and the image width
 * limit for each resolution.
 */
#include "files/DownloadNames.h"

#include <QFileInfo>

namespace
{

QString describe(QChar c)
{
    // Tab (0x09) is shown as "the control character 09"; any other character is shown in double
    // quotes.
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
        return QStringLiteral("the control character %1")
            .arg(QString::number(c.unicode(), 16).rightJustified(2, QLatin1Char('0')).toUpper());
    return QStringLiteral("\"%1\"").arg(c);
}

} // namespace

FileNameFault CheckDownloadFileName(const QString &name)
{
    const QString bare = QFileInfo(name).fileName();
    for (qsizetype i = 0; i < bare.size(); ++i) {
        const QChar c = bare.at(i);
        const bool breaksFrame = c == QLatin1Char('"') || c == QLatin1Char(';') || c == QLatin1Char(',') ||
                                 c.unicode() < 0x20 || c.unicode() == 0x7F;
        // Positions count from 1, and characters from 0x80 to 0xFF pass the check.
        if (c == QLatin1Char(' ') || c.unicode() > 0xFF || breaksFrame)
            return {QStringLiteral("msgASCIIFileName"),
                    QStringLiteral("%1 at position %2").arg(describe(c)).arg(i + 1)};
    }
    return {};
}

QString ImageStoreName(const QString &name)
{
    // logo.png becomes logo.bmp, and a name shorter than three characters becomes just "bmp".
    return name.left(qMax<qsizetype>(0, name.size() - 3)) + QStringLiteral("bmp");
}

QString TemplateStoreName(const QString &name, const QString &printerLanguage)
{
    return name.left(qMax<qsizetype>(0, name.size() - 3)) + printerLanguage.toLower() +
           QStringLiteral(".prn");
}

QString TemplateDisplayName(const QString &rawName)
{
    if (rawName.size() < 8)
        return rawName;
    // label.zpl.prn has 13 characters: "label" and ".prn" are kept, which gives label.prn.
    return rawName.left(rawName.size() - 8) + rawName.right(4);
}

int ImageWidthLimit(int dpi)
{
    return dpi == 300 ? 1248 : 864;
}
