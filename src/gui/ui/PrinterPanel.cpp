#include "PrinterPanel.h"

#include "lang/LangFile.h"
#include "lang/TConstLangV.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{
template <typename T> T *named(T *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

/// One row of the information group: the caption above its field.
QWidget *infoRow(QWidget *group, QLabel *caption, QWidget *field)
{
    auto *row = new QWidget(group);
    row->setObjectName(caption->objectName() + QStringLiteral("_row"));
    auto *layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(caption);
    layout->addWidget(field);
    return row;
}

QLineEdit *valueField(QWidget *parent, const char *name)
{
    auto *field = named(new QLineEdit(parent), name);
    field->setReadOnly(true);
    // Long labels push the field to its own line instead of squeezing it.
    field->setMinimumWidth(90);
    return field;
}
} // namespace

PrinterPanel::PrinterPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlPrinter"));

    grpPort = named(new QGroupBox(this), "grpPort");
    Label15 = named(new QLabel(grpPort), "Label15");
    ComboBox5 = named(new QComboBox(grpPort), "ComboBox5");
    cbbPortType = named(new QComboBox(grpPort), "cbbPortType");
    cbbPortType->addItems(TConstLangV::PortWords()); // fixed captions, told apart by their text
    btnPortSet = named(new QPushButton(grpPort), "btnPortSet");
    auto *portLayout = new QGridLayout(grpPort);
    portLayout->addWidget(Label15, 0, 0, 1, 2);
    portLayout->addWidget(ComboBox5, 1, 0, 1, 2);
    // The port button's caption runs long in some languages: it gets a row of its own.
    portLayout->addWidget(cbbPortType, 2, 0, 1, 2);
    portLayout->addWidget(btnPortSet, 3, 0, 1, 2);

    grbPrinterInfo = named(new QGroupBox(this), "grbPrinterInfo");
    lblVersion = named(new QLabel(grbPrinterInfo), "lblVersion");
    lblNO = named(new QLabel(grbPrinterInfo), "lblNO");
    lblCutTimes = named(new QLabel(grbPrinterInfo), "lblCutTimes");
    lblPrtL = named(new QLabel(grbPrinterInfo), "lblPrtL");
    edtVersion = valueField(grbPrinterInfo, "edtVersion");
    txtNO = valueField(grbPrinterInfo, "txtNO");
    edtCutTimes = valueField(grbPrinterInfo, "edtCutTimes");
    edtPrtL = valueField(grbPrinterInfo, "edtPrtL");
    btnGetPrinterInfo = named(new QPushButton(grbPrinterInfo), "btnGetPrinterInfo");
    // Each caption stands above its field: the panel is narrow and the captions run long
    // in some languages. A row is one widget, so hiding a row never leaves half of it (a
    // wrapping form layout showed fields without their captions after a row was hidden).
    auto *infoLayout = new QVBoxLayout(grbPrinterInfo);
    infoLayout->addWidget(infoRow(grbPrinterInfo, lblVersion, edtVersion));
    infoLayout->addWidget(infoRow(grbPrinterInfo, lblNO, txtNO));
    m_cutRow = infoRow(grbPrinterInfo, lblCutTimes, edtCutTimes);
    infoLayout->addWidget(m_cutRow);
    // The printed length is counted in metres: the unit stands beside the figure.
    Label2 = named(new QLabel(grbPrinterInfo), "Label2");
    auto *length = new QWidget(grbPrinterInfo);
    auto *lengthRow = new QHBoxLayout(length);
    lengthRow->setContentsMargins(0, 0, 0, 0);
    lengthRow->addWidget(edtPrtL, 1);
    lengthRow->addWidget(Label2);
    infoLayout->addWidget(infoRow(grbPrinterInfo, lblPrtL, length));
    infoLayout->addWidget(btnGetPrinterInfo);

    grbPrinterState = named(new QGroupBox(this), "grbPrinterState");
    REStatus = named(new QTextEdit(grbPrinterState), "REStatus");
    REStatus->setReadOnly(true);
    REStatus->setMinimumHeight(60);
    btnGetState = named(new QPushButton(grbPrinterState), "btnGetState");
    auto *stateLayout = new QVBoxLayout(grbPrinterState);
    stateLayout->addWidget(REStatus, 1);
    stateLayout->addWidget(btnGetState);

    lblLanguage = named(new QLabel(this), "lblLanguage");
    cbbLanguageList = named(new QComboBox(this), "cbbLanguageList");

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->addWidget(grpPort);
    layout->addWidget(grbPrinterInfo);
    layout->addWidget(grbPrinterState, 1);
    layout->addWidget(lblLanguage);
    layout->addWidget(cbbLanguageList);
}

void PrinterPanel::ApplyTexts()
{
    grpPort->setTitle(LangText(QStringLiteral("grpPort")));
    Label15->setText(LangText(QStringLiteral("lblPrinter")));
    grbPrinterInfo->setTitle(LangText(QStringLiteral("grbPrinterInfo")));
    lblVersion->setText(LangText(QStringLiteral("lblVersion")));
    lblNO->setText(LangText(QStringLiteral("lblNo")));
    lblCutTimes->setText(LangText(QStringLiteral("lblCutTimes")));
    lblPrtL->setText(LangText(QStringLiteral("lblPrtL")));
    Label2->setText(LangText(QStringLiteral("lblPrintLengthUnit")));
    btnGetPrinterInfo->setText(LangText(QStringLiteral("btnGetPrinterInfo")));
    grbPrinterState->setTitle(LangText(QStringLiteral("grbPrinterState")));
    btnGetState->setText(LangText(QStringLiteral("btnGetState")));
    lblLanguage->setText(LangText(QStringLiteral("lblLanguage")));
    UpdatePortButton();
}

void PrinterPanel::ClearPrinterState()
{
    for (QLineEdit *field : {edtVersion, txtNO, edtCutTimes, edtPrtL})
        field->clear();
    REStatus->clear();
}

void PrinterPanel::ShowCutCounter(bool shown)
{
    m_cutRow->setVisible(shown);
}

void PrinterPanel::AddInfoButton(QPushButton *button)
{
    grbPrinterInfo->layout()->addWidget(button);
}

void PrinterPanel::UpdatePortButton()
{
    const bool usb = cbbPortType->currentIndex() <= 0;
    btnPortSet->setEnabled(!usb);
    btnPortSet->setText(LangText(usb ? QStringLiteral("Lang_AutoUSB") : QStringLiteral("btnPortSet")));
}
