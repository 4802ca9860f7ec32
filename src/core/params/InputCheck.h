#pragma once
// The check of the entered values before anything is written: the first rule that
// fails names its message and nothing is sent. The two password edits are trimmed in
// place, as the page shows them afterwards.

#include <QString>

#include <functional>

class ParamPage;

struct InputCheckResult {
    bool ok = true;
    QString key;     ///< language key of the message ("Lang_Word_WifiPwdLenMin")
    QString message; ///< the message as shown, arguments filled in
};

using LangLookup = std::function<QString(const QString &key)>;

InputCheckResult CheckInput(ParamPage &page, const LangLookup &text);

/// Writers that send the DPL label width also check it as the printer's paper width
/// ("FTNNo_PaperWidth_1"): true when the label width goes out with this write.
bool LabelWidthWritten(const ParamPage &page);
