// What the printer remembers: its settings by name and by key number.
//
// The two stores are kept apart, as on the printer, where the text parser and the
// key-number parser each have their own parameter block; both start from the same
// factory values, so a setting reads alike whichever way it is asked at power-up.
#pragma once

#include "HouseModelTable.h"

#include <QByteArray>
#include <QMap>

#include <optional>

namespace vexel::sim {

class PrinterState
{
public:
    // A house model answers with its own resolution, widths and firmware text.
    explicit PrinterState(int generation = 2, const QByteArray &model = "VX-420T");
    PrinterState(int generation, const QByteArray &model, std::optional<SimHouseModel> house);

    const std::optional<SimHouseModel> &houseModel() const { return m_house; }

    int generation() const { return m_generation; }
    QByteArray model() const { return m_model; }

    // Back to factory values (what "factory_default" does); they are also the saved ones.
    void restoreDefaults();

    // Key-number writes land in the working parameter block; "save_param_zone" keeps
    // it, and a restart brings back what was kept. Text writes are kept at once (the
    // text parser stores each value itself). Zone 0, the factory zone, takes key-number
    // writes only after "unlock_para", until the next restart.
    void saveKeys() { m_savedKeys = m_keys; }
    void restart();
    void unlock() { m_unlocked = true; }
    bool unlocked() const { return m_unlocked; }

    std::optional<QByteArray> value(const QByteArray &name) const;
    void setValue(const QByteArray &name, const QByteArray &value);
    const QMap<QByteArray, QByteArray> &values() const { return m_values; }

    // Only numbers of the key table are stored; false for any other number.
    std::optional<QByteArray> keyValue(quint16 number) const;
    bool setKeyValue(quint16 number, const QByteArray &value);

private:
    void applyHouseModel();

    int m_generation;
    QByteArray m_model;
    std::optional<SimHouseModel> m_house;
    QMap<QByteArray, QByteArray> m_values;
    QMap<quint16, QByteArray> m_keys;
    QMap<quint16, QByteArray> m_savedKeys;
    bool m_unlocked = false;
};

} // namespace vexel::sim
