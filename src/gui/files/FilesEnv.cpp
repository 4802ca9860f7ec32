/*
 * Gives the file frames a printer snapshot, translated texts, message boxes and a checked list
 * selection, working without a window when jobs, dialogs or model are left empty.
 */
#include "files/FilesEnv.h"

#include "app/AppContext.h"
#include "app/TGlobalVar.h"
#include "base/AppDialogs.h"
#include "lang/LangFile.h"

#include <QListWidget>

StoragePrinter FilesEnv::printer() const
{
    // Without a model function the snapshot is built for an empty model name.
    return StoragePrinterOfModel(model ? model() : QString(), GlobalVar() && GlobalVar()->DebugMode());
}

QString FilesEnv::text(const char *key)
{
    return LangText(QLatin1String(key));
}

void FilesEnv::warn(const QString &message) const
{
    // Without dialogs the message is dropped.
    if (dialogs)
        dialogs->ShowErrorBox(text("_MSG_Title_Warn"), message);
}

void FilesEnv::error(const QString &message) const
{
    if (dialogs)
        dialogs->ShowErrorBox(text("_MSG_Title_Error"), message);
}

QString FilesEnv::selectedName(const QListWidget *list, const QStringList &names,
                               const char *noSelectionKey) const
{
    const int row = list->currentRow();
    // A row outside names' range, or not selected, counts as no selection: row 2 with two names
    // warns and returns an empty string.
    if (row < 0 || row >= names.size() || !list->currentItem() || !list->currentItem()->isSelected()) {
        warn(text(noSelectionKey));
        return QString();
    }
    return names.at(row);
}
