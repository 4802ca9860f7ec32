/*
 * Serial dialog: six combo boxes, each bound by list() to one int field of SerialDialogModel, so
 * every change of selection writes straight into the model. BeforeShowing relabels the COM entries
 * with their devices and presence marks, restores all six indices from a copy of the model, then
 * shows the chosen port's device under the port row. OK writes the serial defaults to the INI
 * store when one was named, then confirms as PortTypeCom with the model's setting text.
 */
#include "TfrmRS232Set.h"

#include "base/IniStore.h"
#include "lang/LangFile.h"
#include "link/PortDevices.h"
#include "connect/PortSelection.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

TfrmRS232Set::TfrmRS232Set(const QString &defaultsStore, QWidget *parent)
    : PortDialogFrame(QStringLiteral("frmRS232Set"), parent), m_defaultsStore(defaultsStore)
{
    // The pointer to member names which model field each box reads and writes.
    cbbComNO = list("cbbComNO", SerialDialogModel::ComNumbers(), &SerialDialogModel::comNo);
    cbbBaudRate = list("cbbBaudRate", SerialDialogModel::BaudRates(), &SerialDialogModel::baudRate);
    cbbDataBits = list("cbbDataBits", SerialDialogModel::DataBits(), &SerialDialogModel::dataBits);
    cbbParity = list("cbbParity", SerialDialogModel::Parities(), &SerialDialogModel::parity);
    cbbStopBits = list("cbbStopBits", SerialDialogModel::StopBits(), &SerialDialogModel::stopBits);
    cbbFlowControl =
        list("cbbFlowControl", SerialDialogModel::FlowControls(), &SerialDialogModel::flowControl);
    lblComDevice = new QLabel(this);
    lblComDevice->setObjectName(QStringLiteral("lblComDevice"));
    // This is a second connection on the port box; the model is updated and the device line
    // follows the new choice.
    connect(cbbComNO, &QComboBox::currentIndexChanged, this, &TfrmRS232Set::showSelectedDevice);

    auto *rows = new QFormLayout;
    // Names in the same order as the boxes in the loop below; ApplyTexts' keys must keep this
    // order too.
    const char *const labelNames[] = {"lblComNO",  "lblBaudRate", "lblDataBits",
                                      "lblParity", "lblStopBits", "lblFlowControl"};
    int i = 0;
    for (QComboBox *box : {cbbComNO, cbbBaudRate, cbbDataBits, cbbParity, cbbStopBits, cbbFlowControl}) {
        auto *label = new QLabel(this);
        label->setObjectName(QLatin1String(labelNames[i++]));
        m_labels.append(label);
        rows->addRow(label, box);
        // The device line gets its own row, with no label, right under the port row.
        if (box == cbbComNO)
            rows->addRow(QString(), lblComDevice);
    }
    connect(btnOK, &QPushButton::clicked, this, &TfrmRS232Set::btnOKClick);
    FinishLayout(rows);
}

QComboBox *TfrmRS232Set::list(const char *name, const QStringList &items, int SerialDialogModel::*index)
{
    auto *box = new QComboBox(this); // a drop-down list: no free text
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    // The index is set before the connection is made, so this first setting does not write back
    // into the model.
    box->setCurrentIndex(m_model.*index);
    connect(box, &QComboBox::currentIndexChanged, this, [this, index](int i) { m_model.*index = i; });
    return box;
}

void TfrmRS232Set::BeforeShowing()
{
    showComDevices();
    const SerialDialogModel kept = m_model; // setting one list must not move another's memory
    cbbComNO->setCurrentIndex(kept.comNo);
    cbbBaudRate->setCurrentIndex(kept.baudRate);
    cbbDataBits->setCurrentIndex(kept.dataBits);
    cbbParity->setCurrentIndex(kept.parity);
    cbbStopBits->setCurrentIndex(kept.stopBits);
    cbbFlowControl->setCurrentIndex(kept.flowControl);
    showSelectedDevice();
}

// Each entry keeps its COMn text for the setting; the device behind it is shown
// beside it, and a mark tells the ones this machine has.
void TfrmRS232Set::showComDevices()
{
    // One device is asked for per COM entry; the loop stops at whichever count is smaller.
    const QList<PortDevice> devices = ComPortDevices(int(SerialDialogModel::ComNumbers().size()));
    const QIcon present = QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton);
    for (int i = 0; i < devices.size() && i < cbbComNO->count(); ++i) {
        const PortDevice &d = devices.at(i);
        cbbComNO->setItemText(i, d.name + QStringLiteral("   ") + d.path);
        cbbComNO->setItemIcon(i, d.present ? present : QIcon());
        // Presence and path are kept in item data, where showSelectedDevice reads them back.
        cbbComNO->setItemData(i, d.present, PresentRole);
        cbbComNO->setItemData(i, d.path, Qt::ToolTipRole);
    }
}

void TfrmRS232Set::showSelectedDevice()
{
    // With no current item, itemData gives an empty path and false, so the missing text is shown.
    const int i = cbbComNO->currentIndex();
    const QString path = cbbComNO->itemData(i, Qt::ToolTipRole).toString();
    const bool present = cbbComNO->itemData(i, PresentRole).toBool();
    // arg fills the language text's lowest marker with the device path.
    lblComDevice->setText(LangText(present ? QStringLiteral("FormCOM_lblDevicePresent")
                                           : QStringLiteral("FormCOM_lblDeviceMissing"))
                              .arg(path));
}

void TfrmRS232Set::ApplyTexts()
{
    setWindowTitle(LangText(QStringLiteral("FormCOM_Caption")));
    const char *const keys[] = {"FormCOM_lblComNO", "lblBaudRate", "lblDataBits",
                                "lblParity",        "lblStopBits", "FormCOM_lblFlowControl"};
    // m_labels was filled in the order of keys, so index i pairs each label with its key.
    for (int i = 0; i < m_labels.size(); ++i)
        m_labels.at(i)->setText(LangText(QLatin1String(keys[i])));
    // Redrawn so the device line also takes the current language.
    showSelectedDevice();
}

void TfrmRS232Set::btnOKClick()
{
    // This machine has no system port table: the port's defaults go to our own store.
    if (!m_defaultsStore.isEmpty()) {
        // The store is opened for this one write and closed when it leaves scope.
        IniStore store(m_defaultsStore);
        m_model.StoreSystemDefaults(store);
    }
    Confirm(PortTypeCom, m_model.BuildSetting());
}
