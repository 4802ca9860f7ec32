// The program's message window: button placement, minimum size and result; boxes
// asked from a worker thread.

#include "GuiFixture.h"

#include "app/TfrmFormMsgBox.h"

#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {

// Two 75-pixel buttons with a 64-pixel gap are centred as a pair. At width 600, OK sits at
// (600-214)/2 = 193 and Cancel at 193+139 = 332. A single OK is centred alone: at width 500 it
// sits at 212, after integer division.
TEST(MessageWindow, ButtonsArePlacedAtEveryResize)
{
    TfrmFormMsgBox question(QStringLiteral("text"), true);
    question.show();
    for (int width : {396, 600, 801}) {
        question.resize(width, 200);
        const int ok = question.okButton()->x();
        EXPECT_EQ(ok, (width - 75 - 75 - 64) / 2) << width;
        EXPECT_EQ(question.cancelButton()->x(), ok + 75 + 64) << width;
        EXPECT_GE(question.okButton()->parentWidget()->y(), question.height() - TfrmFormMsgBox::BarHeight);
    }
    TfrmFormMsgBox message(QStringLiteral("text"), false);
    message.show();
    message.resize(500, 200);
    EXPECT_FALSE(message.cancelButton()->isVisible());
    EXPECT_EQ(message.okButton()->x(), (500 - 75) / 2);
}

TEST(MessageWindow, NeverShrinksBelowItsMinimum)
{
    // The two numbers are the minimum height and then the minimum width. A resize to 100 by 50 is
    // held at 396 by 113.
    TfrmFormMsgBox box(QStringLiteral("text"), false, 113, 396);
    box.show();
    box.resize(100, 50);
    EXPECT_GE(box.width(), 396);
    EXPECT_GE(box.height(), 113);
    TfrmFormMsgBox tall(QStringLiteral("text"), true, 390, 396);
    EXPECT_GE(tall.height(), 390);
}

TEST(MessageWindow, OkGivesOneAndClosingGivesZero)
{
    // Show runs a modal loop. The zero-time timer fires inside that loop and acts on the box that
    // is then the active modal widget.
    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<TfrmFormMsgBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->okButton(), Qt::LeftButton);
    });
    EXPECT_EQ(TfrmFormMsgBox::Show(QStringLiteral("a"), true), 1);
    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<TfrmFormMsgBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->close();
    });
    EXPECT_EQ(TfrmFormMsgBox::Show(QStringLiteral("b"), true), 0);
}

TEST(GuiDialogs, AWorkerThreadWaitsForTheBoxOnTheGuiThread)
{
    GuiDialogs dialogs;
    QThread *shownOn = nullptr;
    dialogs.setPresenter([&shownOn](const GuiDialogs::Request &r) {
        shownOn = QThread::currentThread();
        return r.kind == GuiDialogs::Kind::Question ? 1 : 0;
    });
    bool answer = false;
    // The worker blocks in AskQuestion until the presenter returns. The presenter answers 1 for a
    // question, which AskQuestion turns into true. shownOn proves the presenter ran on the test's
    // own thread.
    std::unique_ptr<QThread> worker(QThread::create([&dialogs, &answer] { answer = dialogs.AskQuestion(QStringLiteral("?")); }));
    worker->start();
    QTRY_VERIFY(worker->isFinished());
    EXPECT_TRUE(answer);
    EXPECT_EQ(shownOn, QThread::currentThread());
}

} // namespace
