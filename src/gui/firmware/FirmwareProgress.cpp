/*
 * Drives a firmware way's bar and label through a job's start, reports and end, and builds the
 * line that describes an image file: its size always, and its model and version only when a header
 * was found.
 */
#include "firmware/FirmwareProgress.h"
#include "firmware/FirmwareEnv.h"

#include "firmware/FirmwareImageHeader.h"

#include <QLabel>
#include <QProgressBar>

void FirmwareProgress::begin() const
{
    // A 0..1 range at 0 shows an empty bar until the first report brings the real total.
    bar->setRange(0, 1);
    bar->setValue(0);
    bar->setVisible(true);
    label->clear();
    label->setVisible(true);
}

void FirmwareProgress::show(int done, int total, const QString &text) const
{
    // A report without a total keeps the earlier range. The done count is clamped, so show(150,
    // 100, text) leaves the bar full at 100, and an empty text keeps the label's last line.
    if (total > 0) {
        bar->setRange(0, total);
        bar->setValue(qMin(done, total));
    }
    if (!text.isEmpty())
        label->setText(text);
}

void FirmwareProgress::end(const QString &text, bool success) const
{
    label->setText(text);
    label->setVisible(true);
    // After a failure the bar keeps its last value and stays visible beside the message.
    if (success) {
        bar->setValue(bar->maximum());
        bar->setVisible(false);
    }
}

QString FirmwareImageLine(const QString &path)
{
    const ImageInspection seen = InspectFirmwareImage(path, QString());
    if (!seen.readable)
        return {};
    QString line = FirmwareEnv::text("Lang_Fw_ImageSize").arg(seen.size);
    if (seen.header)
        line += FirmwareEnv::text("Lang_Fw_ImageFor").arg(seen.header->model, seen.header->version);
    return line;
}
