#include "TfrmSetTool.h"

#include "JobBar.h"
#include "ModelTestEntries.h"
#include "PagePanel.h"
#include "PrinterPanel.h"
#include "ReplyTimingBox.h"

#include "../app/GuiDialogs.h"
#include "../files/FilesHook.h"
#include "../files/FilesPage.h"
#include "tools/SupportBundleItem.h"
#include "../firmware/FirmwareHook.h"
#include "tools/ToolsHook.h"
#include "../lang/LanguageFont.h"
#include "../link/OpenFailureExplainer.h"
#include "../link/PortConnection.h"
#include "firmware/CheckVerHook.h"

#include "app/AppContext.h"
#include "app/StartupTimeline.h"
#include "app/TGlobalVar.h"
#include "base/ProgramFolder.h"
#include "base/StoreProblems.h"
#include "console/ConsoleHook.h"
#include "firmware/FontLibHook.h"
#include "fonts/FontsHook.h"
#include "fonts/TfraDownFonts.h"
#include "lang/LangFile.h"
#include "lang/StoreProblemText.h"
#include "lang/TConstLangV.h"
#include "link/Transport.h"
#include "model/ModelGroups.h"
#include "model/TKovuVar.h"
#include "params/ParamPageHook.h"
#include "params/ParamPageWidget.h"
#include "protocol/CommandLayer.h"
#include "protocol/CommandSupportLibrary.h"

#include "status/StatusFrames.h"
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

struct TfrmSetTool::PageDef {
    const char *key;     // toolbar button and language key: "btnT_Config"
    const char *picture; // picture button: "btnT2_Config"
    const char *panel;   // page panel, empty for the font-library window
    QStyle::StandardPixmap icon;
};

const QList<TfrmSetTool::PageDef> &TfrmSetTool::PageDefs()
{
    static const QList<PageDef> defs = {
        {"btnT_Config", "btnT2_Config", "pnlConfig", QStyle::SP_FileDialogDetailedView},
        {"btnT_Fonts", "btnT2_Fonts", "pnlFont", QStyle::SP_FileDialogContentsView},
        {"btnT_Files", "btnT2_Files", "pnlFiles", QStyle::SP_DirIcon},
        {"btnT_Test", "btnT2_Test", "pnlTest", QStyle::SP_DialogApplyButton},
        {"btnT_CT", "btnT2_CT", "pnlCT", QStyle::SP_FileDialogListView},
        {"btnT_DFU", "btnT2_DFU", "pnlDFU", QStyle::SP_ArrowUp},
        {"btnT_DownFontLib", "btnT2_DownFontLib", "", QStyle::SP_DialogSaveButton},
        {"btnT_System", "btnT2_System", "pnlSystem", QStyle::SP_FileDialogInfoView},
    };
    return defs;
}

TfrmSetTool::TfrmSetTool(const StartupArgs &args, GuiDialogs *dialogs, QWidget *parent)
    : QWidget(parent), m_args(args), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmSetTool"));
    FormCreate();
}

TfrmSetTool::~TfrmSetTool()
{
    // The printer thread ends first (bounded): nothing below may still be in use there.
    m_jobs.Shutdown();
    SetStoreProblemHandler({});
    m_startupTimer.stop();
    m_pageTimer.stop();
    if (Cmd().Messages == m_dialogs)
        Cmd().Messages = nullptr;
}

void TfrmSetTool::closeEvent(QCloseEvent *event)
{
    // An exchange under way is cancelled and given a bounded time to end at its next
    // step (it may still wait for a box on this thread); the window closes when it has
    // ended or when the time is up, never waiting for ever on the printer.
    if (m_jobs.Busy() && !m_quitDeadline.isActive() && !m_closeRequested) {
        m_closeRequested = true;
        m_jobs.Cancel();
        m_quitDeadline.start();
        event->ignore();
        return;
    }
    if (m_jobs.Busy() && m_quitDeadline.isActive()) {
        event->ignore();
        return;
    }
    m_quitDeadline.stop();
    QWidget::closeEvent(event);
}

