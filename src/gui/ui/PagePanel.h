#pragma once
// One page of the main window (pnlConfig, pnlFont, ...): its title, a body the page's
// own frame fills, and a clear "not connected" notice shown until a printer answers.

#include <QFrame>

class QLabel;
class QVBoxLayout;

class PagePanel : public QFrame
{
    Q_OBJECT
public:
    /// `titleKey`: the toolbar key whose caption names the page ("btnT_Config").
    PagePanel(const QString &objectName, const QString &titleKey, QWidget *parent = nullptr);

    /// Where the page's own controls go.
    QWidget *body() const { return m_body; }
    void SetConnected(bool connected);
    bool Connected() const { return m_connected; }
    QString Title() const;

    void ApplyTexts();

private:
    QString m_titleKey;
    QLabel *m_title;
    QFrame *m_notice;
    QLabel *m_noticeTitle;
    QLabel *m_noticeText;
    QWidget *m_body;
    bool m_connected = false;
};
