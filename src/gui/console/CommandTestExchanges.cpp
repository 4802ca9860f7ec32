// The console page's exchanges: send once (and read), read only and the cycle run,
// each on the printer thread; results come back as queued calls.
#include "console/CommandTestPage.h"

#include "base/AppDialogs.h"
#include "base/PrinterJobs.h"
#include "console/ConsoleText.h"
#include "base/HexText.h"
#include "lang/LangFile.h"
#include "protocol/CommandLayer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <mutex>

std::optional<QByteArray> CommandTestPage::bytesOfPage(int page)
{
    const QString text = RE[page]->toPlainText();
    if (!pageIsHex(page)) {
        // A line typed in the box ends with CR LF, as every frame to the printer does.
        const QByteArray bytes =
            TextPageBytes(WithFrameLineEnds(text), cmbFileLoadMethod->currentIndex() == FileLoadMethodUtf8);
        return chkFramePrefix[page]->isChecked() ? QByteArray("\x1b\x1c&") + bytes : bytes;
    }
    auto bytes = CreateSendByteArray(text);
    if (!bytes)
        showError(QString::fromLatin1(ConsoleCommandError));
    return bytes;
}

void CommandTestPage::btnSendClick()
{
    if (m_cycle) {
        stopCycle();
        return;
    }
    txtSleepTimeExit();
    const int page = tabCommandPages->currentIndex();
    if (RE[page]->toPlainText().isEmpty())
        return;
    // The whole page is checked before the port is opened: a malformed page sends
    // nothing and leaves the port as it was.
    const auto bytes = bytesOfPage(page);
    if (!bytes || bytes->isEmpty())
        return;
    m_sendingPage = page;
    const ConsoleSend send{*bytes, chkSendAndRead->isChecked(), txtReadLen->text().toInt()};
    if (chkRecycle->isChecked())
        startCycle(send);
    else
        sendOnce(send);
}

void CommandTestPage::sendOnce(const ConsoleSend &send)
{
    auto reply = std::make_shared<ConsoleReply>();
    m_jobs.Run([reply, send] { *reply = ConsoleSender(Cmd()).SendOnce(send); }, this,
               [this, reply, send] {
                   if (reply->portOpened) {
                       showSendTip();
                       if (send.sendAndRead && reply->received.isEmpty())
                           showError(Cmd().Texts.ErrReadData);
                       else
                           appendReceived(m_sendingPage, reply->received);
                   }
                   emit exchangeEnded();
               });
}

void CommandTestPage::btnReadDataClick()
{
    txtSleepTimeExit();
    const int length = txtReadLen->text().toInt();
    auto reply = std::make_shared<ConsoleReply>();
    m_sendingPage = tabCommandPages->currentIndex();
    m_jobs.Run([reply, length] { *reply = ConsoleSender(Cmd()).ReadOnly(length); }, this,
               [this, reply] {
                   appendReceived(m_sendingPage, reply->received);
                   emit exchangeEnded();
               });
}

void CommandTestPage::startCycle(const ConsoleSend &send)
{
    auto cycle = std::make_shared<ConsoleCycle>();
    cycle->SetReconnect(chkReconnectAfterDct->isChecked());
    // Each tick's reply waits here until its progress report reaches the page.
    struct Replies {
        std::mutex mutex;
        QList<ConsoleReply> list;
    };
    auto replies = std::make_shared<Replies>();
    PrinterJob job;
    job.name = QStringLiteral("console cycle");
    job.run = [cycle, send, replies](JobContext &context) -> JobResult {
        ConsoleSender sender(Cmd());
        const auto tick = [&context, replies](const ConsoleReply &reply, int count) {
            {
                std::lock_guard lock(replies->mutex);
                replies->list.append(reply);
            }
            context.progress(count, 0);
        };
        cycle->Run(sender, send, tick, [&context] { return context.cancelled(); });
        return {};
    };
    job.progress = [this, replies](int count, int, const QString &) {
        ConsoleReply reply;
        {
            std::lock_guard lock(replies->mutex);
            if (!replies->list.isEmpty())
                reply = replies->list.takeFirst();
        }
        cycleTick(reply, count);
    };
    job.finished = [this, cycle] { cycleEnded(cycle); };
    if (!m_jobs.Start(std::move(job), this))
        return;
    m_cycle = cycle;
    m_stopping = false;
    timSend.start(txtSleepTime->text().toInt());
    updateButtons();
}

void CommandTestPage::stopCycle()
{
    timSend.stop();
    if (m_cycle)
        m_jobs.Cancel(); // the cycle is the running job; it ends between ticks
    m_stopping = true;
    updateButtons();
}

void CommandTestPage::cycleEnded(const std::shared_ptr<ConsoleCycle> &cycle)
{
    if (cycle != m_cycle)
        return;
    timSend.stop();
    m_cycle.reset();
    m_stopping = false;
    updateButtons();
    emit exchangeEnded();
}

void CommandTestPage::cycleTick(const ConsoleReply &reply, int count)
{
    // A tick that ends after the stop was asked still counts what it sent.
    lblRecycleTimes->setText(QString::number(count) +
                             LangText(QStringLiteral("FormCommandTest_lblRecycleTimes")));
    appendReceived(m_sendingPage, reply.received);
    emit cycleTicked(count);
}

void CommandTestPage::appendReceived(int page, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    if (page != m_shownPage) { // another page is shown now: the reply waits with its page
        m_received[page].data += HexReplyText(bytes);
        m_received[page].text += PrintableText(bytes);
        return;
    }
    for (auto [edit, text] :
         {std::pair{txtReadData, HexReplyText(bytes)}, std::pair{txtReadText, PrintableText(bytes)}}) {
        edit->moveCursor(QTextCursor::End);
        edit->insertPlainText(text);
        edit->moveCursor(QTextCursor::End);
    }
}

void CommandTestPage::showSendTip()
{
    lblSendTip->show();
    timHintTip.start();
}
