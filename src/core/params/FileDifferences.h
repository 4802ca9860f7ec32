#pragma once
// Where a printer's page and a parameter file part: the rows, shown for the model and
// read from the printer, whose shown value differs from the value the file would put
// there. Rows the file leaves empty (no selection, an empty text) are not compared:
// they would never be written.

#include "params/InputCheck.h"
#include "params/ParamFile.h"
#include "params/ParamPage.h"

#include <QList>
#include <QString>

struct RowDifference {
    QString control;
    QString printer; ///< what the printer's page shows
    QString file;    ///< what the file would show
};

QList<RowDifference> FileDifferences(const ParamPage &printer, const ParamFileValues &file);

/// The controls of the differences, for ApplyFileValues' `only`.
QSet<QString> ControlsOf(const QList<RowDifference> &differences);

/// A shown value fit for a terminal or a report: the Wi-Fi key and the Bluetooth PIN
/// as stars.
QString PrintableValue(const QString &control, const QString &value);

/// The first file value the window's edit would not take as typed, or that could
/// break a frame; empty when all pass. `wifiNameKind` as for FilterOfControl.
QString FirstRefusedFileValue(const ParamFileValues &file, int wifiNameKind);

/// The window's input check over the whole file on a page of `env`'s model, before the
/// printer is asked anything; the check's message, empty when the file passes.
QString FileInputProblem(const PageEnv &env, const ParamFileValues &file, const LangLookup &text);
