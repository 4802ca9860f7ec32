#pragma once
// How core code raises an error box without knowing about windows. The GUI shows a
// message box (a blocking call back to the GUI thread); the CLI prints a line on stderr.

#include <QString>

class UserMessages
{
public:
    virtual ~UserMessages() = default;
    virtual void ShowErrorBox(const QString &caption, const QString &text) = 0;
};

/// Texts the command layer shows, looked up once at start-up from the language file
/// and kept ("_MSG_Title_Error", "_Err_OpenPort", ...). Empty until loaded.
struct CommonTexts {
    QString MsgTitleMessage;
    QString MsgTitleError;
    QString MsgTitleWarn;
    QString ErrCreatePrinter;
    QString ErrOpenPort;
    QString ErrWriteData;
    QString ErrReadData;
    QString ErrCheckSum;
    QString ErrImageConversion; // "_E_IC"
    QString ErrImageTooWide;    // "_E_ITW"
    QString ProbeNoAnswer;      // "FormDownloadFont_ErrIO"
};
