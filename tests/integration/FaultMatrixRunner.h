#pragma once
// Runs the cells of one family: a well-behaved run first (the result a good cell must
// match, and the byte count a mid-transfer disconnect halves), then every cell with its
// own virtual printer and its own program folder, several at once.

#include "FaultMatrix.h"

#include <QList>

namespace faultmatrix
{

struct CellResult {
    QString fault;
    Outcome expected = Outcome::Fails;
    bool skipped = false;  // the port failure cannot be staged here (why in `problems`)
    bool finished = false; // ended by itself before the kill timer
    int exitCode = -1;     // -1: crashed or killed
    qint64 elapsedMs = 0;
    QStringList problems;    // empty: the cell ended as the table says
    bool sameResult = false; // exit 0 with exactly the well-behaved printer's result
};

/// The model every family runs against: a text-frame printer that answers the version probe.
inline constexpr const char *MatrixModel = "VX-I650V";
/// A generous bound on one cell; a cell still running then is killed and counts as a hang.
inline constexpr int CellBoundMs = 60000;

/// Runs every cell of `family`; the first element is the well-behaved run ("none").
QList<CellResult> RunFamily(const Family &family);

} // namespace faultmatrix
