/*
 * Keeps the printer's settings in two stores, text values by name and encoded key values by
 * number, plus a saved copy of the keys. Construction and restoreDefaults build both from factory
 * data and the house model; key writes change only the working copy until saveKeys, and restart
 * drops back to the saved copy while text values stay as written.
 */
#include "PrinterState.h"

#include "DefaultValues.h"
#include "KeyTable.h"

#include <algorithm>

namespace vexel::sim {

PrinterState::PrinterState(int generation, const QByteArray &model)
    : PrinterState(generation, model, findHouseModel(model))
{
}

PrinterState::PrinterState(int generation, const QByteArray &model, std::optional<SimHouseModel> house)
    : m_generation(generation == 1 ? 1 : 2), m_model(model), m_house(std::move(house))
{
    restoreDefaults();
}

void PrinterState::restoreDefaults()
{
    m_values = defaultValues(m_generation, m_model);
    m_keys.clear();
    for (const KeyInfo &info : keyTable())
        m_keys.insert(info.number, encodeKeyDefault(info, m_model));
    if (m_house)
        applyHouseModel();
    // Copied last so the saved block already holds the house model's changes; the unlock flag is
    // left as it is.
    m_savedKeys = m_keys;
}

void PrinterState::restart()
{
    m_keys = m_savedKeys;
    m_unlocked = false;
}

void PrinterState::applyHouseModel()
{
    const HouseModelDefaults house = houseModelDefaults(*m_house, m_generation);
    for (auto it = house.values.cbegin(); it != house.values.cend(); ++it)
        m_values.insert(it.key(), it.value());
    for (auto it = house.keyTexts.cbegin(); it != house.keyTexts.cend(); ++it) {
        if (const KeyInfo *info = findKey(it.key())) {
            KeyInfo changed = *info;
            changed.defaultText = it.value().constData();
            m_keys.insert(it.key(), encodeKeyDefault(changed, m_model));
        }
    }
    if (m_house->addressesInBoxOrder) {
        for (const KeyInfo &info : keyTable()) {
            if (info.kind == KeyKind::Block && info.size == 4) {
                QByteArray &bytes = m_keys[info.number];
                std::reverse(bytes.begin(), bytes.end());
            }
        }
    }
}

std::optional<QByteArray> PrinterState::value(const QByteArray &name) const
{
    const auto it = m_values.constFind(name);
    if (it == m_values.cend())
        return std::nullopt;
    return *it;
}

void PrinterState::setValue(const QByteArray &name, const QByteArray &value)
{
    m_values.insert(name, value);
}

std::optional<QByteArray> PrinterState::keyValue(quint16 number) const
{
    const auto it = m_keys.constFind(number);
    if (it == m_keys.cend())
        return std::nullopt;
    return *it;
}

bool PrinterState::setKeyValue(quint16 number, const QByteArray &value)
{
    const KeyInfo *info = findKey(number);
    if (!info)
        return false;
    QByteArray stored = value;
    // Block values are kept at whatever length they arrive; numbers are zero-padded or cut to
    // their size, so a single byte 05 for a Word key is kept as 05 00.
    if (info->kind == KeyKind::Text) {
        // The frame pads texts with zero bytes; the printer keeps only the text.
        const qsizetype end = stored.indexOf('\0');
        if (end >= 0)
            stored.truncate(end);
    } else if (info->kind != KeyKind::Block) {
        stored = stored.leftJustified(info->size, '\0', true);
    }
    m_keys.insert(number, stored);
    return true;
}

} // namespace vexel::sim
