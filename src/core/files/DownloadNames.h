#pragma once
// Names of downloaded files: which names may travel in the frames, the stored name of
// a converted image, and the printer-language infix of template names on text-frame
// printers (label.prn sent for ZPL is stored as label.zpl.prn).

#include <QString>

/// Why a chosen file's name cannot be sent: `key` names the language text the chooser
/// shows ("msgASCIIFileName"), `detail` says which character broke the rule.
struct FileNameFault {
    QString key;
    QString detail;
    bool isEmpty() const { return key.isEmpty(); }
};

/// The name (folder removed) must hold no space, no character above U+00FF, and
/// nothing that would break the announcement frames: no double quote, ";", "," or
/// control character.
FileNameFault CheckDownloadFileName(const QString &name);

/// The stored name of an image: its last three characters become "bmp".
QString ImageStoreName(const QString &name);

/// A template's stored name on a generation-2 printer: the name less its last three
/// characters, the lower-cased printer language, ".prn".
QString TemplateStoreName(const QString &name, const QString &printerLanguage);
/// The shown name of a stored template on a generation-2 printer: the four characters
/// before the last four are dropped, undoing TemplateStoreName.
QString TemplateDisplayName(const QString &rawName);

/// The widest image the printer takes, in dots, at its print resolution.
int ImageWidthLimit(int dpi);
