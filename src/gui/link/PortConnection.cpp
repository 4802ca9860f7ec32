/*
 * Connects the window's port panel to the printer: the port-type box, the three port dialogs and
 * two test-menu items queue their work on the printer thread through the window's job queue, which
 * owns the command layer and the device object. A model change runs a queued probe, then rebuilds
 * the port-type box for the base model from the stored port and may connect automatically; the
 * start-up timer may connect too. A connect job fills a shared outcome that its finished callback
 * shows on the panel, every page and the job line before emitting connectFinished.
 */
#include "link/PortConnection.h"

#include "link/TfrmLPTSet.h"
#include "link/TfrmNetSet.h"
#include "link/TfrmRS232Set.h"
#include "params/MoreMenu.h"
#include "ui/JobBar.h"
#include "ui/PagePanel.h"
#include "ui/PrinterPanel.h"
#include "ui/TfrmSetTool.h"

#include "app/AppContext.h"
#include "app/GuiDialogs.h"
#include "app/TGlobalVar.h"
#include "base/PrinterJobs.h"
#include "connect/ConnectRecords.h"
#include "connect/DailyDebugNotice.h"
#include "connect/PortChoice.h"
#include "connect/PortMemory.h"
#include "connect/PreviousRunCheck.h"
#include "connect/ReportedModel.h"
#include "lang/LangFile.h"
#include "link/PortDevices.h"
#include "model/TKovuVar.h"
#include "protocol/CommandLayer.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

#include <memory>

PortConnection *InstallPortConnection(TfrmSetTool *window, const QString &attachedNetwork)
{
    // The window becomes the QObject parent, so it owns and deletes the connection.
    return new PortConnection(window, attachedNetwork);
}

PortConnection::PortConnection(TfrmSetTool *window, const QString &attachedNetwork)
    : QObject(window), m_window(window), m_boxes(window->Dialogs()), m_panel(window->Printer()),
      m_jobs(window->Jobs()), m_attachedNetwork(attachedNetwork)
{
    setObjectName(QStringLiteral("PortConnection"));
    // An attached network setting replaces the network text before any dialog or port restore
    // reads it.
    if (!m_attachedNetwork.isEmpty())
        texts().NetworkSetting = m_attachedNetwork;
    if (TDevPrt *dev = device()) {
        // The device object shares the printer object the window created; it is the
        // printer thread's, so it is set up there.
        const bool debug = GlobalVar() && GlobalVar()->DebugMode();
        // The debug flag and the boxes are read here on the window thread and captured by value
        // for the job.
        m_jobs.Request([dev, boxes = m_boxes, debug] {
            dev->Handle = Cmd().Handle;
            dev->ObjectCreated = Cmd().Handle != nullptr;
            dev->Messages = boxes;
            if (debug)
                dev->DebugLog = [](const QString &line) {
                    // GlobalVar is checked on each logged line, since the logger can be called
                    // after it is gone.
                    if (GlobalVar())
                        GlobalVar()->Log().WriteLine(line);
                };
        });
    }

    // The three dialogs live as long as the window, so each shows its last choices.
    const QString defaults =
        GlobalVar() ? GlobalVar()->UserDataFolder + QStringLiteral("SerialPorts.ini") : QString();
    // defaults is empty when there is no global state; the serial dialog gets that path as it is.
    m_rs232 = new TfrmRS232Set(defaults, window);
    m_lpt = new TfrmLPTSet(window);
    m_net = new TfrmNetSet(window);
    for (PortDialogFrame *dialog :
         {static_cast<PortDialogFrame *>(m_rs232), static_cast<PortDialogFrame *>(m_lpt),
          static_cast<PortDialogFrame *>(m_net)}) {
        // Each dialog reports a confirmed choice the same way, so one handler serves all three.
        dialog->SetConfirmed([this](int typeId, const QString &setting, const QString &model) {
            confirmPortSetting(typeId, setting, model);
        });
    }

    m_lblUsbDevice = new QLabel(m_panel->grpPort);
    m_lblUsbDevice->setObjectName(QStringLiteral("lblUsbDevice"));
    m_lblUsbDevice->setWordWrap(true);
    // The USB label goes in a new row below the group's grid; if the layout is not a grid, the
    // label is added to no layout.
    if (auto *grid = qobject_cast<QGridLayout *>(m_panel->grpPort->layout()))
        grid->addWidget(m_lblUsbDevice, grid->rowCount(), 0, 1, 2);

    connect(m_panel->cbbPortType, &QComboBox::currentIndexChanged, this, &PortConnection::cbbPortTypeChange);
    connect(m_panel->btnPortSet, &QPushButton::clicked, this, &PortConnection::btnPortSetClick);
    connect(window, &TfrmSetTool::modelChanged, this, &PortConnection::ModelChanged);
    connect(window, &TfrmSetTool::startupTimerElapsed, this, &PortConnection::StartupTimerFired);
    addMenuItems();
}

