#pragma once
// The network dialog ("TCP/IP 设置"): four address fields and the port, digits only.
// Each showing starts from the setting in use; one that is no numeric address leaves
// the fields as they were last confirmed.

#include "PortDialogFrame.h"

#include "link/PortDialogModels.h"

class QLabel;
class QLineEdit;

class TfrmNetSet : public PortDialogFrame
{
    Q_OBJECT
public:
    explicit TfrmNetSet(QWidget *parent = nullptr);

    void btnIPOKClick();
    /// Fills the fields from the setting in use before the dialog is shown.
    void ShowSetting(const QString &setting);

    QLineEdit *txtIP1 = nullptr;
    QLineEdit *txtIP2 = nullptr;
    QLineEdit *txtIP3 = nullptr;
    QLineEdit *txtIP4 = nullptr;
    QLineEdit *edtSubnetMask = nullptr; // the port number, whatever its name says
    QLabel *lblIP = nullptr;
    QLabel *lblPort = nullptr;

protected:
    void ApplyTexts() override;

private:
    QLineEdit *field(const char *name, const QString &text);

    NetDialogModel m_model;
    NumberKeyFilter *m_numbersOnly = nullptr;
};
