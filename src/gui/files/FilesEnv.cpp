#include "files/FilesEnv.h"

#include "app/AppContext.h"
#include "app/TGlobalVar.h"
#include "base/AppDialogs.h"
#include "lang/LangFile.h"

StoragePrinter FilesEnv::printer() const
{
    return StoragePrinterOfModel(model ? model() : QString(), GlobalVar() && GlobalVar()->DebugMode());
}

QString FilesEnv::text(const char *key)
{
    return LangText(QLatin1String(key));
}

void FilesEnv::warn(const QString &message) const
{
    if (dialogs)
        dialogs->ShowErrorBox(text("_MSG_Title_Warn"), message);
}

void FilesEnv::error(const QString &message) const
{
    if (dialogs)
        dialogs->ShowErrorBox(text("_MSG_Title_Error"), message);
}
