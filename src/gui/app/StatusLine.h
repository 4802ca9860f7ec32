#pragma once
// A label (or a read-only field) that tells the outcome of what the user did (the job
// line, a page's status line, the latest firmware version found). It is marked so that
// a language switch says its text again in the new language instead of leaving it in
// the old one or clearing what is still true.

#include <QWidget>

inline constexpr const char *StatusLineProperty = "statusLine";

inline void MarkAsStatusLine(QWidget *line)
{
    line->setProperty(StatusLineProperty, true);
}
