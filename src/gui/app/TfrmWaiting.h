#pragma once
// The waiting window: borderless, topmost, one line of text ("Lang_Word_Waiting").
// Shown centred on the screen; hidden by moving it far above the screen.

#include <QWidget>

class QLabel;

class TfrmWaiting : public QWidget
{
    Q_OBJECT
public:
    static constexpr int HiddenTop = -6000;

    explicit TfrmWaiting(QWidget *parent = nullptr);
    void ApplyTexts();
    void ShowCentered();
    void HideAway();

private:
    QLabel *m_label;
};
