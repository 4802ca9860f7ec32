#pragma once
// The printer's free storage as last reported: the figure every download is held
// against. Kept in 64 bits; read and written only on the printer thread.

#include <QtGlobal>

/// 0 until the first successful space query; a failed query leaves it as it was.
qint64 &FreeSpace();
