#pragma once
// The console page's conversions: the bytes a page sends, the in-place switch
// between text and hexadecimal, the hexadecimal form of replies and the field checks.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

/// The box text when a hexadecimal page holds something that is not a number.
inline constexpr const char *ConsoleCommandError = "Command Error!";

/// The bytes of a hexadecimal page: "0x" removed, line ends and commas become blanks,
/// each blank-separated part is a hexadecimal number whose low 8 bits are one byte
/// ("1FF" sends FF). Nothing when any part is not a number.
std::optional<QByteArray> CreateSendByteArray(const QString &page);

/// A text box's page with its line breaks as the printer's frames end them (CR LF):
/// the box itself keeps bare line feeds.
QString WithFrameLineEnds(const QString &page);
/// The bytes of a text page: UTF-8, or the printer's 8-bit code page.
QByteArray TextPageBytes(const QString &page, bool utf8);

/// Text page to hexadecimal page: every byte as two upper-case digits and a blank.
QString TextToHexPage(const QString &page);
/// Hexadecimal page to text page: each blank-separated number becomes one character.
std::optional<QString> HexPageToText(const QString &page);

/// Received bytes as the console shows them: "41 42 0D " (two digits and a blank each).
QString HexReplyText(const QByteArray &bytes);

/// The two entries of the load-and-send encoding box from the text of
/// "Lang_All_00210275_51" ("Method {[0]}"): entry 0 the system code page, entry 1
/// UTF-8 ("Method 1", "Method 2:UTF-8").
QStringList FileLoadMethodNames(const QString &methodText);
/// The index of the UTF-8 entry of that box.
inline constexpr int FileLoadMethodUtf8 = 1;

/// A loaded file as the page shows it: in hexadecimal mode every byte as two digits
/// and a blank; in text mode its lines, decoded as UTF-8 or in the system code page.
QString LoadedPageText(const QByteArray &content, bool hexMode, bool utf8);

/// The "MY" window's conversion: the non-blank characters taken in pairs, each pair a
/// hexadecimal character code ("41 42" gives "AB"). Nothing when a pair is not a
/// number; a lone last character is left out.
std::optional<QString> HexPairsToText(const QString &text);

/// Field checks on leaving the interval and reply-length fields.
/// An empty field counts as 0; an interval below 100 ms becomes 100.
QString CheckSleepTime(const QString &text);
/// An empty field counts as 0; a length above 256 becomes 256, one of 0 or less 1.
QString CheckReadLength(const QString &text);
