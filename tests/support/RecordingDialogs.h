/*
 * Stands in for the program's dialogs in tests: every box or question is appended to shown as one
 * string, and every question returns answer at once.
 */
#pragma once
// The program's boxes for tests: each call is recorded; questions get a set answer.

#include "base/AppDialogs.h"

#include <QStringList>

class RecordingDialogs : public AppDialogs
{
public:
    // Each entry is caption|text, or the text after an info|, msg| or ask| prefix, in the order
    // the calls came.
    QStringList shown;
    bool answer = false;
    // Counts AskTopmost calls only; the other questions are counted only through shown.
    int topmostAsked = 0;

    void ShowErrorBox(const QString &caption, const QString &text) override
    {
        shown << caption + QLatin1Char('|') + text;
    }
    void ShowInfoBox(const QString &text) override { shown << QStringLiteral("info|") + text; }
    void ShowMessageWindow(const QString &text, int, int) override { shown << QStringLiteral("msg|") + text; }
    bool AskQuestion(const QString &text, int, int) override
    {
        shown << QStringLiteral("ask|") + text;
        return answer;
    }
    bool AskTopmost(const QString &caption, const QString &text) override
    {
        ++topmostAsked;
        shown << caption + QLatin1Char('|') + text;
        return answer;
    }
};
