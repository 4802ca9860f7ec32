/*
 * Adds a support-bundle action to a window's "+" menu. A click gets a path from askPath and passes
 * it to Save. Save starts a printer job that writes the bundle from facts gathered on the window
 * thread plus the port setting read inside the job. On success the saved path is shown on the job
 * line. InstallSupportBundleItem builds the Host from a TfrmSetTool window and creates the item.
 */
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

QString menuText()
{
    return LangText(QStringLiteral("Lang_Bundle_Menu"));
}

/// What the window knows, gathered on its own thread; the port setting is the printer
/// thread's to read.
SupportFacts WindowFacts(const SupportBundleItem::Host &host)
{
    // The model is filled only when KovuVar exists. The debug log folder is filled only in debug
    // mode. The settings places need GlobalVar, and without KovuVar their profile folder is empty.
    SupportFacts facts;
    if (KovuVar())
        facts.model = KovuVar()->SelectedModelName;
    if (host.firmwareVersion)
        facts.firmwareVersion = host.firmwareVersion();
    // An empty recorder folder setting falls back to the default folder.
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

SupportBundleItem::SupportBundleItem(QMenu *menu, Host host)
    : QObject(menu), m_host(std::move(host)), m_action(menu->addAction(QString()))
{
    setObjectName(QStringLiteral("SupportBundleItem"));
    m_action->setObjectName(QStringLiteral("mitemSupportBundle"));
    // By default the dialog title is the menu text without "...". It suggests the default bundle
    // name in the home folder and filters on *.tar.gz.
    askPath = [this] {
        return QFileDialog::getSaveFileName(m_host.window, menuText().remove(QStringLiteral("...")),
                                            QDir::home().filePath(DefaultSupportBundleName()),
                                            QStringLiteral("*.tar.gz"));
    };
    ApplyTexts();
    connect(m_action, &QAction::triggered, this, &SupportBundleItem::itemClick);
}

void SupportBundleItem::ApplyTexts()
{
    m_action->setText(menuText());
}

void SupportBundleItem::itemClick()
{
    // A null askPath counts as a cancel, and nothing is written.
    const QString path = askPath ? askPath() : QString();
    if (!path.isEmpty())
        Save(path);
}

bool SupportBundleItem::Save(const QString &path)
{
    PrinterJob job;
    job.name = QStringLiteral("support bundle");
    // Marked to queue when the printer thread is busy.
    job.queueWhenBusy = true;
    // The window facts are gathered now, on the calling thread, and moved into the lambda. mutable
    // lets the job add the port setting, which is read on the job's own thread.
    job.run = [facts = WindowFacts(m_host), path](JobContext &) mutable -> JobResult {
        facts.portSetting = Cmd().CurrentPortSetting;
        QString why;
        if (!WriteSupportBundle(path, facts, &why))
            return PrinterError{LangText(QStringLiteral("Lang_Bundle_Failed")).arg(path, why)};
        return std::nullopt;
    };
    // Captures the job line and the path by value, not this.
    job.succeeded = [jobLine = m_host.jobLine, path] {
        if (jobLine)
            jobLine->ShowText(LangText(QStringLiteral("Lang_Bundle_Saved")).arg(path));
    };
    // Returns Start's own answer, so false means the job was not accepted.
    return m_host.jobs->Start(std::move(job), m_host.window);
}

void InstallSupportBundleItem(TfrmSetTool *window)
{
    QMenu *menu = MoreMenu(window);
    // A window without a "+" menu gets no item.
    if (!menu)
        return;
    SupportBundleItem::Host host;
    host.window = window;
    host.jobs = &window->Jobs();
    host.jobLine = window->JobLine();
    // Empty when the window has no printer panel or the panel has no version edit.
    host.firmwareVersion = [window] {
        return window->Printer() && window->Printer()->edtVersion ? window->Printer()->edtVersion->text()
                                                                  : QString();
    };
    // Parented to the menu through QObject(menu), so the item is deleted with the menu.
    new SupportBundleItem(menu, std::move(host));
}
