#pragma once
// The "MY" window: hexadecimal character codes typed or pasted into mmoS1 become
// their characters in mmoD1.

#include <QWidget>

class AppDialogs;
class QPlainTextEdit;
class QPushButton;

class TfrmByte2Str : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmByte2Str(AppDialogs *dialogs, QWidget *parent = nullptr);

    void S2DClick();

    QPlainTextEdit *mmoS1 = nullptr;
    QPlainTextEdit *mmoD1 = nullptr;
    QPushButton *S2D = nullptr;

private:
    AppDialogs *m_dialogs;
};
