/*
 * Grabs a window into an image and runs its checks in order, keeping only the first problem found.
 * The checks are: at least 100 by 100 pixels, at least 16 colours overall, a caption on every
 * visible "btnT" button, at least one such button, and at least 8 colours in the toolbar row. The
 * PNG is written only when every check passed.
 */
#include "Screenshot.h"

#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QToolButton>
#include <QWidget>

namespace {
// Samples every second pixel in both directions over the inclusive area, so a 100 by 100 area
// looks at 50 by 50 = 2500 pixels.
int distinctColours(const QImage &image, const QRect &area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}
} // namespace

bool SaveCheckedScreenshot(QWidget *window, const QString &path, QString *why)
{
    const QImage image = window->grab().toImage();
    QString problem;
    if (image.isNull() || image.width() < 100 || image.height() < 100)
        problem = QStringLiteral("the window picture is empty");
    else if (distinctColours(image, image.rect()) < 16)
        problem = QStringLiteral("the window picture is blank");

    // The toolbar row: every visible page button shows a caption, and the row holds
    // drawn text and icons rather than one flat colour.
    const QList<QToolButton *> buttons = window->findChildren<QToolButton *>();
    int shownButtons = 0;
    for (const QToolButton *b : buttons) {
        if (!b->isVisibleTo(window) || !b->objectName().startsWith(QLatin1String("btnT")))
            continue;
        ++shownButtons;
        // The problem.isEmpty() test keeps the first failure's text; later buttons are still
        // counted.
        if (b->text().trimmed().isEmpty() && problem.isEmpty())
            problem = QStringLiteral("toolbar button %1 has no caption").arg(b->objectName());
    }
    if (problem.isEmpty() && shownButtons == 0)
        problem = QStringLiteral("no toolbar button is shown");
    if (problem.isEmpty()) {
        const qreal scale = image.devicePixelRatio();
        // The row is 88 logical pixels scaled to device pixels, e.g. 176 rows at ratio 2, clipped
        // to the image height.
        const QRect row(0, 0, image.width(), qMin(image.height(), int(88 * scale)));
        if (distinctColours(image, row) < 8)
            problem = QStringLiteral("the toolbar row is blank");
    }
    if (problem.isEmpty() && !image.save(path, "PNG"))
        problem = QStringLiteral("cannot write %1").arg(path);
    // why may be null; it receives an empty string when everything passed.
    if (why)
        *why = problem;
    return problem.isEmpty();
}
