#pragma once
// TfraDownFontLib: the font-library frame. A file is chosen and sent the way the model
// takes it (the program's own transfer or the command support library's), as a long
// job on the printer thread: the bar and the label follow it, the download button
// becomes Cancel while it runs, and the page (with the main window's toolbar and
// panels handed over through the lock hook) is locked until it ends.

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class AppDialogs;
class PrinterJobs;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TfrmProgressInfo;

/// What the frame needs from the window around it.
struct FontLibFrameHost {
    PrinterJobs *jobs = nullptr;
    AppDialogs *dialogs = nullptr;
    std::function<QString()> baseModel = [] { return QString(); };
    bool debugMode = false;
    /// The lock hook: the main window's toolbar and panels, locked with the page.
    std::function<QList<QWidget *>()> lockTargets = [] { return QList<QWidget *>(); };
};

class TfraDownFontLib : public QWidget
{
    Q_OBJECT
public:
    explicit TfraDownFontLib(const FontLibFrameHost &host, QWidget *parent = nullptr);
    ~TfraDownFontLib() override;

    void ApplyTexts();
    void btnSFClick();
    void btnDownloadClick();
    void StartFontLibDownload();
    void tmShowDlgWhenThdFinishedTimer();

    bool Running() const { return m_running; }
    /// The file chooser (tests answer it): the filter in the "text|pattern" form.
    std::function<QString(const QString &filter)> ChooseFile;

    QLineEdit *txtFileName = nullptr;
    QPushButton *btnSF = nullptr;
    QPushButton *btnDownload = nullptr;
    QLabel *lblProgressInfo = nullptr;
    QProgressBar *proA = nullptr;
    QTimer tmShowDlgWhenThdFinished;
    QPointer<TfrmProgressInfo> FFrmProgressInfo;

signals:
    /// The transfer ended (after the label shows its result).
    void downloadEnded(bool succeeded);

private:
    void lockPage();
    void unlockPage();
    void showProgress(int done, int total, const QString &line);
    void ended(bool succeeded, const QString &text, const QString &endText, const QStringList &lines);
    QString text(const char *key) const;

    FontLibFrameHost m_host;
    QList<QPair<QPointer<QWidget>, bool>> m_locked;
    QString m_endText;
    bool m_running = false;
};
