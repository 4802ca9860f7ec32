// The console page's controls, texts, modes, file loading and field checks; the
// exchanges are in CommandTestExchanges.cpp.
#include "console/CommandTestPage.h"

#include "base/AppDialogs.h"
#include "base/PrinterJobs.h"
#include "console/ConsoleText.h"
#include "lang/LangFile.h"
#include "protocol/CommandLayer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

// How long the "sent" tip stays visible: 3000 ms, a single shot restarted by each showSendTip.
constexpr int HintTipMs = 3000;

// Wraps a Latin-1 literal as a QString for the control names below.
QString L(const char *text)
{
    return QLatin1String(text);
}

// Creates a T owned by parent through Qt's parent-child tree and gives it an object name, so each
// control can be found by name.
template <typename T> T *named(QWidget *parent, const QString &name)
{
    auto *w = new T(parent);
    w->setObjectName(name);
    return w;
}

} // namespace

CommandTestPage::CommandTestPage(PrinterJobs &jobs, AppDialogs *dialogs, QWidget *parent)
    : QWidget(parent), m_jobs(jobs), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmCommandTest"));
    timSend.setObjectName(QStringLiteral("timSend"));
    timHintTip.setObjectName(QStringLiteral("timHintTip"));
    timHintTip.setSingleShot(true);
    timHintTip.setInterval(HintTipMs);

    // Every control must exist before connectControls and ApplyTexts, which dereference them;
    // ApplyTexts also fills the file-load combo box and ends in updateButtons.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    buildPages();
    // The pages take 3 parts of the spare height and the reply boxes (added below) take 2.
    layout->addWidget(tabCommandPages, 3);
    layout->addWidget(buildControls());
    layout->addWidget(buildReplyBoxes(), 2);
    connectControls();
    ApplyTexts();
    updateButtons();
}

// A cycle still running is the window's printer thread's: the window ends (cancels)
// it before it frees its pages.
CommandTestPage::~CommandTestPage() = default;

void CommandTestPage::buildPages()
{
    tabCommandPages = named<QTabWidget>(this, QStringLiteral("tabCommandPages"));
    // Names use the 1-based page number n: index 0 gives tabCommand1, rb11 (text), rb12 (hex),
    // chkFramePrefix1 and RE1.
    for (int i = 0; i < PageCount; ++i) {
        const QString n = QString::number(i + 1);
        // The tab is created without a parent; addTab makes the tab widget its owner.
        auto *tab = new QWidget;
        tab->setObjectName(QStringLiteral("tabCommand") + n);
        gpbDataType[i] = named<QGroupBox>(tab, QStringLiteral("gpbDataType") + n);
        rbText[i] = named<QRadioButton>(gpbDataType[i], QStringLiteral("rb") + n + QLatin1Char('1'));
        rbHex[i] = named<QRadioButton>(gpbDataType[i], QStringLiteral("rb") + n + QLatin1Char('2'));
        // Every page starts in text mode, so its frame-prefix box starts enabled.
        rbText[i]->setChecked(true);
        chkFramePrefix[i] = named<QCheckBox>(gpbDataType[i], QStringLiteral("chkFramePrefix") + n);
        auto *modes = new QHBoxLayout(gpbDataType[i]);
        modes->addWidget(rbText[i]);
        modes->addWidget(rbHex[i]);
        modes->addSpacing(16);
        modes->addWidget(chkFramePrefix[i]);
        modes->addStretch(1);
        RE[i] = named<QPlainTextEdit>(tab, QStringLiteral("RE") + n);
        auto *column = new QVBoxLayout(tab);
        column->setContentsMargins(4, 4, 4, 4);
        column->addWidget(gpbDataType[i]);
        column->addWidget(RE[i], 1);
        tabCommandPages->addTab(tab, n);
    }
}

