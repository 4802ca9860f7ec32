// The house models the virtual printer can be: per model its kind, generation,
// resolution and firmware text, read from the product data the utility ships
// (data/product/HouseModels.ini, compiled in as ":/sim/product/HouseModels.ini").
// The printer keeps its own reader so that it never shares the utility's code.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>

#include <optional>

namespace vexel::sim {

struct SimHouseModel {
    QByteArray name;
    QByteArray kind = "desktop"; // desktop, industrial, mobile or receipt
    int generation = 2;
    int dpi = 203;
    QByteArray firmware;
};

// One record per "[NAME]" section with Kind=, Generation=, Dpi=, Firmware= lines;
// ';' and '#' lines are comments. Records keep the file's order.
QList<SimHouseModel> parseHouseModels(const QByteArray &iniText);

// The compiled-in house models; empty when the build had none.
const QList<SimHouseModel> &houseModels();
std::optional<SimHouseModel> findHouseModel(const QByteArray &name);

// What a house model changes in the factory values, by name and by key number
// (key values as a person would type them). `generation` is the one the printer
// runs as: the model's firmware text is reported only when it matches.
struct HouseModelDefaults {
    QMap<QByteArray, QByteArray> values;
    QMap<quint16, QByteArray> keyTexts;
};
HouseModelDefaults houseModelDefaults(const SimHouseModel &model, int generation);

} // namespace vexel::sim