void TfrmSetTool::setUpPrinterThread()
{
    // The printer thread owns the command layer: the window asks it for snapshots and
    // closes the port of a cancelled job there.
    m_jobs.SetTexts([](const QString &key) { return LangText(key); });
    m_jobs.SetPortCloser([] { Cmd().ClosePortQuiet(); });
    ExplainOpenFailures(m_jobs);
    m_jobs.SetSnapshotTaker([] {
        const CommandLayer &cmd = Cmd();
        return PrinterSnapshot{cmd.CurrentPortSetting, cmd.PortIsOpen, cmd.ProtocolGeneration};
    });
    m_quitDeadline.setSingleShot(true);
    m_quitDeadline.setInterval(int(PrinterJobs::DefaultQuitDeadline.count()));
    connect(&m_quitDeadline, &QTimer::timeout, this, &QWidget::close);
    m_jobBar = new JobBar(m_jobs, this);
    // A settings file that cannot be read or written says so on the job line; stores
    // are written on either thread.
    SetStoreProblemHandler([bar = QPointer<JobBar>(m_jobBar)](const StoreProblem &problem) {
        if (bar)
            QMetaObject::invokeMethod(
                bar, [bar, problem] { bar->ShowText(StoreProblemText(problem)); }, Qt::QueuedConnection);
    });
}

void TfrmSetTool::FormCreate()
{
    if (m_dialogs)
        m_dialogs->setParentWindow(this);
    Cmd().Messages = m_dialogs;

    m_startupTimer.setInterval(500);
    m_startupTimer.setSingleShot(true);
    connect(&m_startupTimer, &QTimer::timeout, this, &TfrmSetTool::startupTimerFired);
    m_pageTimer.setInterval(10);

    // The language's face before any child exists: the children take it as they are
    // built, instead of every one of them being re-polished when the texts set it.
    setFont(MainWindowLanguageFont());
    buildToolbar();
    buildPictureRow();
    m_printer = new PrinterPanel(this);
    buildPages();
    StartupTimeline::Mark(QStringLiteral("toolbar and pages"));
    m_pnlWaiting = new QLabel(this);
    m_pnlWaiting->setObjectName(QStringLiteral("pnlWaiting"));
    m_pnlWaiting->setAlignment(Qt::AlignCenter);
    m_pnlWaiting->setFrameShape(QFrame::Box);
    m_pnlWaiting->setAutoFillBackground(true);
    m_pnlWaiting->hide();
    setUpPrinterThread();
    connect(&m_jobs, &PrinterJobs::busyChanged, this, [this](bool busy) {
        // Only one exchange at a time: nothing that would start another is enabled.
        m_tlbUtility->setEnabled(!busy);
        m_pnlUtility->setEnabled(!busy);
        m_printer->setEnabled(!busy);
        if (!busy && m_closeRequested)
            close();
    });
    applyFactoryMode();

    // The printer object; without it every port open fails and says so.
    if (!Cmd().Handle) {
        const int created = PrinterCreator(&Cmd().Handle, QString::fromLatin1(TransportModelId));
        if (created != TransportOk && m_dialogs)
            m_dialogs->ShowErrorBox(LangText(QStringLiteral("_MSG_Title_Error")),
                                    LangText(QStringLiteral("_Err_CreatePrinter")) + QLatin1Char(':') +
                                        QString::number(created));
    }
    connectPrinterPanel();
    AttachStatusFrames(this);
    StartupTimeline::Mark(QStringLiteral("status frames"));
    ParamPageWidget *params = InstallParamPage(this, Page(QStringLiteral("pnlConfig"))->body(), &m_jobs,
                                               m_dialogs, m_args.factoryMode);
    StartupTimeline::Mark(QStringLiteral("parameter page"));
    InstallConsole(this); // after the parameter page: its "+" menu takes the console's items
    StartupTimeline::Mark(QStringLiteral("console"));
    TfraDownFonts *fonts = InstallFontsPage(this);
    FilesPage *files = InstallFilesPage(this);
    InstallFontLibWindow(this);
    // The page switch's space query reaches the Fonts page's line as well.
    if (fonts && files)
        connect(files, &FilesPage::spaceShown, fonts, &TfraDownFonts::showSpace);
    StartupTimeline::Mark(QStringLiteral("files page"));
    InstallFirmwarePage(this);
    // A virtual printer named on the command line is the network printer of this run.
    PortConnection *connection = InstallPortConnection(this, m_args.virtualPrinter);
    connect(connection, &PortConnection::resolutionRead, params, &ParamPageWidget::AdaptToResolution);
    InstallStartupVersionCheck(this, connection);
    InstallModelTestEntries(this);

    StartupTimeline::Mark(QStringLiteral("port connection"));
    ApplyMainWindowTexts();
    StartupTimeline::Mark(QStringLiteral("texts applied"));
    InstallTools(this, params);
    InstallSupportBundleItem(this);
    m_jobs.Request([] { Cmd().PortIsOpen = false; });
    if (GlobalVar()) {
        GlobalVar()->MainWindowReady = true;
        GlobalVar()->PortTexts.UsbSetting = QStringLiteral("USB");
        GlobalVar()->UnitWord = QStringLiteral("mm");
    }
    const QString icon = ProgramFolder() + QStringLiteral("icon/icon16.ico");
    if (QFileInfo::exists(icon))
        setWindowIcon(QIcon(icon));
    TBClick(ToolbarButton(QStringLiteral("btnT_Config")));
    applyBrand();
    CmdsLib().RegisterPortFunctions();
    m_startupTimer.start();
    StartupTimeline::Mark(QStringLiteral("brand and first page"));
}

