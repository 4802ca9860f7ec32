#pragma once
// The compact label-setup window: a model box, the "+" menu and one page holding the
// auto-template frame. It is the program's main window when the brand profile asks for
// it, and the test menu's auto-template window beside the full main window.

#include "model/ModelBox.h"

#include <QWidget>

#include <memory>

class GuiDialogs;
class JobBar;
class PrinterJobs;
class QComboBox;
class QMenu;
class QPushButton;
class QTabWidget;
class SupportBundleItem;
class TfraDownAutoTempFile;
class TfrmSetTool;
struct StartupArgs;

class TfrmSetTool2 : public QWidget
{
    Q_OBJECT
public:
    /// As the program's main window: its own printer thread; `virtualPrinter` (may be
    /// empty) is the port setting of this run.
    TfrmSetTool2(GuiDialogs *dialogs, const QString &virtualPrinter, QWidget *parent = nullptr);
    /// As the test window of the full main window: shares its printer thread and boxes.
    static TfrmSetTool2 *AsTestWindow(TfrmSetTool *main);
    ~TfrmSetTool2() override;

    /// Runs the compact window as the program's main window until it closes.
    static int RunAsMainWindow(const StartupArgs &args, GuiDialogs *dialogs);

    PrinterJobs &Jobs() { return *m_jobs; }
    JobBar *JobLine() const { return m_jobBar; }
    TfraDownAutoTempFile *Frame() const { return m_frame; }
    QString CurrentModel() const { return m_modelNames.basName; }

    void ApplyTexts();
    /// The model box's change: the names to the feature table, the frame's rules.
    void cmbPrtsChange();
    void btnMainClick();

    QComboBox *cmbPrts;
    QPushButton *btnMain;
    QTabWidget *pgcMain;
    QMenu *PMenuMain;

private:
    TfrmSetTool2(PrinterJobs *sharedJobs, GuiDialogs *dialogs, QWidget *parent);
    void FormCreate();
    void setUpOwnPrinterThread(const QString &virtualPrinter);
    void fillModelBox();

    std::unique_ptr<PrinterJobs> m_ownJobs;
    PrinterJobs *m_jobs;
    GuiDialogs *m_dialogs;
    JobBar *m_jobBar = nullptr;
    TfraDownAutoTempFile *m_frame = nullptr;
    QMenu *m_filesMenu = nullptr;
    QAction *m_autoTmpItem = nullptr;
    SupportBundleItem *m_bundleItem = nullptr;
    CurrentModelNames m_modelNames;
};
