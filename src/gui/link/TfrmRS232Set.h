#pragma once
// The serial port dialog ("串口设置"): port, baud rate, data bits, parity, stop bits and
// flow control. Created once; every showing restores the six choices of its last use.
// Beside each COMn it names the device behind it and marks the devices present.

#include "PortDialogFrame.h"

#include "link/PortDialogModels.h"

class QComboBox;
class QLabel;

class TfrmRS232Set : public PortDialogFrame
{
    Q_OBJECT
public:
    /// `defaultsStore`: the INI file that keeps each port's serial defaults.
    explicit TfrmRS232Set(const QString &defaultsStore, QWidget *parent = nullptr);

    /// The device an item stands for, present on this machine (for tests).
    static constexpr int PresentRole = Qt::UserRole + 1;

    void btnOKClick();
    const SerialDialogModel &Model() const { return m_model; }

    QComboBox *cbbComNO = nullptr;
    QComboBox *cbbBaudRate = nullptr;
    QComboBox *cbbDataBits = nullptr;
    QComboBox *cbbParity = nullptr;
    QComboBox *cbbStopBits = nullptr;
    QComboBox *cbbFlowControl = nullptr;
    QLabel *lblComDevice = nullptr;

protected:
    void BeforeShowing() override;
    void ApplyTexts() override;

private:
    QComboBox *list(const char *name, const QStringList &items, int SerialDialogModel::*index);
    void showComDevices();
    void showSelectedDevice();

    SerialDialogModel m_model;
    QString m_defaultsStore;
    QList<QLabel *> m_labels; // lblComNO, lblBaudRate, lblDataBits, lblParity, lblStopBits, lblFlowControl
};