// The device object outlives the window; it must not keep the window's boxes. The
// window has ended its printer thread by now.
PortConnection::~PortConnection()
{
    TDevPrt *dev = device();
    // Only boxes this connection handed over are cleared; a device that has since been given other
    // boxes keeps them.
    if (dev && dev->Messages == m_boxes)
        dev->Messages = nullptr;
}

PortSettingTexts &PortConnection::texts()
{
    // Without global state the texts live in this object, so they last only as long as it does.
    return GlobalVar() ? GlobalVar()->PortTexts : m_ownTexts;
}

IniStore *PortConnection::sysPm() const
{
    // Null when KovuVar or its system parameters are absent; confirmPortSetting and restorePort
    // then skip the stored port.
    return KovuVar() && KovuVar()->SysPm() ? &KovuVar()->SysPm()->ini() : nullptr;
}

TDevPrt *PortConnection::device() const
{
    return KovuVar() ? &KovuVar()->DevPrt() : nullptr;
}

QStringList PortConnection::portItems() const
{
    // The items are read in order, so an index into this list matches the box's current index.
    QStringList items;
    for (int i = 0; i < m_panel->cbbPortType->count(); ++i)
        items.append(m_panel->cbbPortType->itemText(i));
    return items;
}

void PortConnection::confirmPortSetting(int typeId, const QString &setting, const QString &model)
{
    // The dialog's texts and the stored port are the window's; the command layer and the
    // device object take the setting on the printer thread, after the job under way, so
    // a running exchange keeps the port it started with.
    texts().of(typeId) = setting;
    if (IniStore *store = sysPm())
        WriteLastPrtPort(*store, model, setting);
    m_jobs.Request([dev = device(), typeId, setting] {
        ApplyPortSetting(Cmd(), dev, typeId, setting);
        // Unlike a plain type change, this also clears PortIsOpen, so the command layer no longer
        // counts the old port as open.
        Cmd().PortIsOpen = false;
    });
}

void PortConnection::cbbPortTypeChange()
{
    if (m_rebuilding)
        return; // the model change restores the interface itself
    // ChangePortType turns the box's items and chosen index into the type id, its setting, the
    // dialog button's state and its caption key.
    const PortTypeChange change =
        ChangePortType(portItems(), m_panel->cbbPortType->currentIndex(), m_model, texts(), sysPm());
    applyTypeChange(change.typeId, change.setting, change.portSetEnabled, change.portSetCaptionKey);
}

void PortConnection::applyTypeChange(int typeId, const QString &setting, bool portSetEnabled,
                                     const QString &captionKey)
{
    m_panel->btnPortSet->setEnabled(portSetEnabled);
    m_panel->btnPortSet->setText(LangText(captionKey));
    // Writes nothing to the stored port and leaves PortIsOpen as it is; only confirmPortSetting
    // does those.
    m_jobs.Request([dev = device(), typeId, setting] { ApplyPortSetting(Cmd(), dev, typeId, setting); });
    showUsbDevice(typeId == PortTypeUsb);
}

// The USB choice names the printer node it will open, or says there is none.
void PortConnection::showUsbDevice(bool usb)
{
    m_lblUsbDevice->setVisible(usb);
    if (!usb)
        return;
    const PortDevice node = UsbPrinterDevice();
    m_lblUsbDevice->setText(node.present
                                ? LangText(QStringLiteral("Lang_Port_UsbPrinterFound")).arg(node.path)
                                : LangText(QStringLiteral("Lang_Port_UsbPrinterNone")));
}

