#pragma once
// The Bluetooth dialog's enable words: the printer answers "enable"/"disable", the
// dialog shows "Enable"/"Disable".

#include <QString>

/// "enable" -> "Enable", "disable" -> "Disable"; empty for anything else.
QString EnableWordToShown(const QString &word);
/// "Enable" -> "enable", "Disable" -> "disable"; empty for anything else.
QString ShownToEnableWord(const QString &shown);
