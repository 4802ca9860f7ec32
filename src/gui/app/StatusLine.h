#pragma once
// A label that tells the outcome of what the user did (the job line, a page's status
// line). It is marked so that a language switch says its text again in the new
// language instead of leaving it in the old one or clearing what is still true.

#include <QLabel>

inline constexpr const char *StatusLineProperty = "statusLine";

inline void MarkAsStatusLine(QLabel *label)
{
    label->setProperty(StatusLineProperty, true);
}
