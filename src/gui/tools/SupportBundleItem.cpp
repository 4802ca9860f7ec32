#include "tools/SupportBundleItem.h"

#include "params/MoreMenu.h"
#include "ui/JobBar.h"
#include "ui/PrinterPanel.h"
#include "ui/TfrmSetTool.h"

#include "app/AppContext.h"
#include "app/TGlobalVar.h"
#include "base/PrinterJobs.h"
#include "lang/LangFile.h"
#include "link/FlightRecorder.h"
#include "model/TKovuVar.h"
#include "protocol/CommandLayer.h"
#include "tools/SupportBundle.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>

namespace
{

/// What the window knows, gathered on its own thread; the port setting is the printer
/// thread's to read.
SupportFacts WindowFacts(TfrmSetTool *window)
{
    SupportFacts facts;
    if (KovuVar())
        facts.model = KovuVar()->SelectedModelName;
    if (window->Printer() && window->Printer()->edtVersion)
        facts.firmwareVersion = window->Printer()->edtVersion->text();
    facts.recorderFolder =
        FlightRecorderFolder().isEmpty() ? DefaultFlightRecorderFolder() : FlightRecorderFolder();
    if (const TGlobalVar *global = GlobalVar()) {
        if (global->DebugMode())
            facts.debugLogFolder = global->DebugBaseFolder() + QStringLiteral("Log/DebugLog/");
        facts.settingsPlaces = SettingsPlaces(global->ProgramFolder, global->UserDataFolder,
                                              KovuVar() ? KovuVar()->ProfileDataFolder() : QString());
    }
    return facts;
}

} // namespace

bool SaveSupportBundle(TfrmSetTool *window, const QString &path)
{
    PrinterJob job;
    job.name = QStringLiteral("support bundle");
    job.queueWhenBusy = true;
    job.run = [facts = WindowFacts(window), path](JobContext &) mutable -> JobResult {
        facts.portSetting = Cmd().CurrentPortSetting;
        QString why;
        if (!WriteSupportBundle(path, facts, &why))
            return PrinterError{LangText(QStringLiteral("Lang_Bundle_Failed")).arg(path, why)};
        return std::nullopt;
    };
    job.succeeded = [window, path] {
        if (window->JobLine())
            window->JobLine()->ShowText(LangText(QStringLiteral("Lang_Bundle_Saved")).arg(path));
    };
    return window->Jobs().Start(std::move(job), window);
}

void InstallSupportBundleItem(TfrmSetTool *window)
{
    QMenu *menu = MoreMenu(window);
    if (!menu)
        return;
    QAction *item = menu->addAction(LangText(QStringLiteral("Lang_Bundle_Menu")));
    item->setObjectName(QStringLiteral("mitemSupportBundle"));
    QObject::connect(item, &QAction::triggered, window, [window] {
        const QString path = QFileDialog::getSaveFileName(
            window, LangText(QStringLiteral("Lang_Bundle_Menu")).remove(QStringLiteral("...")),
            QDir::home().filePath(DefaultSupportBundleName()), QStringLiteral("*.tar.gz"));
        if (!path.isEmpty())
            SaveSupportBundle(window, path);
    });
}
