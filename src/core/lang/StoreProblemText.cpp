/*
 * Picks a translated pattern per problem kind and fills in the file path, plus the kept-aside copy
 * or the language where the kind has one.
 */
#include "lang/StoreProblemText.h"

#include "lang/LangFile.h"

QString StoreProblemText(const StoreProblem &problem)
{
    switch (problem.kind) {
    case StoreProblem::Kind::Unreadable:
        if (!problem.keptAs.isEmpty())
            return LangText(QStringLiteral("Lang_Settings_KeptAside")).arg(problem.path, problem.keptAs);
        return LangText(QStringLiteral("Lang_Settings_Unreadable")).arg(problem.path);
    case StoreProblem::Kind::LanguageUnusable:
        return LangText(QStringLiteral("Lang_Settings_LanguageUnusable")).arg(problem.path, problem.language);
    case StoreProblem::Kind::RecordStopped:
        return LangText(QStringLiteral("Lang_Recorder_Stopped")).arg(problem.path);
    case StoreProblem::Kind::NotWritten:
        // NotWritten, like any value the switch does not name, falls through to the not-written
        // text below.
        break;
    }
    return LangText(QStringLiteral("Lang_Settings_NotWritten")).arg(problem.path);
}