QWidget *CommandTestPage::buildControls()
{
    auto *box = new QWidget(this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 4, 0, 4);
    btnLoadFile = named<QPushButton>(box, L("btnLoadFile"));
    txtLoadFileName = named<QLineEdit>(box, L("txtLoadFileName"));
    txtLoadFileName->setReadOnly(true);
    cmbFileLoadMethod = named<QComboBox>(box, L("cmbFileLoadMethod"));
    chkRecycle = named<QCheckBox>(box, L("chkRecycle"));
    lblRecycleTerTime = named<QLabel>(box, L("lblRecycleTerTime"));
    txtSleepTime = named<QLineEdit>(box, L("txtSleepTime"));
    txtSleepTime->setText(QStringLiteral("1000"));
    // The validator accepts digits only, and also the empty text; the value is normalised by
    // CheckSleepTime when editing ends.
    txtSleepTime->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtSleepTime));
    txtSleepTime->setMaximumWidth(70);
    // The sleep time starts locked; updateButtons unlocks it only while repeating is checked and
    // no cycle object exists.
    txtSleepTime->setEnabled(false);
    lblRecycleTimes = named<QLabel>(box, L("lblRecycleTimes"));
    chkReconnectAfterDct = named<QCheckBox>(box, L("chkReconnectAfterDct"));
    chkSendAndRead = named<QCheckBox>(box, L("chkSendAndRead"));
    lblReadDataLen = named<QLabel>(box, L("lblReadDataLen"));
    txtReadLen = named<QLineEdit>(box, L("txtReadLen"));
    // The read length has no validator; its text is normalised by CheckReadLength when editing
    // ends.
    txtReadLen->setText(QStringLiteral("256"));
    txtReadLen->setMaximumWidth(70);
    btnSend = named<QPushButton>(box, L("btnSend"));
    btnReadData = named<QPushButton>(box, L("btnReadData"));
    btnClearCurTab = named<QPushButton>(box, L("btnClearCurTab"));
    btnClearAllTab = named<QPushButton>(box, L("btnClearAllTab"));
    lblSendTip = named<QLabel>(box, L("lblSendTip"));
    // The tip stays hidden until a send opened the port; showSendTip shows it and timHintTip hides
    // it again.
    lblSendTip->hide();

    grid->addWidget(btnLoadFile, 0, 0);
    grid->addWidget(txtLoadFileName, 0, 1, 1, 4);
    grid->addWidget(cmbFileLoadMethod, 0, 5, 1, 2);
    grid->addWidget(chkRecycle, 1, 0);
    grid->addWidget(lblRecycleTerTime, 1, 1);
    grid->addWidget(txtSleepTime, 1, 2);
    grid->addWidget(lblRecycleTimes, 1, 3);
    grid->addWidget(chkReconnectAfterDct, 1, 4, 1, 3);
    grid->addWidget(chkSendAndRead, 2, 0);
    grid->addWidget(lblReadDataLen, 2, 1);
    grid->addWidget(txtReadLen, 2, 2);
    grid->addWidget(lblSendTip, 2, 3);
    grid->addWidget(btnSend, 2, 4);
    grid->addWidget(btnReadData, 2, 5);
    auto *clear = new QHBoxLayout;
    clear->addStretch(1);
    clear->addWidget(btnClearCurTab);
    clear->addWidget(btnClearAllTab);
    grid->addLayout(clear, 3, 0, 1, 7);
    grid->setColumnStretch(3, 1);
    return box;
}

