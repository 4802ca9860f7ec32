/*
 * Asks at start-up about a connect attempt the last run left unfinished, as the connect records
 * show it. An open result of "UnKnown" or "Failed" asks first. If that question is declined, or
 * the open went well, an unfinished name step asks second. The result is true only when a question
 * is accepted; without a dialog object nothing is asked and the result is false.
 */
#include "connect/PreviousRunCheck.h"

#include "base/AppDialogs.h"
#include "base/IniStore.h"
#include "lang/LangFile.h"
#include "connect/ConnectRecords.h"

using namespace ConnectRecordKey;

QString PreviousRunQuestion(const QString &firstKey, const std::function<QString(const QString &)> &text)
{
    // The question is made of four language texts: the given first line, one fixed line, a blank
    // line, then two more fixed lines, all joined with CRLF.
    const QString crlf = QStringLiteral("\r\n");
    return text(firstKey) + crlf + text(QStringLiteral("Lang_All_00210219_12")) + crlf + crlf +
           text(QStringLiteral("Lang_All_00210219_14")) + crlf + text(QStringLiteral("Lang_All_00210219_15"));
}

bool PreviousRunCheck(const IniStore &records, AppDialogs *dialogs,
                      std::function<QString(const QString &)> text)
{
    // An empty text function falls back to the language file.
    if (!text)
        text = [](const QString &key) { return LangText(key); };
    const auto ask = [&](const char *firstKey) {
        return dialogs && dialogs->AskTopmost(QStringLiteral("Warn"),
                                              PreviousRunQuestion(QLatin1String(firstKey), text));
    };
    const QString opened = records.readText(OpenPortSection, OpenPortRes);
    // OK ends the check; Cancel goes on to the name record.
    if ((opened == Unknown || opened == Failed) && ask("Lang_All_00210219_13"))
        return true;
    if (records.readText(PrtNameSection, GetPrtNameRes) == Unknown)
        return ask("Lang_All_00210219_11");
    return false;
}
