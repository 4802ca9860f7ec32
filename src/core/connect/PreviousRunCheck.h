#pragma once
// Once per run, before the first automatic connection: a connect record left at
// "UnKnown" or "Failed" means the previous run ended while opening the port (or could
// not open it), and the user may switch the automatic connection off.

#include <QString>

#include <functional>

class AppDialogs;
class IniStore;

/// The question's text: `firstKey`'s text, then "Lang_All_00210219_12", an empty line,
/// "Lang_All_00210219_14" and "Lang_All_00210219_15", CR LF between them.
QString PreviousRunQuestion(const QString &firstKey, const std::function<QString(const QString &)> &text);

/// Reads "OpenPortRes" and then "Get_PrtName_Res" from the connect records and asks
/// the OK/Cancel question "Warn" when one says the last attempt did not end well. True when the user chose
/// OK: AutoConnect goes off for this run. `text` empty: LangText.
bool PreviousRunCheck(const IniStore &records, AppDialogs *dialogs,
                      std::function<QString(const QString &)> text = {});