QWidget *CommandTestPage::buildReplyBoxes()
{
    auto *box = new QWidget(this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    lblReadData = named<QLabel>(box, L("lblReadData"));
    lblReadText = named<QLabel>(box, L("lblReadText"));
    txtReadData = named<QPlainTextEdit>(box, L("txtReadData"));
    txtReadText = named<QPlainTextEdit>(box, L("txtReadText"));
    for (QPlainTextEdit *edit : {txtReadData, txtReadText}) {
        edit->setReadOnly(true);
        // A fixed-pitch font keeps the hexadecimal reply in even columns.
        edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }
    grid->addWidget(lblReadData, 0, 0);
    grid->addWidget(lblReadText, 0, 1);
    grid->addWidget(txtReadData, 1, 0);
    grid->addWidget(txtReadText, 1, 1);
    // The hexadecimal column takes three times the spare width of the text column.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    return box;
}

void CommandTestPage::connectControls()
{
    for (int i = 0; i < PageCount; ++i) {
        // toggled fires for the button turned off as well; converting only on the one turned on
        // means each mode switch converts the page once.
        connect(rbText[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                CommandChange(i, false);
        });
        connect(rbHex[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // The frame prefix is added only to text pages (bytesOfPage skips it for hexadecimal),
            // so its box is disabled while hexadecimal is on.
            chkFramePrefix[i]->setEnabled(!on);
            if (on)
                CommandChange(i, true);
        });
    }
    // currentChanged passes the new page index, and showReceivedOf swaps the reply boxes to that
    // page's replies.
    connect(tabCommandPages, &QTabWidget::currentChanged, this, &CommandTestPage::showReceivedOf);
    connect(btnSend, &QPushButton::clicked, this, &CommandTestPage::btnSendClick);
    connect(btnReadData, &QPushButton::clicked, this, &CommandTestPage::btnReadDataClick);
    connect(btnLoadFile, &QPushButton::clicked, this, &CommandTestPage::btnLoadFileClick);
    connect(btnClearCurTab, &QPushButton::clicked, this, &CommandTestPage::btnClearCurTabClick);
    connect(btnClearAllTab, &QPushButton::clicked, this, &CommandTestPage::btnClearAllTabClick);
    // Both fields run the same handler, which normalises both values.
    connect(txtSleepTime, &QLineEdit::editingFinished, this, &CommandTestPage::txtSleepTimeExit);
    connect(txtReadLen, &QLineEdit::editingFinished, this, &CommandTestPage::txtSleepTimeExit);
    // Toggling repeat changes only whether the sleep time field is enabled.
    connect(chkRecycle, &QCheckBox::toggled, this, [this] { updateButtons(); });
    // A change is passed at once to a cycle that is running; otherwise startCycle reads the box.
    connect(chkReconnectAfterDct, &QCheckBox::toggled, this, [this](bool on) {
        if (m_cycle)
            m_cycle->SetReconnect(on);
    });
    // Each timeout asks the running cycle for one more send; startCycle starts the timer with the
    // sleep time as its interval.
    connect(&timSend, &QTimer::timeout, this, [this] {
        if (Cycling())
            m_cycle->RequestTick();
    });
    connect(&timHintTip, &QTimer::timeout, lblSendTip, &QLabel::hide);
    // Refreshes the buttons whenever the printer jobs become busy or idle.
    connect(&m_jobs, &PrinterJobs::busyChanged, this, [this] { updateButtons(); });
}

// Sets every caption from the language file; calling it again after a language switch gives the
// new language.
void CommandTestPage::ApplyTexts()
{
    btnLoadFile->setText(LangText(QStringLiteral("FormCommandTest_btnLoadFilee")));
    btnReadData->setText(LangText(QStringLiteral("FormCommandTest_btnReadData")));
    chkRecycle->setText(LangText(QStringLiteral("FormCommandTest_chkRecycle")));
    chkSendAndRead->setText(LangText(QStringLiteral("FormCommandTest_chkSendAndRead")));
    chkReconnectAfterDct->setText(LangText(QStringLiteral("Lang_All_00210354_11")));
    lblReadData->setText(LangText(QStringLiteral("FormCommandTest_lblReadData")));
    lblReadText->setText(LangText(QStringLiteral("FormCommandTest_lblReadText")));
    lblReadDataLen->setText(LangText(QStringLiteral("FormCommandTest_lblReadDataLen")));
    lblRecycleTerTime->setText(LangText(QStringLiteral("FormCommandTest_lblRecycleTerTime")));
    lblSendTip->setText(LangText(QStringLiteral("Lang_Word_SendSucc")));
    btnClearCurTab->setText(LangText(QStringLiteral("FormCommandTest_btnClearCurTab")));
    btnClearAllTab->setText(LangText(QStringLiteral("FormCommandTest_btnClearAllTab")));
    for (int i = 0; i < PageCount; ++i) {
        gpbDataType[i]->setTitle(LangText(QStringLiteral("FormCommandTest_gpbDataType")));
        rbText[i]->setText(LangText(QStringLiteral("FormCommandTest_rdoChar")));
        rbHex[i]->setText(LangText(QStringLiteral("FormCommandTest_rdoHex")));
        chkFramePrefix[i]->setText(LangText(QStringLiteral("Lang_Console_FramePrefix")));
    }
    // clear() drops the items and the choice, so the index is kept (-1 from an empty box becomes
    // 0) and restored after the items are refilled.
    const int method = qMax(cmbFileLoadMethod->currentIndex(), 0);
    cmbFileLoadMethod->clear();
    cmbFileLoadMethod->addItems(FileLoadMethodNames(LangText(QStringLiteral("Lang_All_00210275_51"))));
    cmbFileLoadMethod->setCurrentIndex(method);
    updateButtons();
}

bool CommandTestPage::pageIsHex(int page) const
{
    return rbHex[page]->isChecked();
}

// Converts the page's text when its mode changes. The text-to-hexadecimal direction always gives a
// result after the line ends become CR LF. The hexadecimal-to-text direction fails on a malformed
// page.
void CommandTestPage::CommandChange(int page, bool hex)
{
    QPlainTextEdit *edit = RE[page];
    const QString text = edit->toPlainText();
    // An empty page only changes mode; there is nothing to convert.
    if (text.isEmpty())
        return;
    if (hex) {
        edit->setPlainText(TextToHexPage(WithFrameLineEnds(text)));
        return;
    }
    const auto converted = HexPageToText(text);
    if (!converted) {
        // The page stays hexadecimal, as it still is.
        const QSignalBlocker block(rbHex[page]);
        rbHex[page]->setChecked(true);
        showError(QString::fromLatin1(ConsoleCommandError));
        return;
    }
    edit->setPlainText(*converted);
}

void CommandTestPage::btnLoadFileClick()
{
    // An empty path means the file dialog was cancelled.
    const QString path = QFileDialog::getOpenFileName(this);
    if (!path.isEmpty())
        LoadFile(path);
}

void CommandTestPage::LoadFile(const QString &path)
{
    // The name is shown before the file is opened, also when opening then fails; the cursor at the
    // end keeps the name's end in view.
    txtLoadFileName->setText(path);
    txtLoadFileName->setCursorPosition(int(path.size()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showError(file.errorString());
        return;
    }
    const QByteArray content = file.readAll();
    // A failure while reading is reported apart from a failure to open, and leaves the page
    // unchanged.
    if (file.error() != QFileDevice::NoError) {
        showError(file.errorString());
        return;
    }
    const int page = tabCommandPages->currentIndex();
    // The content goes into the current page, read by LoadedPageText according to the page's mode
    // and the UTF-8 choice.
    RE[page]->setPlainText(
        LoadedPageText(content, pageIsHex(page), cmbFileLoadMethod->currentIndex() == FileLoadMethodUtf8));
}

// Normalises both the sleep time and the read length; the send and read handlers call it before
// using either value.
void CommandTestPage::txtSleepTimeExit()
{
    txtSleepTime->setText(CheckSleepTime(txtSleepTime->text()));
    txtReadLen->setText(CheckReadLength(txtReadLen->text()));
}

void CommandTestPage::btnClearCurTabClick()
{
    // Only the current page's text and the shown reply boxes are cleared; replies stored for other
    // pages are kept.
    RE[tabCommandPages->currentIndex()]->clear();
    txtReadData->clear();
    txtReadText->clear();
}

void CommandTestPage::btnClearAllTabClick()
{
    for (QPlainTextEdit *edit : RE)
        edit->clear();
    // Also drops the replies that were waiting for pages not shown.
    m_received.fill({});
    txtReadData->clear();
    txtReadText->clear();
}

void CommandTestPage::showReceivedOf(int page)
{
    // Ignores an index out of range (-1 when no tab is current) and a switch to the page already
    // shown.
    if (page < 0 || page >= PageCount || page == m_shownPage)
        return;
    // The page being left keeps the shown boxes' text; the new page's stored text moves into the
    // boxes and its slot is emptied, so appendReceived can collect new replies there again. E.g. a
    // reply for index 1 while index 0 is shown waits in m_received[1] and appears when tab 2 is
    // chosen.
    m_received[m_shownPage] = {txtReadData->toPlainText(), txtReadText->toPlainText()};
    m_shownPage = page;
    txtReadData->setPlainText(m_received[page].data);
    txtReadText->setPlainText(m_received[page].text);
    m_received[page] = {};
    txtReadData->moveCursor(QTextCursor::End);
    txtReadText->moveCursor(QTextCursor::End);
}

void CommandTestPage::updateButtons()
{
    const bool busy = m_jobs.Busy();
    // The send button stops a running cycle; otherwise it waits, like reading, for the
    // exchange under way to end.
    btnSend->setEnabled(Cycling() || !busy);
    btnSend->setText(Cycling() ? LangText(QStringLiteral("FormCommandTest_btnSend2"))
                               : LangText(QStringLiteral("FormCommandTest_btnSend1")));
    btnReadData->setEnabled(!busy);
    // m_cycle stays set until cycleEnded runs, so the field stays locked after a stop until the
    // cycle job has finished.
    txtSleepTime->setEnabled(chkRecycle->isChecked() && !m_cycle);
}

void CommandTestPage::showError(const QString &text)
{
    // Without a dialogs object the error is not shown at all.
    if (m_dialogs)
        m_dialogs->ShowErrorBox(Cmd().Texts.MsgTitleError, text);
}

bool CommandTestPage::eventFilter(QObject *watched, QEvent *event)
{
    // Closing a watched widget stops a running cycle; the close event is still passed on
    // unchanged.
    if (event->type() == QEvent::Close && m_cycle)
        stopCycle();
    return QWidget::eventFilter(watched, event);
}
