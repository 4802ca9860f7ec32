#pragma once
// The model the connected printer says it is, and whether that is the model chosen in
// the model box. A printer of another model still answers most questions, but with
// its own ranges and features: the user is told instead of meeting odd failures later.

#include "status/PrinterTraits.h"

#include <QString>

class CommandLayer;

/// The model name the printer keeps, on an open port with a known frame family: the
/// text key "model" ("printer" for the models that keep the two names the other way
/// round), or key number 8 on a key-number printer. Empty when the printer gave none
/// or the model does not keep its name.
QString ReadReportedModel(CommandLayer &cmd, const PrinterTraits &printer);

/// True when the printer named a model and it is neither the shown nor the base name
/// of the chosen one (letter case and blanks around it aside).
bool IsOtherModel(const QString &reported, const QString &shownModel, const QString &baseModel);
