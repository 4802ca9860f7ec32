#pragma once
// Hexadecimal text and bytes, as a serial console shows and takes them. Input is
// parsed and checked whole before a single byte is sent; bytes are never treated
// as a C string.

#include <QByteArray>
#include <QString>

#include <optional>

/// Parses hexadecimal text: pairs of hex digits, optionally separated by blanks,
/// tabs or line ends, each pair optionally written 0x1B. Nothing on any error; then
/// `error` names the first offending piece.
std::optional<QByteArray> ParseHexText(const QString &text, QString *error = nullptr);

/// "1B 1C 26" (upper case, one blank between bytes).
QString FormatHex(const QByteArray &bytes);

/// 16 bytes a line: offset, hex bytes and the printable characters ('.' for others).
QString FormatHexDump(const QByteArray &bytes);

/// The printable text of bytes: printable ASCII as it stands, others as '.'.
QString PrintableText(const QByteArray &bytes);
