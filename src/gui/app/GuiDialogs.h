#pragma once
// The program's boxes in the window program. Callable from any thread: a call from a
// worker thread waits while the GUI thread shows the box (a blocking queued call),
// so the printer sequence goes on only after the user closed it.
//
// Tests replace the presenter to record what would have been shown.

#include "base/AppDialogs.h"

#include <QObject>

#include <functional>

class QWidget;

class GuiDialogs : public QObject, public AppDialogs
{
    Q_OBJECT
public:
    enum class Kind { Error, Info, Message, Question, Topmost };
    struct Request {
        Kind kind;
        QString caption;
        QString text;
        int height = 113;
        int width = 396;
    };
    /// Shows a box and gives 1 for OK, 0 otherwise. Runs on the GUI thread.
    using Presenter = std::function<int(const Request &)>;

    explicit GuiDialogs(QObject *parent = nullptr);

    void setPresenter(Presenter presenter) { m_presenter = std::move(presenter); }
    void setParentWindow(QWidget *window) { m_window = window; }

    void ShowErrorBox(const QString &caption, const QString &text) override;
    void ShowInfoBox(const QString &text) override;
    void ShowMessageWindow(const QString &text, int height = 113, int width = 396) override;
    bool AskQuestion(const QString &text, int height = 390, int width = 396) override;
    bool AskTopmost(const QString &caption, const QString &text) override;

    /// The presenter of the running program: message boxes and the message window.
    static int ShowOnScreen(const Request &request, QWidget *parent);

private:
    int present(const Request &request);

    Presenter m_presenter;
    QWidget *m_window = nullptr;
};
