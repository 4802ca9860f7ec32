/*
 * Implements the program's dialog interface for the window program by turning each call into a
 * Request and handing it to a replaceable presenter. present runs the presenter directly when
 * called on this object's own thread. From any other thread it posts the presenter as a blocking
 * queued call, so the caller waits for the answer. ShowOnScreen is the default presenter: it picks
 * the program's message window or a QMessageBox by kind and maps the outcome to 1 or 0.
 */
#include "GuiDialogs.h"

#include "TfrmFormMsgBox.h"

#include "lang/LangFile.h"

#include <QMessageBox>
#include <QThread>

GuiDialogs::GuiDialogs(QObject *parent) : QObject(parent)
{
    // The lambda captures this rather than the window pointer, so a window set later by
    // setParentWindow still becomes the parent of each box.
    m_presenter = [this](const Request &r) { return ShowOnScreen(r, m_window); };
}

int GuiDialogs::present(const Request &request)
{
    if (QThread::currentThread() == thread())
        return m_presenter(request);
    int result = 0;
    // request and result are captured by reference; this holds only because the blocking
    // connection keeps the caller waiting until the lambda has run.
    QMetaObject::invokeMethod(
        this, [this, &request, &result] { result = m_presenter(request); }, Qt::BlockingQueuedConnection);
    return result;
}

void GuiDialogs::ShowErrorBox(const QString &caption, const QString &text)
{
    present({Kind::Error, caption, text});
}

void GuiDialogs::ShowInfoBox(const QString &text)
{
    present({Kind::Info, LangText(QStringLiteral("_MSG_Title_Message")), text});
}

void GuiDialogs::ShowMessageWindow(const QString &text, int height, int width)
{
    present({Kind::Message, QString(), text, height, width});
}

bool GuiDialogs::AskQuestion(const QString &text, int height, int width)
{
    // Only OK (1) counts as yes; Cancel or closing the window gives 0 and so false.
    return present({Kind::Question, QString(), text, height, width}) == 1;
}

bool GuiDialogs::AskTopmost(const QString &caption, const QString &text)
{
    return present({Kind::Topmost, caption, text}) == 1;
}

int GuiDialogs::ShowOnScreen(const Request &r, QWidget *parent)
{
    switch (r.kind) {
    case Kind::Message:
        return TfrmFormMsgBox::Show(r.text, false, r.height, r.width, parent);
    case Kind::Question:
        return TfrmFormMsgBox::Show(r.text, true, r.height, r.width, parent);
    case Kind::Topmost: {
        // Asked before any language is loaded: the box keeps the platform's button texts.
        QMessageBox box(QMessageBox::Question, r.caption, r.text, QMessageBox::Ok | QMessageBox::Cancel, parent);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.setDefaultButton(QMessageBox::Cancel);
        return box.exec() == QMessageBox::Ok ? 1 : 0;
    }
    case Kind::Error:
        // Errors of core code come in the program's own message window, under their caption.
        TfrmFormMsgBox::Show(r.text, false, 113, 396, parent, r.caption);
        return 1;
    case Kind::Info: {
        QMessageBox box(QMessageBox::Information, r.caption, r.text, QMessageBox::NoButton, parent);
        box.addButton(LangText(QStringLiteral("_OK")), QMessageBox::AcceptRole);
        box.exec();
        return 1;
    }
    }
    // Reached only for a kind value outside the listed cases.
    return 0;
}
