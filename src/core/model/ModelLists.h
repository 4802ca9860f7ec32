#pragma once
// Model lists that callers use directly, without a feature key: the print-speed
// groups A to O, the production-line model list and the other-settings list.
// Comma-framed like the feature lists; product data from data/product/ModelLists.ini.

#include <QString>
#include <QStringList>

/// A direct list by its name ("SpeedListB", "ProductionList"); empty when unknown.
QString DirectModelList(const QString &name);
/// Every direct list name, in file order.
QStringList DirectModelListNames();

/// Speed list `letter` ('A' to 'O'); empty for any other letter.
QString SpeedList(char letter);
/// The production-line dialog's model list (comma-framed).
QString ProductionModelList();
/// The same split at the commas, without empty pieces.
QStringList ProductionModelNames();
/// The models of the other-settings tab rule.
QString OtherSettingsModelList();
