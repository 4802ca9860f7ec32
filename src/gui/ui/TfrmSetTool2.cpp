/*
 * Builds the compact window: a model box, a "+" button that pops up a menu, a tab widget whose one
 * page holds the auto-template frame, and a job line at the foot. It has two ways in. The public
 * constructor delegates to the private one with no shared jobs, so the window creates its own
 * PrinterJobs and then sets up the command layer. AsTestWindow instead passes the main window's
 * jobs and dialogs, so m_ownJobs stays empty and that set-up is skipped. FormCreate builds the
 * widgets, applies the texts, fills the model box and runs cmbPrtsChange once, so the frame starts
 * configured for the first model.
 */
#include "ui/TfrmSetTool2.h"

#include "ui/JobBar.h"
#include "ui/TfrmSetTool.h"

#include "../app/GuiDialogs.h"
#include "files/TfraDownAutoTempFile.h"
#include "link/OpenFailureExplainer.h"
#include "tools/SupportBundleItem.h"

#include "app/AppContext.h"
#include "app/StartupArgs.h"
#include "app/TGlobalVar.h"
#include "base/PrinterJobs.h"
#include "lang/LangFile.h"
#include "link/Transport.h"
#include "model/OemRules.h"
#include "protocol/CommandLayer.h"
#include "protocol/CommandSupportLibrary.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace
{

// FormCreate applies these as the window's minimum size.
constexpr int MinimumWidth = 648;
constexpr int MinimumHeight = 480;

QString globalText(const char *key)
{
    // Reads `key` from the "Global" section of the base language file, not from the current
    // language.
    return LangFileText(QLatin1String(BaseLangFileName), QStringLiteral("Global"), QLatin1String(key));
}

} // namespace

TfrmSetTool2::TfrmSetTool2(GuiDialogs *dialogs, const QString &virtualPrinter, QWidget *parent)
    : TfrmSetTool2(nullptr, dialogs, parent)
{
    // The delegating constructor's body runs after the target constructor has finished, so this
    // set-up comes after FormCreate and after its first cmbPrtsChange.
    setUpOwnPrinterThread(virtualPrinter);
}

// m_ownJobs is declared before m_jobs, so it is already built when m_jobs takes its pointer. With
// a parent, Qt::Window makes this a separate top-level window that the parent still deletes.
TfrmSetTool2::TfrmSetTool2(PrinterJobs *sharedJobs, GuiDialogs *dialogs, QWidget *parent)
    : QWidget(parent, parent ? Qt::Window : Qt::WindowFlags()),
      m_ownJobs(sharedJobs ? nullptr : std::make_unique<PrinterJobs>()),
      m_jobs(sharedJobs ? sharedJobs : m_ownJobs.get()), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmSetTool2"));
    FormCreate();
}

TfrmSetTool2 *TfrmSetTool2::AsTestWindow(TfrmSetTool *main)
{
    return new TfrmSetTool2(&main->Jobs(), main->Dialogs(), main);
}

TfrmSetTool2::~TfrmSetTool2()
{
    // The own printer thread ends first: nothing below may still be in use there.
    if (m_ownJobs) {
        // Only the owning window shuts the thread down; shared jobs belong to the main window.
        // Cmd().Messages is cleared only while it still points at this window's dialogs.
        m_ownJobs->Shutdown();
        if (Cmd().Messages == m_dialogs)
            Cmd().Messages = nullptr;
    }
}

