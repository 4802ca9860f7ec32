#pragma once
// The network dialog ("TCP/IP 设置"): four address fields and the port. The fields keep
// what was typed from one showing to the next and take digits only.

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
