#pragma once
// The printer's vocabulary: every quoted name the program sends in text frames
// (actions and values), the names the device object holds, and the key numbers of
// key-number frames with their value kinds. Names are stored with their double
// quotes, exactly as they go on the wire: the action dfu is the five bytes 22 64 66 75 22.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

enum class VocabKind { FrameWord, Action, Value, DeviceAction, DeviceValue };

struct VocabEntry {
    QByteArray name; // quoted, as sent
    VocabKind kind;
};

/// The command table: 160 entries in the printer's order (CR LF, the prefix, two
/// frame words no operation sends, "getval ", "setval ", then actions and values).
const QList<VocabEntry> &CommandTable();
/// The 30 quoted names held by the device object, in its order.
const QList<VocabEntry> &DeviceObjectTable();

/// Looks a bare name ("dpi", "get_counter cut") up in the action, value and
/// device tables; the quoted entry, or nothing when the printer has no such word.
std::optional<VocabEntry> FindVocabulary(const QString &bareName);
/// `"name"` for a bare name.
QByteArray Quoted(const QByteArray &bareName);

// Table A: actions.
namespace Act {
#define VX_WORD(id, text) inline const QByteArray id = QByteArrayLiteral(text);
#include "protocol/VocabularyActions.inc"
#undef VX_WORD
} // namespace Act

// Table B: values.
namespace Key {
#define VX_WORD(id, text) inline const QByteArray id = QByteArrayLiteral(text);
#include "protocol/VocabularyValues.inc"
#undef VX_WORD
} // namespace Key

// Table C: names held by the device object.
namespace DevKey {
#define VX_WORD(id, text) inline const QByteArray id = QByteArrayLiteral(text);
#include "protocol/VocabularyDevice.inc"
#undef VX_WORD
} // namespace DevKey

// Actions of the key-number layer that bracket parameter writes.
namespace KeyAct {
inline const QByteArray unlock_para = QByteArrayLiteral("\"unlock_para\"");
inline const QByteArray save_param_zone = QByteArrayLiteral("\"save_param_zone\"");
} // namespace KeyAct