void TfrmSetTool2::setUpOwnPrinterThread(const QString &virtualPrinter)
{
    if (m_dialogs)
        m_dialogs->setParentWindow(this);
    Cmd().Messages = m_dialogs;
    m_jobs->SetTexts([](const QString &key) { return LangText(key); });
    m_jobs->SetPortCloser([] { Cmd().ClosePortQuiet(); });
    ExplainOpenFailures(*m_jobs);
    m_jobs->SetSnapshotTaker([] {
        const CommandLayer &cmd = Cmd();
        return PrinterSnapshot{cmd.CurrentPortSetting, cmd.PortIsOpen, cmd.ProtocolGeneration};
    });
    // The shared set-up of the main window: the transport's printer object.
    if (!Cmd().Handle) {
        const int created = PrinterCreator(&Cmd().Handle, QString::fromLatin1(TransportModelId));
        if (created != TransportOk && m_dialogs)
            m_dialogs->ShowErrorBox(LangText(QStringLiteral("_MSG_Title_Error")),
                                    LangText(QStringLiteral("_Err_CreatePrinter")) + QLatin1Char(':') +
                                        QString::number(created));
    }
    // Queued on the printer thread, which owns the command layer. The port is marked closed. A
    // non-empty virtual printer replaces the port setting, while an empty one keeps the current
    // setting.
    m_jobs->Request([virtualPrinter] {
        Cmd().PortIsOpen = false;
        if (!virtualPrinter.isEmpty())
            Cmd().CurrentPortSetting = virtualPrinter;
    });
    CmdsLib().RegisterPortFunctions();
}

void TfrmSetTool2::FormCreate()
{
    cmbPrts = new QComboBox(this);
    cmbPrts->setObjectName(QStringLiteral("cmbPrts"));
    btnMain = new QPushButton(QStringLiteral("+"), this);
    btnMain->setObjectName(QStringLiteral("btnMain"));
    pgcMain = new QTabWidget(this);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    auto *tabsA = new QWidget(pgcMain);
    tabsA->setObjectName(QStringLiteral("tabsA"));
    auto *pnl = new QWidget(tabsA);
    pnl->setObjectName(QStringLiteral("pnlDownAutoTempFile"));
    FilesEnv env;
    env.jobs = m_jobs;
    env.dialogs = m_dialogs;
    // Reads m_modelNames each time it is called, so the frame always sees the model chosen most
    // recently.
    env.model = [this] { return m_modelNames.basName; };
    m_frame = new TfraDownAutoTempFile(env, pnl);
    (new QVBoxLayout(pnl))->addWidget(m_frame);
    auto *tabLayout = new QVBoxLayout(tabsA);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->addWidget(pnl);
    pgcMain->addTab(tabsA, QString());
    // The tab bar is hidden because the widget holds only one page.
    pgcMain->tabBar()->hide(); // the only visible page

    PMenuMain = new QMenu(this);
    PMenuMain->setObjectName(QStringLiteral("PMenuMain"));
    m_filesMenu = PMenuMain->addMenu(QString());
    m_autoTmpItem = m_filesMenu->addAction(QString());
    m_autoTmpItem->setObjectName(QStringLiteral("mitemAutoTmp"));
    connect(m_autoTmpItem, &QAction::triggered, this, [this, tabsA] { pgcMain->setCurrentWidget(tabsA); });
    connect(btnMain, &QPushButton::clicked, this, &TfrmSetTool2::btnMainClick);

    m_jobBar = new JobBar(*m_jobs, this);
    SupportBundleItem::Host bundleHost;
    bundleHost.window = this;
    bundleHost.jobs = m_jobs;
    bundleHost.jobLine = m_jobBar;
    m_bundleItem = new SupportBundleItem(PMenuMain, std::move(bundleHost));
    auto *top = new QHBoxLayout;
    top->addWidget(cmbPrts, 1);
    top->addWidget(btnMain);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pgcMain, 1);
    layout->addWidget(m_jobBar);
    // cmbPrts is the receiver, so this connection ends with the box. No model change can start
    // while an exchange runs.
    connect(m_jobs, &PrinterJobs::busyChanged, cmbPrts, [this](bool busy) { cmbPrts->setEnabled(!busy); });

    setMinimumSize(MinimumWidth, MinimumHeight);
    ApplyTexts();
    fillModelBox();
    // Connected after fillModelBox so that filling does not trigger a change. The explicit call
    // then runs the change once for the first entry.
    connect(cmbPrts, &QComboBox::currentIndexChanged, this, &TfrmSetTool2::cmbPrtsChange);
    cmbPrtsChange();
}

