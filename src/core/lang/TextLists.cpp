/*
 * Plain string helpers: splitting, removing the "1" framing from captions, and comma-list
 * membership.
 */
#include "lang/TextLists.h"

QStringList SplitText(const QString &text, const QString &separator)
{
    if (separator.isEmpty())
        return {text};
    return text.split(separator, Qt::KeepEmptyParts);
}

QString ToolbarCaption(const QString &framed)
{
    QString caption = framed;
    caption.remove(QLatin1Char('1'));
    return caption;
}

QString PictureButtonCaption(const QString &framed)
{
    return ToolbarCaption(framed).trimmed();
}

bool InCommaList(const QString &item, const QString &list)
{
    // Commas are added only where missing, so "2052,1028" becomes ",2052,1028," and item "1028" is
    // found as ",1028,", while "102" is not.
    const QString framedList = list.startsWith(QLatin1Char(',')) ? list : QLatin1Char(',') + list;
    const QString closed = framedList.endsWith(QLatin1Char(',')) ? framedList : framedList + QLatin1Char(',');
    return closed.contains(QLatin1Char(',') + item + QLatin1Char(','));
}
