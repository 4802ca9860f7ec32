/*
 * Forwards each box to the dialogs when there are any and does nothing otherwise. QuestionWindow
 * answers false in that case.
 */
#include "app/TGlobalFunc.h"

#include <QDir>

void TGlobalFunc::ErrorBox(const QString &caption, const QString &text) const
{
    if (m_dialogs)
        m_dialogs->ShowErrorBox(caption, text);
}

void TGlobalFunc::InfoBox(const QString &text) const
{
    if (m_dialogs)
        m_dialogs->ShowInfoBox(text);
}

void TGlobalFunc::MessageWindow(const QString &text, int height, int width) const
{
    if (m_dialogs)
        m_dialogs->ShowMessageWindow(text, height, width);
}

bool TGlobalFunc::QuestionWindow(const QString &text, int height, int width) const
{
    return m_dialogs && m_dialogs->AskQuestion(text, height, width);
}

bool TGlobalFunc::ForceFolder(const QString &folder)
{
    // Also true when the folder already existed.
    return QDir().mkpath(folder);
}

QString TGlobalFunc::WithSeparator(const QString &folder)
{
    // Checks only for '/': "a" becomes "a/", while "a/" is returned unchanged.
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
