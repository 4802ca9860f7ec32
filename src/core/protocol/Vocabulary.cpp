/*
 * Builds the command and device tables from the .inc lists through the VX_WORD macro, each once as
 * a function-local static on first use. A bare-name index over both tables serves lookups. Frame
 * words stay in the command table but are kept out of the index, and when a bare name occurs
 * twice, the first entry wins.
 */
#include "protocol/Vocabulary.h"

#include <QHash>

namespace {

QList<VocabEntry> buildCommandTable()
{
    QList<VocabEntry> table = {
        {QByteArrayLiteral("\r\n"), VocabKind::FrameWord},
        {QByteArrayLiteral("\x1B\x1C\x26\x20\x56\x31\x20"), VocabKind::FrameWord},
        {QByteArrayLiteral("\x1B\x1C& V "), VocabKind::FrameWord},
        {QByteArrayLiteral("END\r\n"), VocabKind::FrameWord},
        {QByteArrayLiteral("getval "), VocabKind::FrameWord},
        {QByteArrayLiteral("setval "), VocabKind::FrameWord},
    };
#define VX_WORD(id, text) table.append({QByteArrayLiteral(text), VocabKind::Action});
#include "protocol/VocabularyActions.inc"
#undef VX_WORD
#define VX_WORD(id, text) table.append({QByteArrayLiteral(text), VocabKind::Value});
#include "protocol/VocabularyValues.inc"
#undef VX_WORD
    return table;
}

// A device name is an action only when its quoted text is in the list below; every other name is a
// value.
QList<VocabEntry> buildDeviceTable()
{
    // Actions among the device object's names; the rest are values.
    static const QList<QByteArray> actions = {"\"dfu\"", "\"ota\"", "\"reset_printer\"",
                                              "\"fs_fatfs_format_disk\"", "\"bt_enter_ota\"",
                                              "\"bt_para_reset\"", "\"font_download_quick\"",
                                              "\"rfid_calibrate\""};
    QList<VocabEntry> table;
#define VX_WORD(id, text)                                                                          \
    table.append({QByteArrayLiteral(text),                                                         \
                  actions.contains(QByteArrayLiteral(text)) ? VocabKind::DeviceAction                \
                                                            : VocabKind::DeviceValue});
#include "protocol/VocabularyDevice.inc"
#undef VX_WORD
    return table;
}

/// The bare form a user types: outer quotes removed, `" "` between words a blank.
QString bareName(const QByteArray &quoted)
{
    // The join is replaced before the outer quotes are stripped: "\"get_counter\" \"cut\"" becomes
    // "get_counter cut".
    QByteArray bare = quoted;
    bare.replace("\" \"", " ");
    if (bare.startsWith('"') && bare.endsWith('"') && bare.size() >= 2)
        bare = bare.mid(1, bare.size() - 2);
    return QString::fromLatin1(bare);
}

QHash<QString, VocabEntry> buildIndex()
{
    QHash<QString, VocabEntry> index;
    const auto add = [&index](const QList<VocabEntry> &table) {
        for (const VocabEntry &e : table) {
            if (e.kind == VocabKind::FrameWord)
                continue;
            const QString bare = bareName(e.name);
            if (!index.contains(bare)) // second copies share the first one's meaning
                index.insert(bare, e);
        }
    };
    // The command table goes in first, so its entries win over device entries with the same bare
    // name.
    add(CommandTable());
    add(DeviceObjectTable());
    return index;
}

} // namespace

const QList<VocabEntry> &CommandTable()
{
    static const QList<VocabEntry> table = buildCommandTable();
    return table;
}

const QList<VocabEntry> &DeviceObjectTable()
{
    static const QList<VocabEntry> table = buildDeviceTable();
    return table;
}

std::optional<VocabEntry> FindVocabulary(const QString &bare)
{
    static const QHash<QString, VocabEntry> index = buildIndex();
    const auto it = index.constFind(bare);
    if (it == index.constEnd())
        return std::nullopt;
    return *it;
}

// Quotes inside `bare` are not escaped.
QByteArray Quoted(const QByteArray &bare)
{
    return '"' + bare + '"';
}
