#pragma once
// The printer's boot environment: a 65536-byte block (CRC-32 of the rest, then the
// zero-separated "name=value" lines) announced by a 76-byte header.

#include <QByteArray>
#include <QString>

inline constexpr int EnvImageSize = 65536;
inline constexpr int EnvHeaderSize = 76;
/// Room for the environment text after the block's own checksum.
inline constexpr int EnvTextRoom = EnvImageSize - 4;

/// The text of the block: every line of the file followed by one zero byte, the last
/// zero dropped, then `entered` (8-bit), so the entered text completes the file's
/// last line ("serial=" + "123").
QByteArray EnvText(const QByteArray &fileContent, const QString &entered);

/// The 65536-byte block for `text`; empty when the text is longer than EnvTextRoom.
QByteArray EnvImage(const QByteArray &text);

/// The header sent before the block: its CRC-32, its size and the kind byte 5.
QByteArray EnvHeader(const QByteArray &image);

enum class EnvBuildFault { None, FileMissing, FileUnreadable, TooLong };

/// BuildEnvImage: the block from "env.txt" in `folder` and the entered text.
EnvBuildFault BuildEnvImage(const QString &folder, const QString &entered, QByteArray &image,
                            QString *detail = nullptr);
