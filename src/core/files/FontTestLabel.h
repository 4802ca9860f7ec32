#pragma once
// The test label of a stored font: a ZPL label that prints the user's text in the
// font chosen in the stored-font list, in the character set chosen for it.

#include "files/StoredFiles.h"

#include "base/PrinterJob.h"

#include <QByteArray>
#include <QString>

class CommandLayer;

/// The longest test text the page takes.
inline constexpr int MaxFontTestText = 255;

/// How the font line names the stored font; the model decides.
enum class FontReference {
    DevicePrefixName, ///< E:E_SONG.TTF
    DeviceName,       ///< E:SONG.TTF
    PrefixName        ///< E_SONG.TTF
};
/// The font reference of a model: its features first, then the font-test device group.
FontReference FontReferenceOf(const StoragePrinter &printer, bool inFontTestDeviceGroup);

struct FontTestRequest {
    FontRow font;
    QString text;
    /// "^CI28" and UTF-8 bytes; otherwise "^CI14" and the ANSI code page.
    bool utf8 = false;
    FontReference reference = FontReference::PrefixName;
    /// The ANSI code page of the double-byte choice ("GBK", "CP1252" ...).
    QByteArray ansiCodePage = "CP1252";
};

/// The field data of the user's text: plain when it holds no command character; else
/// "^FH" with "^", "~", "_" and control characters written as "_" and two hex digits,
/// so nothing the user types can end the field or start another command.
QString FontTestFieldData(const QString &text);

/// The label's bytes, each line ended by CR LF.
QByteArray FontTestLabel(const FontTestRequest &request);

/// Sends the label in one write on an open port; the error says "_Err_WriteData".
JobResult PrintFontTestLabel(CommandLayer &cmd, const StoragePrinter &printer, const QByteArray &label);