void TfrmSetTool::buildToolbar()
{
    m_tlbUtility = new QToolBar(this);
    m_tlbUtility->setObjectName(QStringLiteral("tlbUtility"));
    m_tlbUtility->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_tlbUtility->setIconSize(QSize(32, 32));
    m_tlbUtility->setMovable(false);
    for (const PageDef &def : PageDefs()) {
        auto *b = new QToolButton(m_tlbUtility);
        b->setObjectName(QLatin1String(def.key));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIcon(style()->standardIcon(def.icon));
        b->setIconSize(QSize(32, 32));
        b->setCheckable(*def.panel != '\0'); // the font-library window keeps the pressed page
        b->setAutoRaise(true);
        m_tlbUtility->addWidget(b);
        m_toolbarButtons.insert(QLatin1String(def.key), b);
        connect(b, &QToolButton::clicked, this, [this, b] { TBClick(b); });
    }
}

void TfrmSetTool::buildPictureRow()
{
    m_pnlUtility = new QWidget(this);
    m_pnlUtility->setObjectName(QStringLiteral("pnlUtility"));
    for (const PageDef &def : PageDefs()) {
        auto *b = new QToolButton(m_pnlUtility);
        b->setObjectName(QLatin1String(def.picture));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIconSize(QSize(48, 48));
        b->setAutoRaise(true);
        m_pictureButtons.insert(QLatin1String(def.picture), b);
        QToolButton *toolbarButton = m_toolbarButtons.value(QLatin1String(def.key));
        b->setIcon(toolbarButton->icon()); // shared: the style looks each icon up once
        connect(b, &QToolButton::clicked, this, [this, toolbarButton] { TBClick(toolbarButton); });
    }
    m_pnlUtility->hide();
}

void TfrmSetTool::buildPages()
{
    for (const PageDef &def : PageDefs()) {
        if (*def.panel == '\0')
            continue;
        auto *page = new PagePanel(QLatin1String(def.panel), QLatin1String(def.key), this);
        page->hide();
        m_pages.insert(page->objectName(), page);
    }
    buildSystemPage();
}