void TfrmSetTool2::ApplyTexts()
{
    TOemClass *oem = GlobalVar() ? GlobalVar()->Oem() : nullptr;
    const QString version = oem ? OemVersion(*oem, globalText("_Version")) : globalText("_Version");
    QString caption = LangText(QStringLiteral("Lang_Word_PrtSetTool")) + QStringLiteral("  ") + version;
    // Style 2 appends the composite caption part. Style 1 appends the suffix in parentheses only
    // when it is non-empty; suffix "X" gives "…  (X)".
    if (oem && oem->CaptionStyle == 2)
        caption += QStringLiteral("  ") + LangText(QStringLiteral("Lang_CaptionPartComp"));
    else if (oem && oem->CaptionStyle == 1 && !oem->CaptionSuffix.isEmpty())
        caption += QStringLiteral("  (") + oem->CaptionSuffix + QLatin1Char(')');
    // In debug mode the caption also shows the tool type and company key, for example " (T K)".
    if (oem && GlobalVar()->DebugMode())
        caption +=
            QStringLiteral(" (") + oem->ToolType + QLatin1Char(' ') + oem->CompanyKey + QLatin1Char(')');
    setWindowTitle(caption);
    pgcMain->setTabText(0, LangText(QStringLiteral("gpbDLFiles")));
    m_filesMenu->setTitle(LangText(QStringLiteral("PMenuMain_Files")));
    m_autoTmpItem->setText(LangText(QStringLiteral("PMenuMain_AutoTmp")));
    if (m_bundleItem)
        m_bundleItem->ApplyTexts();
    m_frame->ApplyTexts();
}

void TfrmSetTool2::fillModelBox()
{
    TOemClass *oem = GlobalVar() ? GlobalVar()->Oem() : nullptr;
    const QString fileList = globalText("_PrinterList");
    // With an OEM profile, the OEM rules may replace the file's list. Their messages appear in an
    // info box when dialogs exist.
    const QString list = oem ? OemPrinterList(*oem, fileList,
                                              [this](const QString &text) {
                                                  if (m_dialogs)
                                                      m_dialogs->ShowInfoBox(text);
                                              })
                             : fileList;
    // Blocks currentIndexChanged while the box is cleared and refilled. "A,,B" yields the items A
    // and B, and an empty list leaves the index at -1.
    const QSignalBlocker block(cmbPrts);
    cmbPrts->clear();
    cmbPrts->addItems(list.split(QLatin1Char(','), Qt::SkipEmptyParts));
    cmbPrts->setCurrentIndex(cmbPrts->count() > 0 ? 0 : -1);
}

void TfrmSetTool2::cmbPrtsChange()
{
    ModelBox box;
    for (int i = 0; i < cmbPrts->count(); ++i)
        box.items.append(cmbPrts->itemText(i));
    box.itemIndex = cmbPrts->currentIndex();
    ApplyModelChange(box, m_modelNames, nullptr, &CmdsLib());
    // The frame is reconfigured after the model change, so it reads the newly chosen model.
    m_frame->ConfigureForModel();
}

void TfrmSetTool2::btnMainClick()
{
    // Opens 10 px below the cursor, wherever the button was clicked from.
    PMenuMain->popup(QCursor::pos() + QPoint(0, 10));
}

int TfrmSetTool2::RunAsMainWindow(const StartupArgs &args, GuiDialogs *dialogs)
{
    // The window lives on this stack frame until exec returns. That keeps the references captured
    // by the timer valid.
    TfrmSetTool2 window(dialogs, args.virtualPrinter);
    window.show();
    if (!args.screenshot.isEmpty()) {
        // Documentation and test run: picture the window once it is drawn, then quit.
        QTimer::singleShot(800, &window, [&window, &args] {
            const bool ok = !window.grab().isNull() && window.grab().save(args.screenshot);
            if (!ok)
                fprintf(stderr, "screenshot: %s not written\n", qPrintable(args.screenshot));
            // The exit code is 0 only when the grabbed image is non-null and the file was saved;
            // otherwise it is 1, after a line on stderr.
            QApplication::exit(ok ? 0 : 1);
        });
    }
    return QApplication::exec();
}
