/*
 * Creates the parameter page inside body with a margin-free layout and copies the factory and
 * debug mode flags into it. Every model change from the window re-applies the texts and then sets
 * the page up for that model. When the page reports that production settings were applied, a
 * reconnect is scheduled one second later through the window's PortConnection child, if one
 * exists.
 */
#include "params/ParamPageHook.h"

#include "app/AppContext.h"
#include "app/GuiDialogs.h"
#include "app/TGlobalVar.h"
#include "link/PortConnection.h"
#include "params/ParamPageWidget.h"
#include "ui/TfrmSetTool.h"

#include <QTimer>
#include <QVBoxLayout>

ParamPageWidget *InstallParamPage(TfrmSetTool *window, QWidget *body, PrinterJobs *jobs, GuiDialogs *dialogs,
                                  bool factoryMode)
{
    auto *page = new ParamPageWidget(jobs, dialogs, body);
    page->factoryMode = factoryMode;
    // Debug mode is read once, at install time.
    page->debugMode = GlobalVar() && GlobalVar()->DebugMode();
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    QObject::connect(window, &TfrmSetTool::modelChanged, page, [page](const QString &model) {
        // The texts are re-applied before ApplyModel, so the page set-up and its final refresh run
        // on the new language's texts.
        page->ApplyTexts();
        page->ApplyModel(model);
    });
    // After the production-line window wrote, the printer restarts: connect again once
    // it has had a moment.
    QObject::connect(page, &ParamPageWidget::productionSettingsApplied, window, [window] {
        // The timer uses the connection as its context object, so the reconnect is dropped if the
        // connection is destroyed before the second passes.
        if (auto *connection = window->findChild<PortConnection *>())
            QTimer::singleShot(1000, connection, &PortConnection::ConnectPrinter);
    });
    return page;
}
