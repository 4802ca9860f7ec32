#pragma once
// The house models: per base model its kind, protocol generation, resolution and
// firmware version text. Product data, embedded from data/product/HouseModels.ini;
// the virtual printer answers per model from the same records.

#include <QList>
#include <QString>
#include <QStringList>

struct HouseModel {
    QString name;       ///< base model name ("VX-D200V")
    QString kind;       ///< "desktop", "industrial", "mobile" or "receipt"
    int generation = 2; ///< 1 key-number frames, 2 text frames (what the probe settles on)
    int dpi = 203;      ///< 203, 300 or 600
    QString firmware;   ///< the version text the printer reports
};

/// Every house model, in model-box order.
const QList<HouseModel> &HouseModels();
/// The record of a base model name; nullptr when it is not a house model.
const HouseModel *FindHouseModel(const QString &name);

/// The house build's model box: shown names in order.
QStringList HousePrinterList();
/// The same as the comma-separated text a brand profile carries.
QString HousePrinterListText();
/// The house second list (comma-framed): models with the reduced parameter layout.
QString HouseSecondList();
