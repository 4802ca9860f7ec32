/*
 * Lays out the RFID tab on a grid. Row 0 holds the read length, row 1 the area, tag edit and read
 * button, rows 2 to 4 the three encoder settings added by addSettingRow, and row 5 the calibrate
 * button. Each action first checks its input with the RfidTest fault functions, then runs a
 * StartToolJob with the full button list and puts the result in an edit or an info box. Translated
 * labels keep their language key in a "textKey" property so ApplyTexts can translate them again.
 */
#include "tools/TfraRfidTest.h"

#include "base/AppDialogs.h"
#include "lang/LangFile.h"
#include "tools/RfidTest.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

QString text(const char *key)
{
    return LangText(QString::fromLatin1(key));
}

// For example, a setting with low 0 and high 30 shows "(0 ~ 30)".
QString rangeText(const RfidSetting &s)
{
    return QStringLiteral("(%1 ~ %2)").arg(s.low).arg(s.high);
}

} // namespace

TfraRfidTest::TfraRfidTest(const ToolContext &tools, QWidget *parent) : QWidget(parent), m_tools(tools)
{
    setObjectName(QStringLiteral("TfraRfidTest"));
    auto *grid = new QGridLayout(this);
    // Stores the language key on the label and records the label in m_labels, which is how
    // ApplyTexts finds it later.
    auto label = [this, grid](const char *key, int row, int column) {
        auto *l = new QLabel(this);
        l->setProperty("textKey", QString::fromLatin1(key));
        grid->addWidget(l, row, column);
        m_labels.append(l);
    };
    auto edit = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    auto button = [this](const char *name) {
        auto *b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };

    label("FraRfid_lblReadLength", 0, 0);
    edtReadLength = edit("edtReadLength");
    // The read length starts at the top of its allowed range.
    edtReadLength->setText(QString::number(RfidReadLengthHigh));
    grid->addWidget(edtReadLength, 0, 1);
    grid->addWidget(
        new QLabel(QStringLiteral("(%1 ~ %2)").arg(RfidReadLengthLow).arg(RfidReadLengthHigh), this), 0, 2);
    cmbRfidArea = new QComboBox(this);
    cmbRfidArea->setObjectName(QStringLiteral("cmbRfidArea"));
    grid->addWidget(cmbRfidArea, 1, 0);
    edtRfid = edit("edtRfid");
    grid->addWidget(edtRfid, 1, 1, 1, 2);
    lblRfidInputLength = new QLabel(this);
    lblRfidInputLength->setObjectName(QStringLiteral("lblRfidInputLength"));
    grid->addWidget(lblRfidInputLength, 1, 3);
    btnRfid_Get = button("btnRfid_Get");
    grid->addWidget(btnRfid_Get, 1, 4);

    // Must follow the grid's creation because addSettingRow fetches it through layout(). The row
    // numbers 2 to 4 also pick the label keys.
    addSettingRow(2, "read-power", edtReadPower, btnReadPower_Get, btnReadPower_Set, "ReadPower");
    addSettingRow(3, "write-power", edtWritePower, btnWritePower_Get, btnWritePower_Set, "WritePower");
    addSettingRow(4, "offset", edtPosOffset, btnPosOffset_Get, btnPosOffset_Set, "PosOffset");
    btnCalibrate = button("btnCalibrate");
    grid->addWidget(btnCalibrate, 5, 0);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(5, 1);

    connect(btnRfid_Get, &QPushButton::clicked, this, &TfraRfidTest::btnRfid_GetClick);
    connect(btnCalibrate, &QPushButton::clicked, this, &TfraRfidTest::btnCalibrateClick);
    connect(edtRfid, &QLineEdit::textChanged, this, &TfraRfidTest::edtRfidChange);
    ApplyTexts();
}

