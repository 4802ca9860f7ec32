#pragma once
// The developer "Test" window: its log list mmoLog (lines reach it only in debug mode,
// while the window exists), a menu of raw key reads and writes and the port test, and
// two raw-read buttons. Every exchange runs on the printer thread.

#include <QWidget>

#include <functional>
#include <optional>

class AppDialogs;
class PrinterJobs;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

class TfrmTestMain : public QWidget
{
    Q_OBJECT
public:
    struct Hooks {
        /// Creates (once) and shows the commands window.
        std::function<void()> showCommands;
        /// The current base model (the port test reads two chunks on key-number printers).
        std::function<QString()> currentModel;
        /// Asks for a text; nothing when the user cancelled. Tests replace it.
        std::function<std::optional<QString>(const QString &caption, const QString &prompt,
                                             const QString &preset)>
            input;
    };

    TfrmTestMain(PrinterJobs &jobs, AppDialogs *dialogs, Hooks hooks, QWidget *parent = nullptr);
    ~TfrmTestMain() override;

    /// Adds one line to mmoLog; a list of more than 1000 lines is cleared first.
    void AddLogLine(const QString &line);

    void StrKeyGetClick();
    void StrKeySetClick();
    void MsgBoxClick();
    void OpenPortTestClick();
    void btnReadDataEOF_1Click();
    void btnTmp_DelCurClick();

    QMenuBar *menu = nullptr;
    QPlainTextEdit *mmoLog = nullptr;
    QPushButton *btnReadDataEOF_1 = nullptr;
    QPushButton *btnTmp_DelCur = nullptr;
    QLineEdit *edtTmp = nullptr;

private:
    void buildMenu();
    void showReply(const QString &text);
    void logBytes(const QString &what, const std::optional<QByteArray> &bytes);

    PrinterJobs &m_jobs;
    AppDialogs *m_dialogs;
    Hooks m_hooks;
};
