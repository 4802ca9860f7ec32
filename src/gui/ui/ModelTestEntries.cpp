/*
 * Adds a "SetDefPrt" item to the "+" menu's Test submenu. Triggering it asks for a model name,
 * preset with the DefPrt value stored in PrtInfo, and writes the answer back. Cancelling writes
 * nothing. askModelName holds the question, so the dialog can be replaced without touching the
 * click handler.
 */
#include "ModelTestEntries.h"

#include "TfrmSetTool.h"

#include "../params/MoreMenu.h"

#include "app/AppContext.h"
#include "model/ModelBox.h"
#include "model/PrtInfoStore.h"
#include "model/TKovuVar.h"

#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>

ModelTestEntries::ModelTestEntries(TfrmSetTool *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("ModelTestEntries"));
    // The default question is a modal text dialog over the window. When ok is false the user
    // cancelled and no value is returned. An accepted empty text is still a value and gets
    // written.
    askModelName = [window](const QString &title, const QString &prompt,
                            const QString &preset) -> std::optional<QString> {
        bool ok = false;
        const QString answer = QInputDialog::getText(window, title, prompt, QLineEdit::Normal, preset, &ok);
        if (!ok)
            return std::nullopt;
        return answer;
    };
}

void ModelTestEntries::mitemSetDefPrtClick()
{
    // Without the model state there is no PrtInfo store to read or write, so the click does
    // nothing.
    if (!KovuVar())
        return;
    IniStore &prtInfo = KovuVar()->PrtInfo().ini();
    const std::optional<QString> answer = askModelName(QStringLiteral("Please Input ModelName"),
                                                       QStringLiteral("ModelName:"), ReadDefPrt(prtInfo));
    if (answer)
        WriteDefPrt(prtInfo, *answer);
}

void InstallModelTestEntries(TfrmSetTool *window)
{
    QMenu *test = MoreTestMenu(window);
    if (!test)
        return;
    // Parented to the window, so the entries object and the action's connection to it last as long
    // as the window.
    auto *entries = new ModelTestEntries(window);
    QAction *setDefPrt = test->addAction(QStringLiteral("SetDefPrt"));
    setDefPrt->setObjectName(QStringLiteral("mitemSetDefPrt"));
    QObject::connect(setDefPrt, &QAction::triggered, entries, &ModelTestEntries::mitemSetDefPrtClick);
}
