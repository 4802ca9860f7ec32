#pragma once
// The main window's port group at work: the interface list per model and its change,
// the port dialogs behind btnPortSet, restoring a model's interface when the model
// changes, the previous-run check, and the automatic connection (ConnectPrinter) at
// the end of every model change and when the start-up timer fires. Printer I/O runs
// as jobs on the window's printer thread; the controls change on the GUI thread only.

#include "connect/ConnectPrinter.h"
#include "connect/PortSelection.h"

#include <QObject>
#include <QString>

#include <functional>

class IniStore;
class PrinterJobs;
class PrinterPanel;
class QLabel;
class TDevPrt;
class TfrmLPTSet;
class TfrmNetSet;
class TfrmRS232Set;
class TfrmSetTool;
class UserMessages;

class PortConnection : public QObject
{
    Q_OBJECT
public:
    /// Binds the window's port group; `attachedNetwork` is the printer named on the
    /// command line (--virtual-printer), empty when none.
    PortConnection(TfrmSetTool *window, const QString &attachedNetwork);
    ~PortConnection() override;

    /// On at start; the previous-run check may turn it off for the rest of the run.
    bool AutoConnect = true;
    /// The resolution the last connection read ("203"); empty until one did.
    QString PrinterResolution;

    void cbbPortTypeChange();
    void btnPortSetClick();
    /// The end of a model change: the probe, the model's interface, the previous-run
    /// check, then (while AutoConnect is on) ConnectPrinter.
    void ModelChanged(const QString &defName, const QString &basName);
    void StartupTimerFired();
    /// Runs the connect sequence behind the waiting panel.
    void ConnectPrinter();
    /// The developer menu's raw transport calls; neither touches PortIsOpen.
    void mitemPortOpenClick();
    void mitemPortCloseClick();

    TfrmRS232Set *RS232Set() const { return m_rs232; }
    TfrmLPTSet *LPTSet() const { return m_lpt; }
    TfrmNetSet *NetSet() const { return m_net; }
    QLabel *UsbDeviceLabel() const { return m_lblUsbDevice; }

signals:
    /// A connect sequence ended (its outcome is shown by then).
    void connectFinished(bool connected);
    /// The connected printer's resolution ("203", "300", "600"), for the pages that follow it.
    void resolutionRead(const QString &dpi);

private:
    void restorePort();
    void applyTypeChange(int typeId, const QString &setting, bool portSetEnabled, const QString &captionKey);
    void afterProbe();
    void showOutcome(const ConnectOutcome &outcome);
    /// The job line tells a printer that named another model than the one chosen.
    void tellOtherModel(const QString &reportedModel);
    void showUsbDevice(bool usb);
    void addMenuItems();
    void confirmPortSetting(int typeId, const QString &setting, const QString &model);

    PortSettingTexts &texts();
    IniStore *sysPm() const;
    TDevPrt *device() const;
    QStringList portItems() const;

    TfrmSetTool *m_window;
    UserMessages *m_boxes; // the window's boxes, kept for the end when the window is gone
    PrinterPanel *m_panel;
    PrinterJobs &m_jobs;
    QString m_attachedNetwork;
    PortSettingTexts m_ownTexts; // used only when no global state exists
    TfrmRS232Set *m_rs232 = nullptr;
    TfrmLPTSet *m_lpt = nullptr;
    TfrmNetSet *m_net = nullptr;
    QLabel *m_lblUsbDevice = nullptr;
    QString m_model;     // the model box's text
    QString m_baseModel; // its base model
    bool m_rebuilding = false;
    bool m_previousRunChecked = false;
    bool m_dialogOpen = false;
    bool m_connectAfterDialog = false;
    QString m_otherModelNotice; // what the job line says about another model, while it does
};

/// Creates the window's port connection (once, at window creation).
PortConnection *InstallPortConnection(TfrmSetTool *window, const QString &attachedNetwork);
