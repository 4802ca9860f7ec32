#pragma once
// The bar and label of a firmware way: a job's progress, its closing message, and the
// image's size and header shown before anything is sent.

#include "base/PrinterJob.h"

#include <QString>

class QLabel;
class QProgressBar;

struct FirmwareProgress {
    QProgressBar *bar = nullptr;
    QLabel *label = nullptr;

    /// Bar and label visible, bar at 0, label empty.
    void begin() const;
    void show(int done, int total, const QString &text) const;
    /// The closing line of the job; the bar is hidden after a success.
    void end(const QString &text, bool success) const;
};

/// "Image size: N bytes, for MODEL, version V"; empty when the file cannot be read.
QString FirmwareImageLine(const QString &path);
