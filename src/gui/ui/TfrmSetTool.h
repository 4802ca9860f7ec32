#pragma once
// The main window: the toolbar (or, for some languages, the row of picture buttons),
// the printer panel on the left and one page panel per toolbar page beside it.
// Later frames fill the pages; the shell switches between them, lays the window out
// per language and applies its texts.

#include "app/StartupArgs.h"
#include "base/PrinterJobs.h"
#include "lang/LanguageSwitch.h"
#include "model/ModelBox.h"

#include <QHash>
#include <QTimer>
#include <QWidget>

#include <functional>

class GuiDialogs;
class JobBar;
class ReplyTimingBox;
class PagePanel;
class PrinterPanel;
class QAbstractButton;
class QLabel;
class QPushButton;
class QToolBar;
class QToolButton;

class TfrmSetTool : public QWidget
{
    Q_OBJECT
public:
    /// Height of the toolbar row; the printer panel starts below it.
    static constexpr int PrinterPanelTop = 92;
    static constexpr int PrinterPanelWidth = 228;
    static constexpr int PageHeight = 473;
    static constexpr int DesignClientWidth = 842;

    TfrmSetTool(const StartupArgs &args, GuiDialogs *dialogs, QWidget *parent = nullptr);
    ~TfrmSetTool() override;

    // ---- page switch ---------------------------------------------------------------
    void TBClick(QAbstractButton *sender);
    void SetTBBS(QToolButton *button);
    void LayoutMainWindow();
    void ApplyMainWindowTexts();

    /// The toolbar button of a page ("btnT_Files") and its picture button ("btnT2_Files").
    QToolButton *ToolbarButton(const QString &name) const;
    QToolButton *PictureButton(const QString &name) const;
    PagePanel *Page(const QString &panelName) const;
    QWidget *CurrentPage() const { return m_currentPage; }
    QList<PagePanel *> Pages() const;
    PrinterPanel *Printer() const { return m_printer; }
    QToolBar *Toolbar() const { return m_tlbUtility; }
    QWidget *PictureRow() const { return m_pnlUtility; }
    QLabel *WaitingPanel() const { return m_pnlWaiting; }
    /// The program's one printer thread: every page runs its exchanges there.
    PrinterJobs &Jobs() { return m_jobs; }
    /// The job line at the window's foot: status text, progress bar and Cancel.
    JobBar *JobLine() const { return m_jobBar; }
    GuiDialogs *Dialogs() const { return m_dialogs; }
    /// The waiting panel pnlWaiting ("Lang_Word_WaitReadPrtBasicInfo"), centred over the pages.
    void showWaitingPanel(bool show);
    const CurrentModelNames &ModelNames() const { return m_modelNames; }

    /// The storage query of the Files, Fonts and firmware pages (runs on the printer
    /// thread with the port open); set by the files frame.
    std::function<void()> SpaceQuery;
    /// Opens the font-library window; set by the font-library frame.
    std::function<void()> OpenFontLibWindow;

signals:
    /// A page was placed in front (after its switch work).
    void pageShown(QWidget *page);
    /// The model box chose another model (also at start-up, as if the user chose it):
    /// the shown name and its base model.
    void modelChanged(const QString &defName, const QString &basName);
    /// The 500 ms start-up timer fired (once, after the window was built).
    void startupTimerElapsed();
    /// The language box chose another language and the window's texts follow it.
    void languageChanged();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct PageDef;
    static const QList<PageDef> &PageDefs();

    void FormCreate();
    void buildToolbar();
    void buildPictureRow();
    void buildPages();
    void buildSystemPage();
    void connectPrinterPanel();
    void placePage(QWidget *page);
    /// The printer panel, the pages and the job line placed in the window's size.
    void placeWindowParts();
    void runWithPort(const std::function<void()> &afterClose);
    void setUpPrinterThread();
    void applyBrand();
    void applyFactoryMode();
    void applyModelFrameRules(const QString &model);
    /// The model box's change: names to the feature table and the command library,
    /// the frame's model rules, then the pages (modelChanged).
    void ComboBox5Change();
    ModelBox modelBox() const;
    void languageBoxChanged(int index);
    void sayStatusLinesAgain(const QString &fromLcid);
    void startupTimerFired();
    QString toolbarKeyOf(QAbstractButton *button) const;

    StartupArgs m_args;
    GuiDialogs *m_dialogs;
    PrinterJobs m_jobs;
    QToolBar *m_tlbUtility = nullptr;
    QWidget *m_pnlUtility = nullptr;
    PrinterPanel *m_printer = nullptr;
    QLabel *m_pnlWaiting = nullptr;
    JobBar *m_jobBar = nullptr;
    ReplyTimingBox *m_replyTiming = nullptr;
    QTimer m_quitDeadline;
    QHash<QString, QToolButton *> m_toolbarButtons;
    QHash<QString, QToolButton *> m_pictureButtons;
    QHash<QString, PagePanel *> m_pages;
    QWidget *m_currentPage = nullptr;
    QTimer m_startupTimer;
    QTimer m_pageTimer;
    LanguageBoxState m_languageBox;
    bool m_modelBoxFilled = false;
    bool m_centred = false;
    bool m_applyingTexts = false;
    bool m_closeRequested = false;
    CurrentModelNames m_modelNames;

    // The system page's own controls.
    QPushButton *m_btnSysPara = nullptr;
    QPushButton *m_btnAbout = nullptr;
    QPushButton *m_btnHelp = nullptr;
    QLabel *m_lblCI = nullptr;
    QWidget *m_pnlAbout = nullptr;
    QLabel *m_imgLogo = nullptr;
    QLabel *m_lblAboutName = nullptr;
    QLabel *m_lblAboutVersion = nullptr;
};
