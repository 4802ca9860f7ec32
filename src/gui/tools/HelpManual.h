#pragma once
// The help: an HTML manual shipped beside the program (help/manual/index.html),
// opened with the desktop's browser. A missing manual, or no browser to show it, is
// said in a box instead of failing silently.

#include <QString>
#include <QUrl>

#include <functional>

class UserMessages;

/// Where the manual lives below the program folder.
QString HelpManualPath(const QString &programFolder);

/// Opens the manual; false after the box that says why not. `open` hands the address
/// to the desktop (tests record it).
bool OpenHelpManual(const QString &programFolder, UserMessages *messages,
                    const std::function<bool(const QUrl &)> &open);
