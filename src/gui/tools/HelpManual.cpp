/*
 * Works out the manual's path below the program folder and opens it through the caller's `open`
 * function, showing an error box when the file is missing or opening fails.
 */
#include "tools/HelpManual.h"

#include "base/UserMessages.h"
#include "lang/LangFile.h"
#include "tools/ToolSession.h"

#include <QDir>
#include <QFileInfo>

QString HelpManualPath(const QString &programFolder)
{
    // For example, "C:/App" gives "C:/App/help/manual/index.html".
    return QDir(programFolder).filePath(QStringLiteral("help/manual/index.html"));
}

bool OpenHelpManual(const QString &programFolder, UserMessages *messages,
                    const std::function<bool(const QUrl &)> &open)
{
    const QString path = HelpManualPath(programFolder);
    // Shows the box only when messages is set. It returns false either way, and the path is shown
    // with the platform's separators.
    auto fail = [messages](const QString &key, const QString &arg) {
        if (messages)
            messages->ShowErrorBox(LangText(QStringLiteral("_MSG_Title_Error")), ToolMessage(key, {arg}));
        return false;
    };
    if (!QFileInfo::exists(path))
        return fail(QStringLiteral("Tools_Err_NoManual"), QDir::toNativeSeparators(path));
    if (!open(QUrl::fromLocalFile(path)))
        return fail(QStringLiteral("Tools_Err_NoBrowser"), QDir::toNativeSeparators(path));
    return true;
}
