#pragma once
// The command console on pnlCT: five input pages in text or hexadecimal, file
// loading, send, send and read, read only and cycle sending. Every printer exchange
// runs on the window's printer thread; a cycle run is one job that keeps the port
// open and sends on each tick of the cycle timer until it is stopped, so the window
// stays responsive and no other exchange can close the port under it.

#include "console/ConsoleCycle.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class AppDialogs;
class PrinterJobs;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class CommandTestPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PageCount = 5;

    CommandTestPage(PrinterJobs &jobs, AppDialogs *dialogs, QWidget *parent = nullptr);
    ~CommandTestPage() override;

    QTabWidget *tabCommandPages = nullptr;
    std::array<QPlainTextEdit *, PageCount> RE{}; // RE1 .. RE5
    std::array<QGroupBox *, PageCount> gpbDataType{};
    std::array<QRadioButton *, PageCount> rbText{}; // rb11, rb21, ...
    std::array<QRadioButton *, PageCount> rbHex{};  // rb12, rb22, ...
    /// Text pages only: the frame prefix ESC FS & goes before the page's text, which
    /// cannot be typed there.
    std::array<QCheckBox *, PageCount> chkFramePrefix{};
    QPushButton *btnLoadFile = nullptr;
    QLineEdit *txtLoadFileName = nullptr;
    QComboBox *cmbFileLoadMethod = nullptr;
    QPushButton *btnSend = nullptr;
    QCheckBox *chkRecycle = nullptr;
    QLabel *lblRecycleTerTime = nullptr;
    QLineEdit *txtSleepTime = nullptr;
    QLabel *lblRecycleTimes = nullptr;
    QCheckBox *chkReconnectAfterDct = nullptr;
    QCheckBox *chkSendAndRead = nullptr;
    QLabel *lblReadDataLen = nullptr;
    QLineEdit *txtReadLen = nullptr;
    QPushButton *btnReadData = nullptr;
    QPushButton *btnClearCurTab = nullptr;
    QPushButton *btnClearAllTab = nullptr;
    QLabel *lblSendTip = nullptr;
    QLabel *lblReadData = nullptr;
    QPlainTextEdit *txtReadData = nullptr; // received bytes in hexadecimal
    QLabel *lblReadText = nullptr;
    QPlainTextEdit *txtReadText = nullptr; // the printable text of the same bytes
    QTimer timSend;
    QTimer timHintTip;

    void ApplyTexts();
    /// Sends the current page once, or starts a cycle run; stops a running cycle.
    void btnSendClick();
    void btnReadDataClick();
    void btnLoadFileClick();
    /// The load step after the open dialog: the file replaces the current page.
    void LoadFile(const QString &path);
    /// One of the ten mode buttons: converts the page in place.
    void CommandChange(int page, bool hex);
    /// On leaving the interval or reply-length field.
    void txtSleepTimeExit();
    void btnClearCurTabClick();
    void btnClearAllTabClick();

    bool Cycling() const { return m_cycle != nullptr && !m_stopping; }

signals:
    /// A cycle tick was counted; `count` is what lblRecycleTimes shows.
    void cycleTicked(int count);
    /// A send, a read or a whole cycle run has ended.
    void exchangeEnded();

protected:
    /// Watches the main window: closing it stops a running cycle first.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPages();
    QWidget *buildControls();
    QWidget *buildReplyBoxes();
    void connectControls();
    bool pageIsHex(int page) const;
    std::optional<QByteArray> bytesOfPage(int page);
    void sendOnce(const ConsoleSend &send);
    void startCycle(const ConsoleSend &send);
    void stopCycle();
    void cycleEnded(const std::shared_ptr<ConsoleCycle> &cycle);
    void cycleTick(const ConsoleReply &reply, int count);
    /// Adds a reply to the received data of `page` (the page that sent it).
    void appendReceived(int page, const QByteArray &bytes);
    /// Keeps the boxes' contents with the page left and shows those of `page`.
    void showReceivedOf(int page);
    void showSendTip();
    void updateButtons();
    void showError(const QString &text);

    PrinterJobs &m_jobs;
    AppDialogs *m_dialogs;
    std::shared_ptr<ConsoleCycle> m_cycle;
    bool m_stopping = false;
    /// Each page's received data (hexadecimal, text) while another page is shown.
    struct Received {
        QString data;
        QString text;
    };
    std::array<Received, PageCount> m_received{};
    int m_shownPage = 0;
    /// The page whose send the running exchange or cycle answers.
    int m_sendingPage = 0;
};
