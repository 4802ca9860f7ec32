/*
 * Looks up language texts with the key as fallback, and shows error and info boxes only when a
 * dialogs object was supplied.
 */
#include "firmware/ScreenEnv.h"

#include "base/AppDialogs.h"
#include "lang/LangFile.h"

QString ScreenEnv::text(const QString &key)
{
    const QString shown = LangText(key);
    return shown.isEmpty() ? key : shown;
}

void ScreenEnv::error(const QString &key) const
{
    // Both the title and the message go through text(), so a key with no translation is shown as
    // itself.
    if (dialogs)
        dialogs->ShowErrorBox(text(QStringLiteral("_MSG_Title_Error")), text(key));
}

void ScreenEnv::info(const QString &shown) const
{
    if (dialogs)
        dialogs->ShowInfoBox(shown);
}
