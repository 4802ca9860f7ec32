#pragma once
// The value lists by the control name of the combo that shows them ("cmbRibbon",
// "cmbSensorSelect"), for the tools that name a parameter by its combo.

#include "model/ValueLists.h"

#include <QStringList>

/// Every combo name the catalog knows, in a fixed order.
QStringList ValueListComboNames();
/// Builds the list of `combo` into `list` (paper sensor and sensor select for the
/// connected model). False, and the list untouched, for an unknown name.
bool BuildValueListByCombo(ValueLists &lists, const QString &combo, QStringList *list);
