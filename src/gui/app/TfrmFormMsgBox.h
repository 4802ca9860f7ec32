#pragma once
// The program's own modal message window: a borderless read-only text above a bottom
// bar with OK (and Cancel for questions). It never shrinks below its minimum size,
// and its buttons are placed again at every resize.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QWidget;

class TfrmFormMsgBox : public QDialog
{
    Q_OBJECT
public:
    static constexpr int BarHeight = 41;
    static constexpr int ButtonWidth = 75;
    static constexpr int ButtonHeight = 25;
    static constexpr int ButtonGap = 64;

    /// `minHeight` and `minWidth` become the window's minimum and its first size.
    TfrmFormMsgBox(const QString &text, bool withCancel, int minHeight = 113, int minWidth = 396,
                   QWidget *parent = nullptr);

    /// Shows the window modally: 1 when OK was pressed, 0 when it was closed otherwise.
    static int Show(const QString &text, bool withCancel, int minHeight = 113, int minWidth = 396,
                    QWidget *parent = nullptr, const QString &caption = QString());

    QPushButton *okButton() const { return m_btnOk; }
    QPushButton *cancelButton() const { return m_btnCancel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeButtons();

    QPlainTextEdit *m_mmoInfo;
    QWidget *m_bar;
    QPushButton *m_btnOk;
    QPushButton *m_btnCancel;
};
