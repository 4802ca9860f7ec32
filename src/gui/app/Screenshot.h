#pragma once
// Pictures of a window for the documentation and the screenshot test: the window is
// grabbed as drawn, checked for content (not one flat colour, every visible toolbar
// caption filled in) and saved as PNG.

#include <QString>

class QWidget;

/// True when the picture was saved and passed the checks; `why` tells what failed.
bool SaveCheckedScreenshot(QWidget *window, const QString &path, QString *why);
