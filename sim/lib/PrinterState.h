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

    // Back to factory values (what "factory_default" does).
    void restoreDefaults();

    std::optional<QByteArray> value(const QByteArray &name) const;
    void setValue(const QByteArray &name, const QByteArray &value);
    const QMap<QByteArray, QByteArray> &values() const { return m_values; }

    // Only numbers of the key table are stored; false for any other number.
    std::optional<QByteArray> keyValue(quint16 number) const;
    bool setKeyValue(quint16 number, const QByteArray &value);

private:
    int m_generation;
    QByteArray m_model;
    std::optional<SimHouseModel> m_house;
    QMap<QByteArray, QByteArray> m_values;
    QMap<quint16, QByteArray> m_keys;
};

} // namespace vexel::sim
