// Factory values of the settings this printer answers by name in text frames.
#pragma once

#include <QByteArray>
#include <QMap>

namespace vexel::sim {

// generation 1 is the key-number printer, 2 the text printer; they differ in the
// firmware version text the utility probes and in how the status bits read.
QMap<QByteArray, QByteArray> defaultValues(int generation, const QByteArray &model);

} // namespace vexel::sim
