/*
 * Wires the Files page into the main window: builds it from the window's jobs, dialogs and model,
 * reconfigures it on each model change, installs the space query the window runs on the printer
 * thread, and adds three Test menu items. The model name reaches that query through a
 * mutex-guarded holder, and readings return to the page by a queued call guarded by a QPointer, so
 * a page closed meanwhile is skipped.
 */
#include "files/FilesHook.h"

#include "app/GuiDialogs.h"
#include "files/FilesPage.h"
#include "ui/TfrmSetTool2.h"

#include "files/FreeSpace.h"
#include "files/StorageSpace.h"

#include "app/AppContext.h"
#include "app/TGlobalVar.h"
#include "base/PrinterJobs.h"
#include "lang/LangFile.h"
#include "model/TKovuVar.h"
#include "params/MoreMenu.h"
#include "protocol/CommandLayer.h"
#include "protocol/PortGuard.h"
#include "protocol/Vocabulary.h"
#include "ui/PagePanel.h"
#include "ui/TfrmSetTool.h"

#include <QMenu>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

namespace
{

/// The model the page switch's space query asks about: written on the GUI thread at
/// each model change, read on the printer thread.
class SharedModel
{
public:
    void set(const QString &model)
    {
        // The lock keeps a write on the GUI thread from overlapping a read on the printer thread.
        const QMutexLocker lock(&m_mutex);
        m_model = model;
    }
    QString get() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_model;
    }

private:
    mutable QMutex m_mutex;
    QString m_model;
};

void formatDisk(TfrmSetTool *window)
{
    GuiDialogs *dialogs = window->Dialogs();
    // The work goes through the window's job runner; a missing KovuVar ends it without a box.
    window->Jobs().Run(
        [dialogs] {
            if (!KovuVar())
                return;
            DevicePortGuard port(KovuVar()->DevPrt());
            // The first failure picks the message: a port that will not open gives _Err_OpenPort,
            // a refused action _Err_WriteData, and success shows nothing.
            const char *fault = !port.isOpen() ? "_Err_OpenPort"
                                : !KovuVar()->DevPrt().SendAction(Quoted("fs_fatfs_format_disk"))
                                    ? "_Err_WriteData"
                                    : nullptr;
            if (fault && dialogs) // the boxes may be asked for from the printer thread
                dialogs->ShowErrorBox(LangText(QStringLiteral("_MSG_Title_Error")),
                                      LangText(QLatin1String(fault)));
        },
        window, {});
}

void logUsedCapacity(TfrmSetTool *window)
{
    window->Jobs().Run(
        [] {
            CommandLayer &cmd = Cmd();
            // The port is closed quietly first so the guard opens it afresh, and pending input is
            // drained so the reply read belongs to this query.
            cmd.ClosePortQuiet();
            PortGuard port(cmd);
            if (!port.isOpen())
                return;
            cmd.DrainInput();
            int count = 0;
            const QString reply = cmd.GetValue(Key::use_capacity, count);
            if (GlobalVar())
                GlobalVar()->Log().WriteLine(QStringLiteral("use_capacity: ") + reply);
        },
        window, {});
}

void addTestItems(TfrmSetTool *window)
{
    QMenu *test = MoreTestMenu(window);
    if (!test)
        return;
    // Each item's object name equals its label, and its handler runs in the window's context, so
    // the connection goes with the window.
    const auto item = [window, test](const char *name, auto handler) {
        QAction *action = test->addAction(QLatin1String(name));
        action->setObjectName(QLatin1String(name));
        QObject::connect(action, &QAction::triggered, window, handler);
    };
    item("mitemFs_fatfs_format_disk", [window] { formatDisk(window); });
    item("mitem_MY_GetVal_PARA_use_capacity", [window] { logUsedCapacity(window); });
    // The holder is shared by the lambda's copies; the QPointer turns null once the test window is
    // destroyed, so the next click builds a new one.
    auto compact = std::make_shared<QPointer<TfrmSetTool2>>();
    item("mitemShowFrmSetTool2", [window, compact] {
        if (!*compact)
            *compact = TfrmSetTool2::AsTestWindow(window);
        (*compact)->show();
        (*compact)->raise();
    });
}

} // namespace

FilesPage *InstallFilesPage(TfrmSetTool *window)
{
    PagePanel *panel = window->Page(QStringLiteral("pnlFiles"));
    // A window without pnlFiles gets no page and no space query.
    if (!panel)
        return nullptr;
    FilesEnv env;
    env.jobs = &window->Jobs();
    env.dialogs = window->Dialogs();
    env.model = [window] { return window->ModelNames().basName; };
    auto *page = new FilesPage(env, panel->body());
    auto *layout = new QVBoxLayout(panel->body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);

    auto model = std::make_shared<SharedModel>();
    QObject::connect(window, &TfrmSetTool::modelChanged, page,
                     [page, model](const QString &, const QString &basName) {
                         // Updated before the page reconfigures, so a later space query asks about
                         // the new model.
                         model->set(basName);
                         page->ApplyTexts(); // every language switch ends with a model change
                         page->ConfigureForModel();
                     });
    // Opening the Files, Fonts or firmware page asks for the space, on the printer
    // thread with the port open; the line reaches the page on its own thread.
    const QPointer<FilesPage> target(page);
    const bool debug = GlobalVar() && GlobalVar()->DebugMode();
    window->SpaceQuery = [model, target, debug] {
        // The reading is taken even if the page is gone; only its delivery is skipped.
        const SpaceReading reading = GetSpace(Cmd(), StoragePrinterOfModel(model->get(), debug), FreeSpace());
        if (!target)
            return; // the window is closing
        // Posted to the page's thread; target is checked again there because the page may be
        // deleted between posting and delivery.
        QMetaObject::invokeMethod(
            target.data(),
            [target, reading] {
                if (target)
                    target->ShowSpace(reading);
            },
            Qt::QueuedConnection);
    };
    addTestItems(window);
    return page;
}
