#pragma once
// Texts in the ANSI code page the printer's double-byte character set expects: the
// code page follows the interface language, as on the printer maker's own hosts.

#include <QByteArray>
#include <QString>

/// "GBK" for simplified Chinese, "BIG5" for traditional Chinese, "SHIFT_JIS" for
/// Japanese, "CP1251" for Russian, "CP1252" for every other language.
QByteArray AnsiCodePageOf(const QString &lcid);

/// `text` in `codePage`; a character the code page lacks becomes "?".
QByteArray ToAnsi(const QString &text, const QByteArray &codePage);
