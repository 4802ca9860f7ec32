/*
 * Builds the developer test window: a menu of key reads, key writes and a port test, a read-only
 * log, and two raw-read buttons. Each exchange goes to PrinterJobs::Run as a printer-thread lambda
 * plus a finish lambda on this window, and the two share their result through a shared_ptr. Texts
 * are asked for through m_hooks.input, which defaults to QInputDialog, so a cancelled prompt stops
 * before any job starts. Log lines from WriteTestLogLine reach mmoLog through the sink set in the
 * constructor and removed in the destructor. Replies go either to a message window or to the log.
 */
#include "console/TfrmTestMain.h"

#include "app/AppContext.h"
#include "base/AppDialogs.h"
#include "base/PrinterJobs.h"
#include "app/TGlobalVar.h"
#include "console/DeveloperExchanges.h"
#include "base/HexText.h"
#include "console/TestLog.h"
#include "model/ModelGroups.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace
{

constexpr int LogLineLimit = 1000;

// Returns nothing when the dialog is cancelled, and the entered text, which may be empty, when it
// is accepted.
std::optional<QString> askOnScreen(QWidget *parent, const QString &caption, const QString &prompt,
                                   const QString &preset)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, preset, &ok);
    return ok ? std::optional<QString>(text) : std::nullopt;
}

} // namespace

TfrmTestMain::TfrmTestMain(PrinterJobs &jobs, AppDialogs *dialogs, Hooks hooks, QWidget *parent)
    : QWidget(parent, Qt::Window), m_jobs(jobs), m_dialogs(dialogs), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("frmTestMain"));
    setWindowTitle(QStringLiteral("Test"));
    // The dialog-based default is used only when the caller supplied no input hook.
    if (!m_hooks.input)
        m_hooks.input = [this](const QString &c, const QString &p, const QString &s) {
            return askOnScreen(this, c, p, s);
        };

    menu = new QMenuBar(this);
    buildMenu();
    mmoLog = new QPlainTextEdit(this);
    mmoLog->setObjectName(QStringLiteral("mmoLog"));
    mmoLog->setReadOnly(true);
    btnReadDataEOF_1 = new QPushButton(QStringLiteral("ReadDataEOF"), this);
    btnReadDataEOF_1->setObjectName(QStringLiteral("btnReadDataEOF_1"));
    edtTmp = new QLineEdit(this);
    edtTmp->setObjectName(QStringLiteral("edtTmp"));
    // Only in debug mode does the field start with a preset name; otherwise it starts empty.
    if (GlobalVar() && GlobalVar()->DebugMode())
        edtTmp->setText(QStringLiteral("10080T.prn"));
    btnTmp_DelCur = new QPushButton(QStringLiteral("DelCur"), this);
    btnTmp_DelCur->setObjectName(QStringLiteral("btnTmp_DelCur"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnReadDataEOF_1);
    buttons->addWidget(edtTmp, 1);
    buttons->addWidget(btnTmp_DelCur);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(mmoLog, 1);
    layout->addLayout(buttons);
    resize(560, 420);

    connect(btnReadDataEOF_1, &QPushButton::clicked, this, &TfrmTestMain::btnReadDataEOF_1Click);
    connect(btnTmp_DelCur, &QPushButton::clicked, this, &TfrmTestMain::btnTmp_DelCurClick);
    // One exchange at a time: nothing here starts another while one is under way.
    connect(&m_jobs, &PrinterJobs::busyChanged, this, [this](bool busy) {
        for (QWidget *w : {static_cast<QWidget *>(menu), static_cast<QWidget *>(btnReadDataEOF_1),
                           static_cast<QWidget *>(btnTmp_DelCur)})
            w->setEnabled(!busy);
    });
    // Lines may come from any thread; the list is touched on this window's thread only.
    SetTestLogSink([this](const QString &line) {
        // The queued call with `this` as context runs AddLogLine on this window's thread,
        // whichever thread wrote the line.
        QMetaObject::invokeMethod(
            this, [this, line] { AddLogLine(line); }, Qt::QueuedConnection);
    });
}

TfrmTestMain::~TfrmTestMain()
{
    // Clearing the sink means no line written after this window is gone is handed to it.
    SetTestLogSink({});
}

