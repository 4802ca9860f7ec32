#pragma once
// The language of the printer's own display. Key-number printers keep it under key
// number 467 and take it over at a restart; text printers under "display_language".
// A write counts once the printer reads the new code back (after its restart).

#include "tools/ToolSession.h"

JobResult ReadDisplayLanguage(CommandLayer &cmd, const ToolPrinter &printer, QString &code);
/// `code`: the value-table code of the chosen language (a number 0 to 255).
JobResult WriteDisplayLanguage(CommandLayer &cmd, const ToolPrinter &printer, const QString &code);
