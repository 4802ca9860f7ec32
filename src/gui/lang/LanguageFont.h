#pragma once
// Applying language texts to widgets: the language font of the dialogs that use it,
// and combo boxes filled from comma lists.

#include <QFont>
#include <QString>

class QComboBox;
class QWidget;

/// The three font texts of the current language ("_FontName", "_FontSize", "_FontCharset").
struct LanguageFontTexts {
    QString name;
    QString size;
    QString charset; // a Windows character-set number; fonts on this platform carry their scripts
    static LanguageFontTexts Current();
};

/// The main window's font: the application font with the face of "_FontName" first, so
/// each script shows its own glyph forms (Japanese kanji are not drawn with a Chinese face).
QFont MainWindowLanguageFont();

/// Gives `window` and its labels (except `lblUnit`), buttons, list views, group boxes,
/// edit fields, tab widgets, radio buttons, check boxes, combo boxes, text edits and
/// panels the language font. A size that is not a number keeps the design size.
void ApplyLanguageFont(QWidget *window, const LanguageFontTexts &font = LanguageFontTexts::Current());

/// Clears `combo` and adds the comma-separated entries of `list`; an empty list takes
/// the text of "cbbLanguageList".
void FillComboFromList(QComboBox *combo, const QString &list);
