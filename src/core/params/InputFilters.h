#pragma once
// What the parameter page's edits accept while typing (the OnKeyPress filters) and
// how an edit's value is pulled into range when it is left (CheckValue). Pure rules:
// the GUI asks them for every key and on every exit.

#include <QChar>
#include <QString>

enum class KeyFilter {
    CheckImportNumber,            ///< backspace, digits, ASCII letters
    CheckImportNumber_,           ///< backspace, Enter, "-", digits, delete
    txt2HorizontalOffsetKeyPress, ///< the same set, for the compact offsets
    CheckImportNumberOfOld1,      ///< backspace, Enter, digits, delete
    WifiPassword,                 ///< backspace and the characters 32 to 127
    Printable,                    ///< backspace and the characters 32 to 127
    Any,                          ///< every key
};

inline constexpr QChar KeyBackspace = QChar(8);
inline constexpr QChar KeyEnter = QChar(13);
inline constexpr QChar KeyDelete = QChar(127);

/// True when `filter` lets the key through; a rejected key is cleared.
bool FilterAccepts(KeyFilter filter, QChar key);

/// The filter of a parameter-page edit (its control name, or a box name such as
/// "txtIP1"); `wifiNameKind` is 2 for "FTNNo_wlan_WifiNameCode_2", 1 for "..._1", else 0.
/// Edits without a filter take every key.
KeyFilter FilterOfControl(const QString &control, int wifiNameKind = 0);

/// True when no byte of the text could end a frame's quoted operand or the frame
/// itself: no double quote, no CR or LF, no other control character (below 32, 127).
bool FrameSafeText(const QString &text);

/// The longest text an edit takes (the printer's field); 0: no limit of its own.
int MaxTextLength(const QString &control);

enum class NumberKind {
    None,   ///< not a number
    Whole,  ///< a whole number
    Length, ///< a length in the chosen unit (converted to dots)
};
NumberKind NumberKindOf(const QString &control);

/// A value given for a row as if typed into the window: every character passes the
/// edit's key filter, it fits the edit, and leaving the edit would not change it.
/// Address and MAC rows give their boxes joined by "." or ":".
bool TypedValueAccepted(const QString &control, const QString &value, int wifiNameKind = 0);

/// True when the edit is range-checked when it is left.
bool HasCheckValue(const QString &control);
/// CheckValue: an empty edit becomes "0"; a number outside the edit's range becomes
/// the nearer bound. Anything else stays as typed (the input check catches it).
QString CheckValue(const QString &control, const QString &text);
