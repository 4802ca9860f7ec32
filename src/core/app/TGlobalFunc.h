#pragma once
// Shared functions of every window: the program's boxes and folder helpers.
// One process-wide instance, created first at start-up.

#include "base/AppDialogs.h"

#include <QString>

class TGlobalFunc
{
public:
    explicit TGlobalFunc(AppDialogs *dialogs) : m_dialogs(dialogs) {}
    TGlobalFunc(const TGlobalFunc &) = delete;
    TGlobalFunc &operator=(const TGlobalFunc &) = delete;

    AppDialogs *Dialogs() const { return m_dialogs; }

    void ErrorBox(const QString &caption, const QString &text) const;
    void InfoBox(const QString &text) const;
    void MessageWindow(const QString &text, int height = 113, int width = 396) const;
    bool QuestionWindow(const QString &text, int height = 390, int width = 396) const;

    /// Creates `folder` and its parents; true when it exists afterwards.
    static bool ForceFolder(const QString &folder);
    /// `folder` with one trailing separator.
    static QString WithSeparator(const QString &folder);

private:
    AppDialogs *m_dialogs;
};
