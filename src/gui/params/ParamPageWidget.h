#pragma once
// The parameter page on pnlConfig: the page control stbSS with every tab, the command
// buttons and the reading panel, bound to the core page model (params/ParamPage.h).
// Reading runs on the window's printer thread (the TInstallThread part); its progress
// and end come back as queued calls (the TPBThread part), so no widget is touched off
// the GUI thread.

#include "base/PrinterJob.h"
#include "params/ParamPage.h"
#include "params/ParamReader.h"
#include "params/ParamSession.h"
#include "params/ParamWriter.h"
#include "params/RowLayout.h"
#include "params/StationApply.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ParamRowWidgets;
struct ParamNote;
class PrinterJobs;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTabWidget;
class UserMessages;

class ParamPageWidget : public QWidget
{
    Q_OBJECT
public:
    ParamPageWidget(PrinterJobs *jobs, UserMessages *boxes, QWidget *parent = nullptr);
    ~ParamPageWidget() override;

    bool factoryMode = false;
    bool debugMode = false;

    /// The model box's change: the model page set-up with the frame family the
    /// connection found (no printer I/O).
    void ApplyModel(const QString &shownModel);
    /// The connection read the printer's resolution: lengths and speeds follow it.
    void AdaptToResolution(const QString &dpi);
    /// Pressing btnGet.
    void btnGetClick();
    /// Pressing btnSet: the input check, then the write as a printer job.
    void btnSetClick();
    /// btnSave: the page into a parameter file (".prt").
    void btnSaveClick();
    /// btnLoad: a parameter file of the shown model into the page; a bad file loads
    /// nothing.
    void btnLoadClick();
    /// "Load and verify": a parameter file applied to the printer, which is restarted
    /// and read back; the rows that did not stick are named.
    void LoadAndVerify();
    /// Button9: the production-line window.
    void Button9Click();

    /// The page's file dialogs; tests answer in their place. An empty name: cancelled.
    struct FileDialogs {
        std::function<QString()> saveName;
        std::function<QString()> openName;
        /// Asked about the name that will really be written.
        std::function<bool(const QString &path)> confirmOverwrite;
    };
    FileDialogs fileDialogs;

    /// Checks ("测试-全选") or clears ("测试-全不选") every write flag.
    void SetAllFlags(bool checked);
    void ApplyTexts();

    const ParamPage &Page() const { return m_page; }
    QString CurrentModel() const { return m_model; }
    QTabWidget *stbSS = nullptr;
    QPushButton *btnSet = nullptr;
    QPushButton *btnGet = nullptr;
    QPushButton *btnLoad = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnRTC = nullptr;
    QPushButton *btnScreen = nullptr;
    QPushButton *Button9 = nullptr;
    QPushButton *btnMore = nullptr;
    QPushButton *btnAdvancedSettings = nullptr;
    QFrame *pnlReading = nullptr;
    QProgressBar *pgbReading = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *txtSupport_BtSimplePairing = nullptr;
    /// The pop-up menu of btnMore; other pages may add their entries to it.
    QMenu *PMenuMore = nullptr;

signals:
    /// A read ended (after the controls show its values).
    void readFinished(bool ok);
    /// A write ended; `written` when the printer got the values (the confirmation shows).
    void writeFinished(bool written);
    /// A parameter file was loaded into the page.
    void fileLoaded();
    /// "Load and verify" ended; `verified` when every row of the file stuck.
    void verifyFinished(bool verified);
    /// The production-line window wrote to the printer: the window reconnects.
    void productionSettingsApplied();

protected:
    void changeEvent(QEvent *event) override;

private:
    /// Widens each tab's label column to its longest caption, so no caption is cut.
    void fitLabels();
    void showNotes();
    void buildTabs();
    void buildButtons();
    void buildReadingPanel();
    void refresh();
    void collect();
    void layoutTab(const QString &tab);
    void readEnded(const ParamPage &page, const ParamReadOutcome &outcome);
    /// The read's one failure value (the boxes of readEnded say the same); a port that did
    /// not open carries the transport's result, so the job line can say why.
    static JobResult ReadFailure(const ParamReadOutcome &outcome, int transportResult);
    void setReading(bool reading);
    void writeEnded(const ParamPage &page, const WriteOutcome &outcome);
    void macFlagClicked(const QString &flagName, bool checked);
    void buildMoreMenu();
    void buildFileActions();
    /// A parameter file read and checked whole; nothing when it is refused (the box
    /// saying why has been shown).
    std::optional<ParamFileValues> readCheckedFile();
    /// Factory mode: the model's stored settings on the page (asked once per run in
    /// debug mode).
    void offerDefaultSettings();
    void verifyEnded(const StationOutcome &outcome);
    /// After Button9's probe: the production-line window for a printer that answered.
    void openProductionWindow(int generation);
    void applyMenuTexts();
    PageEnv envFor(int generation) const;

    PrinterJobs *m_jobs;
    UserMessages *m_boxes;
    ParamPage m_page;
    QString m_model;
    std::vector<std::unique_ptr<ParamRowWidgets>> m_rows;
    QHash<QString, ParamRowWidgets *> m_rowByControl;
    /// The unit and range notes beside the fields, with what each says.
    QList<QPair<const ParamNote *, QLabel *>> m_notes;
    QHash<QString, QWidget *> m_tabs;
    QHash<QString, std::shared_ptr<TObj_Ult_PrtParaManage>> m_layouts;
    QLabel *m_readingText = nullptr;
    std::optional<bool> m_loadDefaultsAnswer; ///< debug mode: the question's answer, asked once
};