void TfrmSetTool::buildSystemPage()
{
    PagePanel *page = m_pages.value(QStringLiteral("pnlSystem"));
    QWidget *body = page->body();
    m_btnSysPara = new QPushButton(body);
    m_btnSysPara->setObjectName(QStringLiteral("btnSysPara"));
    m_btnAbout = new QPushButton(body);
    m_btnAbout->setObjectName(QStringLiteral("btnAbout"));
    m_btnHelp = new QPushButton(body);
    m_btnHelp->setObjectName(QStringLiteral("btnHelp"));
    m_pnlAbout = new QWidget(body);
    m_pnlAbout->setObjectName(QStringLiteral("pnlAbout"));
    m_imgLogo = new QLabel(m_pnlAbout);
    m_imgLogo->setObjectName(QStringLiteral("imgLogo"));
    m_imgLogo->setFixedSize(210, 124);
    m_imgLogo->setScaledContents(true);
    m_lblAboutName = new QLabel(m_pnlAbout);
    m_lblAboutName->setObjectName(QStringLiteral("lblAboutName"));
    m_lblAboutVersion = new QLabel(m_pnlAbout);
    m_lblAboutVersion->setObjectName(QStringLiteral("lblAboutVersion"));
    m_lblCI = new QLabel(m_pnlAbout);
    m_lblCI->setObjectName(QStringLiteral("lblCI"));
    m_lblCI->setWordWrap(true);
    auto *about = new QVBoxLayout(m_pnlAbout);
    about->setContentsMargins(0, 0, 0, 0);
    about->addWidget(m_imgLogo);
    about->addWidget(m_lblAboutName);
    about->addWidget(m_lblAboutVersion);
    about->addWidget(m_lblCI);

    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *b : {m_btnSysPara, m_btnAbout, m_btnHelp}) {
        b->setMinimumWidth(160);
        layout->addWidget(b, 0, Qt::AlignLeft);
    }
    m_replyTiming = new ReplyTimingBox(m_jobs, body);
    connect(m_replyTiming, &ReplyTimingBox::timingApplied, this,
            [this](ReplyTiming timing) { m_jobBar->ShowMode(ReplyTimingBox::ModeText(timing)); });
    connect(m_replyTiming, &ReplyTimingBox::storeFailed, this,
            [this](const QString &message) { m_jobBar->ShowText(message); });
    layout->addSpacing(12);
    layout->addWidget(m_replyTiming, 0, Qt::AlignLeft);
    layout->addSpacing(12);
    layout->addWidget(m_pnlAbout); // full width: its wrapped company line gets the height it needs
    layout->addStretch(1);
}

void TfrmSetTool::connectPrinterPanel()
{
    connect(m_printer->ComboBox5, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_applyingTexts) // the texts' last step runs the change once, as if the user chose
            ComboBox5Change();
    });
    connect(m_printer->cbbLanguageList, &QComboBox::activated, this, &TfrmSetTool::languageBoxChanged);
}

QToolButton *TfrmSetTool::ToolbarButton(const QString &name) const
{
    return m_toolbarButtons.value(name);
}

QToolButton *TfrmSetTool::PictureButton(const QString &name) const
{
    return m_pictureButtons.value(name);
}

PagePanel *TfrmSetTool::Page(const QString &panelName) const
{
    return m_pages.value(panelName);
}

QList<PagePanel *> TfrmSetTool::Pages() const
{
    return m_pages.values();
}

void TfrmSetTool::startupTimerFired()
{
    m_startupTimer.stop();
    // The developer test window and the connect sequence join here with their frames.
    emit startupTimerElapsed();
}

void TfrmSetTool::applyFactoryMode()
{
    const bool factory = GlobalVar() && GlobalVar()->FactoryMode;
    m_printer->txtNO->setReadOnly(!factory);
}

ModelBox TfrmSetTool::modelBox() const
{
    ModelBox box;
    for (int i = 0; i < m_printer->ComboBox5->count(); ++i)
        box.items.append(m_printer->ComboBox5->itemText(i));
    box.itemIndex = m_printer->ComboBox5->currentIndex();
    return box;
}

void TfrmSetTool::ComboBox5Change()
{
    const ModelNamePair names = ApplyModelChange(modelBox(), m_modelNames, nullptr, &CmdsLib());
    // The per-printer system options are kept and read under the model as selected.
    if (KovuVar())
        KovuVar()->SelectedModelName = names.defName;
    applyModelFrameRules(names.basName);
    LayoutMainWindow();
    emit modelChanged(names.defName, names.basName);
}

void TfrmSetTool::applyModelFrameRules(const QString &model)
{
    const bool compact = InModelList(model, ModelGroupList(QStringLiteral("ModelGroupCompactAbout")));
    const bool reduced = InModelList(model, ModelGroupReduced());
    m_btnAbout->setVisible(!compact &&
                           (!GlobalVar() || !GlobalVar()->Oem() || GlobalVar()->Oem()->AboutButton == 1));
    m_btnHelp->setVisible(!compact);
    m_lblCI->setVisible(!compact &&
                        (!GlobalVar() || !GlobalVar()->Oem() || GlobalVar()->Oem()->CompanyText == 1));
    m_btnSysPara->setVisible(!reduced);
}