void TfrmTestMain::buildMenu()
{
    // Each menu action gets its caption as object name and calls a member slot of this window.
    const auto item = [this](const char *name, void (TfrmTestMain::*slot)()) {
        QAction *action = menu->addAction(QLatin1String(name));
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
    };
    item("StrKey_Get", &TfrmTestMain::StrKeyGetClick);
    item("StrKey_Set", &TfrmTestMain::StrKeySetClick);
    QAction *commands = menu->addAction(QStringLiteral("ShowGFrmCommands"));
    commands->setObjectName(QStringLiteral("ShowGFrmCommands"));
    // The commands window opens through the hook; with no hook set, this action does nothing.
    connect(commands, &QAction::triggered, this, [this] {
        if (m_hooks.showCommands)
            m_hooks.showCommands();
    });
    item("MsgBox", &TfrmTestMain::MsgBoxClick);
    item("OpenPortTest", &TfrmTestMain::OpenPortTestClick);
}

void TfrmTestMain::AddLogLine(const QString &line)
{
    // The log is cleared in one go rather than trimmed. Example: with 1001 lines the block count
    // is 1001 > 1000, so the next line clears the list and is then its only line.
    if (mmoLog->blockCount() > LogLineLimit)
        mmoLog->clear();
    mmoLog->appendPlainText(line);
}

void TfrmTestMain::showReply(const QString &text)
{
    if (m_dialogs)
        m_dialogs->ShowMessageWindow(text, 113, 396);
}

void TfrmTestMain::StrKeyGetClick()
{
    const auto key = m_hooks.input(QStringLiteral("Please Input StrKey"), QStringLiteral("StrKey:"),
                                   QStringLiteral("\"wlan_ssid\""));
    if (!key)
        return;
    auto reply = std::make_shared<std::optional<QString>>();
    // The key is turned into Latin-1 bytes before the job and passed exactly as typed, including
    // the quotes of the preset.
    m_jobs.Run([reply, key = key->toLatin1()] { *reply = ReadStrKey(Cmd(), key); }, this,
               [this, reply] {
                   if (reply->has_value())
                       showReply(**reply);
               });
}

void TfrmTestMain::StrKeySetClick()
{
    const auto key = m_hooks.input(QStringLiteral("Please Input StrKey"), QStringLiteral("StrKey:"),
                                   QStringLiteral("\"wlan_ssid\""));
    if (!key)
        return;
    // Two prompts in a row; cancelling either one returns before any job starts.
    const auto value = m_hooks.input(QStringLiteral("Please Input Value"), QStringLiteral("Value:"),
                                     QStringLiteral("WifiName"));
    if (!value)
        return;
    auto written = std::make_shared<bool>(false);
    // This window uses WriteStrKey, while the Commands window uses WriteStrKeyAndReset.
    m_jobs.Run(
        [written, key = key->toLatin1(), value = *value] { *written = WriteStrKey(Cmd(), key, value); }, this,
        [this, written] {
            if (*written)
                showReply(QString::fromLatin1(SendCmdFinished));
        });
}

void TfrmTestMain::MsgBoxClick()
{
    showReply(QStringLiteral("hello..."));
}

void TfrmTestMain::OpenPortTestClick()
{
    // The model is read when clicked; two chunks are read only when a model hook is set and the
    // model is in the ModelGroupKeyParams list.
    const bool twoChunks = m_hooks.currentModel && InModelList(m_hooks.currentModel(), ModelGroupKeyParams());
    auto reply = std::make_shared<QString>();
    m_jobs.Run([reply, twoChunks] { *reply = OpenPortTest(Cmd(), twoChunks); }, this,
               [reply] { WriteTestLogLine(QStringLiteral("OpenPortTest: ") + *reply); });
}

void TfrmTestMain::logBytes(const QString &what, const std::optional<QByteArray> &bytes)
{
    // A read that brought nothing logs nothing; otherwise the bytes are logged in hexadecimal
    // after the label.
    if (bytes)
        WriteTestLogLine(what + QStringLiteral(": ") + FormatHex(*bytes));
}

void TfrmTestMain::btnReadDataEOF_1Click()
{
    auto bytes = std::make_shared<std::optional<QByteArray>>();
    m_jobs.Run([bytes] { *bytes = ReadOneChunk(Cmd()); }, this,
               [this, bytes] { logBytes(QStringLiteral("ReadDataEOF"), *bytes); });
}

void TfrmTestMain::btnTmp_DelCurClick()
{
    // The name is taken from edtTmp at click time, so editing the field during the job does not
    // change what is deleted.
    const QString name = edtTmp->text();
    auto bytes = std::make_shared<std::optional<QByteArray>>();
    m_jobs.Run([bytes, name] { *bytes = DeleteLabelAndRead(Cmd(), name); }, this,
               [this, bytes] { logBytes(QStringLiteral("DelCur"), *bytes); });
}
