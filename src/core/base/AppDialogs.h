#pragma once
// The program's own boxes as core code asks for them. The GUI shows its message
// window, information box and question window (from any thread, through a blocking
// call to the GUI thread); tests record what was asked.

#include "base/UserMessages.h"

#include <QString>

class AppDialogs : public UserMessages
{
public:
    /// Information icon, caption "_MSG_Title_Message".
    virtual void ShowInfoBox(const QString &text) = 0;
    /// The message window with OK alone; its size also becomes its minimum.
    virtual void ShowMessageWindow(const QString &text, int height = 113, int width = 396) = 0;
    /// The message window with OK and Cancel; true when OK was pressed.
    virtual bool AskQuestion(const QString &text, int height = 390, int width = 396) = 0;
    /// A topmost question with OK and Cancel, Cancel the default: "Enter DMode?".
    virtual bool AskTopmost(const QString &caption, const QString &text) = 0;
};