void TfraRfidTest::addSettingRow(int row, const char *setting, QLineEdit *&edit, QPushButton *&get,
                                 QPushButton *&set, const char *name)
{
    // Indexed by row - 2, so row 2 takes the read-power key, row 3 the write-power key and row 4
    // the offset key.
    static const char *labelKeys[] = {"FraRfid_lblReadPower", "FraRfid_lblWritePower",
                                      "FraRfid_lblPosOffset"};
    // Relies on the constructor having set a QGridLayout on this widget.
    auto *grid = static_cast<QGridLayout *>(layout());
    // The setting name must be found, because the result is dereferenced at once. The button
    // lambdas below keep a reference to this setting.
    const RfidSetting &s = *FindRfidSetting(QString::fromLatin1(setting));
    auto *l = new QLabel(this);
    l->setProperty("textKey", QString::fromLatin1(labelKeys[row - 2]));
    m_labels.append(l);
    grid->addWidget(l, row, 0);
    edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("edt") + QLatin1String(name));
    grid->addWidget(edit, row, 1);
    grid->addWidget(new QLabel(rangeText(s), this), row, 2);
    get = new QPushButton(this);
    get->setObjectName(QStringLiteral("btn") + QLatin1String(name) + QStringLiteral("_Get"));
    set = new QPushButton(this);
    set->setObjectName(QStringLiteral("btn") + QLatin1String(name) + QStringLiteral("_Set"));
    grid->addWidget(get, row, 3);
    grid->addWidget(set, row, 4);
    // The lambdas capture the new edit's pointer, not the reference to the member.
    QLineEdit *box = edit;
    connect(get, &QPushButton::clicked, this, [this, &s, box] { readValue(s, box); });
    connect(set, &QPushButton::clicked, this, [this, &s, box] { setValue(s, box); });
}

void TfraRfidTest::ApplyTexts()
{
    for (QLabel *l : m_labels)
        l->setText(LangText(l->property("textKey").toString()));
    // Keeps the chosen area across a language change. The first time the combo is empty and its
    // index is -1, which qMax turns into 0.
    const int area = cmbRfidArea->currentIndex();
    cmbRfidArea->clear();
    cmbRfidArea->addItems({text("Lang_All_00210216_12"), text("Lang_All_00210216_13")});
    cmbRfidArea->setCurrentIndex(qMax(area, 0));
    for (QPushButton *b : {btnRfid_Get, btnReadPower_Get, btnWritePower_Get, btnPosOffset_Get})
        b->setText(text("Lang_Word_Read"));
    for (QPushButton *b : {btnReadPower_Set, btnWritePower_Set, btnPosOffset_Set})
        b->setText(text("Lang_Word_Set"));
    btnCalibrate->setText(text("FraRfid_btnCalibrate"));
}

// All eight buttons go to every job.
QList<QWidget *> TfraRfidTest::buttons() const
{
    return {btnRfid_Get,       btnCalibrate,      btnReadPower_Get, btnReadPower_Set,
            btnWritePower_Get, btnWritePower_Set, btnPosOffset_Get, btnPosOffset_Set};
}

void TfraRfidTest::info(const QString &message) const
{
    if (m_tools.dialogs)
        m_tools.dialogs->ShowInfoBox(message);
}

void TfraRfidTest::edtRfidChange()
{
    // Recomputed on every change to the tag edit.
    lblRfidInputLength->setText(RfidInputLength(edtRfid->text()));
}

void TfraRfidTest::btnRfid_GetClick()
{
    // The length is parsed only after the check passes, from the trimmed text.
    if (const QString fault = RfidReadLengthFault(edtReadLength->text()); !fault.isEmpty()) {
        info(fault);
        return;
    }
    const int length = edtReadLength->text().trimmed().toInt();
    const int area = cmbRfidArea->currentIndex();
    // The old tag is cleared before the read, so a failed read leaves the edit empty.
    edtRfid->clear();
    auto tag = std::make_shared<QString>();
    StartToolJob(
        m_tools, this, QStringLiteral("RFID tag read"),
        [tag, length, area] { return ReadRfidTag(Cmd(), length, area, *tag); },
        [this, tag] { edtRfid->setText(*tag); }, buttons());
}

void TfraRfidTest::btnCalibrateClick()
{
    StartToolJob(
        m_tools, this, QStringLiteral("RFID calibration"), [] { return CalibrateRfid(Cmd()); },
        [this] { info(SetSuccessText()); }, buttons());
}

void TfraRfidTest::readValue(const RfidSetting &setting, QLineEdit *edit)
{
    // Cleared first for the same reason: a failed read leaves no stale value behind.
    edit->clear();
    auto value = std::make_shared<QString>();
    StartToolJob(
        m_tools, this, QStringLiteral("RFID read"),
        [&setting, value] { return ReadRfidValue(Cmd(), setting, *value); },
        [edit, value] { edit->setText(*value); }, buttons());
}

void TfraRfidTest::setValue(const RfidSetting &setting, QLineEdit *edit)
{
    // The trimmed text is both what is checked and what is sent.
    const QString value = edit->text().trimmed();
    if (const QString fault = RfidValueFault(setting, value); !fault.isEmpty()) {
        info(fault);
        return;
    }
    StartToolJob(
        m_tools, this, QStringLiteral("RFID set"),
        [&setting, value] { return WriteRfidValue(Cmd(), setting, value); },
        [this] { info(SetSuccessText()); }, buttons());
}
