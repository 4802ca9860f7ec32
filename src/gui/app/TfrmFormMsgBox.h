#pragma once
// The program's own modal message window: an icon that tells what kind of message it
// is and a borderless read-only text beside it, above a bottom bar with OK (and Cancel
// for questions). It never shrinks below its minimum size,
// and its buttons are placed again at every resize.

#include <QDialog>

class QLabel;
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
    static constexpr int Margin = 14;
    static constexpr int IconSize = 32;

    /// `minHeight` and `minWidth` become the window's minimum and its first size.
    TfrmFormMsgBox(const QString &text, bool withCancel, int minHeight = 113, int minWidth = 396,
                   QWidget *parent = nullptr);

    /// Shows the window modally: 1 when OK was pressed, 0 when it was closed otherwise.
    static int Show(const QString &text, bool withCancel, int minHeight = 113, int minWidth = 396,
                    QWidget *parent = nullptr, const QString &caption = QString());

    QPushButton *okButton() const { return m_btnOk; }
    QPushButton *cancelButton() const { return m_btnCancel; }
    QLabel *iconLabel() const { return m_icon; }
    /// The icon for an error (the window otherwise shows a question or information).
    void ShowAsError();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeButtons();

    QLabel *m_icon;
    QPlainTextEdit *m_mmoInfo;
    QWidget *m_bar;
    QPushButton *m_btnOk;
    QPushButton *m_btnCancel;
};