void PortConnection::btnPortSetClick()
{
    PortDialogFrame *dialog = nullptr;
    // The dialog is chosen by the id of the shown text, not the index, because the item list
    // differs per model.
    switch (PortTypeIdOf(m_panel->cbbPortType->currentText())) {
    case PortTypeCom:
        dialog = m_rs232;
        break;
    case PortTypeLpt:
        dialog = m_lpt;
        break;
    case PortTypeEth:
        // The network dialog is refreshed from the current network text on each opening; the
        // serial and parallel dialogs keep their own last choices.
        m_net->ShowSetting(texts().NetworkSetting);
        dialog = m_net;
        break;
    default:
        return; // USB has no dialog
    }
    dialog->SetModelName(m_model);
    // ShowModal runs a nested loop, so the start-up timer can fire meanwhile; it then sets
    // m_connectAfterDialog and the connection waits until the dialog closes.
    m_dialogOpen = true;
    dialog->ShowModal();
    m_dialogOpen = false;
    if (m_connectAfterDialog) {
        m_connectAfterDialog = false;
        ConnectPrinter();
    }
}

void PortConnection::restorePort()
{
    QComboBox *box = m_panel->cbbPortType;
    const QStringList items = PortTypesForModel(m_baseModel);
    // m_rebuilding and the signal blocker keep clear, addItems and setCurrentIndex from running
    // cbbPortTypeChange mid-rebuild.
    m_rebuilding = true;
    {
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(items);
        // With no store an empty StoredPort is passed, so RestorePortItem picks from the texts and
        // the attached network alone.
        const StoredPort stored = sysPm() ? ReadStoredPort(*sysPm(), m_model) : StoredPort{};
        box->setCurrentIndex(RestorePortItem(items, stored, texts(), m_attachedNetwork));
    }
    m_rebuilding = false;
    // Runs once after the rebuild, even when the index did not change, so the command layer always
    // gets the restored type's setting.
    cbbPortTypeChange();
}

void PortConnection::ModelChanged(const QString &defName, const QString &basName)
{
    if (defName != m_model)
        m_panel->ClearPrinterState(); // the previous printer's figures say nothing about this one
    m_model = defName;
    m_baseModel = basName;
    {
        const bool debug = GlobalVar() && GlobalVar()->DebugMode();
        // The model's traits decide whether the cut counter shows, including factory-mode and
        // debug-mode features.
        const PrinterTraits printer = TraitsOfModel(basName, GlobalVar() && GlobalVar()->FactoryMode, debug);
        m_panel->ShowCutCounter(printer.has(QStringLiteral("FTNNo_CutTimes")) || printer.inKeyParamsLead());
    }
    TDevPrt *dev = device();
    // Without a device there is nothing to probe: the port is restored at once and a connection
    // may follow.
    if (!dev) {
        afterProbe();
        return;
    }
    // The probe uses the interface in force before the model's own is restored; it
    // waits behind a job under way.
    PrinterJob probe;
    probe.name = QStringLiteral("model probe");
    probe.queueWhenBusy = true;
    // The base name is copied into the job because the job runs later on the printer thread.
    probe.run = [dev, base = basName](JobContext &) -> JobResult {
        ProbeOnModelChange(Cmd(), *dev, base);
        return {};
    };
    // The model's own port is restored only after the probe has finished.
    probe.finished = [this] { afterProbe(); };
    m_jobs.Start(std::move(probe), this);
}

void PortConnection::afterProbe()
{
    restorePort();
    // The previous-run check runs only once per connection object, on the first model change with
    // KovuVar present; when it returns true, AutoConnect is turned off.
    if (!m_previousRunChecked && KovuVar()) {
        m_previousRunChecked = true;
        if (PreviousRunCheck(KovuVar()->PrtInfo().ini(), m_window->Dialogs()))
            AutoConnect = false;
    }
    if (AutoConnect)
        ConnectPrinter();
}

void PortConnection::StartupTimerFired()
{
    // Once AutoConnect is off, the start-up timer connects nothing.
    if (!AutoConnect)
        return;
    // A port dialog open now decides the port first: the connection follows its close.
    if (m_dialogOpen)
        m_connectAfterDialog = true;
    else
        ConnectPrinter();
}

