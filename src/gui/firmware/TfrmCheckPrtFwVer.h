#pragma once
// The newer-firmware dialog: names the latest version and offers its link, which is
// opened in the system's browser only when it is an http or https address.

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

class TfrmCheckPrtFwVer : public QDialog
{
    Q_OBJECT
public:
    TfrmCheckPrtFwVer(const QString &latest, const QString &link, QWidget *parent = nullptr);

    void btnDownPrtFwVerClick();

    /// Opens a URL in the browser; tests replace it.
    std::function<bool(const QUrl &)> openUrl;
    /// Says that a link was not opened; tests replace it.
    std::function<void(const QString &)> refuse;

    QLabel *pnlVer;
    QPushButton *btnDownPrtFwVer;

private:
    QString m_link;
};