void PortConnection::ConnectPrinter()
{
    TDevPrt *dev = device();
    if (!dev || !KovuVar())
        return;
    ConnectRequest request;
    request.shownModel = m_model;
    const bool debug = GlobalVar() && GlobalVar()->DebugMode();
    request.printer = TraitsOfModel(m_baseModel, GlobalVar() && GlobalVar()->FactoryMode, debug);
    request.readModel = true;
    // records is captured by reference: the ini belongs to KovuVar and outlives the job.
    IniStore &records = KovuVar()->PrtInfo().ini();
    // The outcome is shared between the job, which fills it on the printer thread, and finished,
    // which reads it on this one.
    auto outcome = std::make_shared<ConnectOutcome>();
    PrinterJob job;
    job.name = QStringLiteral("connect");
    job.queueWhenBusy = true; // the start-up timer and a model change may meet
    job.run = [dev, request, &records, outcome](JobContext &) -> JobResult {
        ConnectRecords writer(records);
        *outcome = ::ConnectPrinter(Cmd(), *dev, writer, request);
        // A port that did not open becomes a PrinterError carrying the transport result, which the
        // open-failure explainer reads to add the reason.
        if (!outcome->opened)
            return PrinterError{LangText(QStringLiteral("_Err_OpenPort")), Cmd().LastTransportResult};
        return {};
    };
    job.finished = [this, outcome] {
        m_window->showWaitingPanel(false);
        showOutcome(*outcome);
    };
    m_window->showWaitingPanel(true);
    // When Start refuses the job, the waiting panel shown just before is hidden again here.
    if (!m_jobs.Start(std::move(job), this))
        m_window->showWaitingPanel(false);
}

void PortConnection::showOutcome(const ConnectOutcome &outcome)
{
    // Connected needs both an opened port and a read resolution; an opened port without a
    // resolution clears the printer state like a failure.
    const bool connected = outcome.opened && !outcome.resolution.isEmpty();
    if (connected) {
        PrinterResolution = outcome.resolution;
        emit resolutionRead(outcome.resolution);
    } else {
        PrinterResolution.clear();
        m_panel->ClearPrinterState();
    }
    // The version is shown whenever it was read, even when the connection as a whole failed.
    if (outcome.versionRead) {
        m_panel->edtVersion->setText(outcome.version);
        if (auto *current = m_window->findChild<QLineEdit *>(QStringLiteral("edtPFwCurrVer")))
            current->setText(outcome.version);
    }
    // An unconnected outcome passes an empty model, so no reported model is taken from it.
    tellOtherModel(connected ? outcome.reportedModel : QString());
    // The daily notice is asked for only on a connection in debug mode with KovuVar present.
    if (connected && GlobalVar() && GlobalVar()->DebugMode() && KovuVar()) {
        const std::optional<QString> notice =
            DailyDebugNotice(KovuVar()->PrtInfo().ini(), QDate::currentDate());
        if (notice && m_window->Dialogs())
            m_window->Dialogs()->ShowMessageWindow(*notice);
    }
    for (PagePanel *page : m_window->Pages())
        page->SetConnected(connected);
    emit connectFinished(connected);
}

void PortConnection::tellOtherModel(const QString &reportedModel)
{
    // A printer of another model answers most questions too, with its own ranges and
    // features: the job line says so until a connection finds the chosen model again.
    JobBar *line = m_window->JobLine();
    if (IsOtherModel(reportedModel, m_model, m_baseModel)) {
        m_otherModelNotice =
            LangText(QStringLiteral("Lang_Connect_OtherModel")).arg(reportedModel.trimmed(), m_model);
        line->ShowText(m_otherModelNotice);
        return;
    }
    // The notice is removed only if the line still shows it, so a newer message on the job line is
    // kept.
    if (!m_otherModelNotice.isEmpty() && line->StatusLine()->text() == m_otherModelNotice)
        line->ShowText(QString());
    m_otherModelNotice.clear();
}

void PortConnection::mitemPortOpenClick()
{
    // Runs on the printer thread and keeps the transport result in LastTransportResult.
    m_jobs.Run(
        [] {
            CommandLayer &cmd = Cmd();
            cmd.LastTransportResult = PortOpen(cmd.Handle, cmd.CurrentPortSetting);
        },
        this, {}, QStringLiteral("PortOpen"));
}

void PortConnection::mitemPortCloseClick()
{
    m_jobs.Run([] { Cmd().LastTransportResult = PortClose(Cmd().Handle); }, this, {},
               QStringLiteral("PortClose"));
}

void PortConnection::addMenuItems()
{
    QMenu *test = MoreTestMenu(m_window);
    // Without a test menu neither item is added.
    if (!test)
        return;
    QAction *open = test->addAction(QStringLiteral("PortOpen"));
    open->setObjectName(QStringLiteral("mitemPortOpen"));
    connect(open, &QAction::triggered, this, &PortConnection::mitemPortOpenClick);
    QAction *close = test->addAction(QStringLiteral("PortClose"));
    close->setObjectName(QStringLiteral("mitemPortClose"));
    connect(close, &QAction::triggered, this, &PortConnection::mitemPortCloseClick);
}
