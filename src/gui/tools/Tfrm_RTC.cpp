/*
 * Moves a date and time between the computer, six edit fields and the printer's clock. show()
 * turns a moment into field texts through zone. btnGetNowClick feeds it the computer's time, and
 * btnGetClick reads the printer clock as a job and shows the result on success. btnSetupClick
 * parses the edits back into a moment and writes it as a job. While either job runs, controls()
 * names the buttons that stay disabled.
 */
#include "tools/Tfrm_RTC.h"

#include "base/AppDialogs.h"
#include "lang/LangFile.h"
#include "tools/PrinterClock.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <memory>

namespace {

QString text(const char *key)
{
    return LangText(QString::fromLatin1(key));
}

} // namespace

Tfrm_RTC::Tfrm_RTC(const ToolContext &tools, QWidget *parent) : QDialog(parent), m_tools(tools)
{
    setObjectName(QStringLiteral("Tfrm_RTC"));
    setWindowTitle(text("FormRTC_Caption"));
    auto *grid = new QGridLayout(this);
    // Only digits are typed; the whole entry is judged again when it is set.
    auto *digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), this);
    // These three arrays share one index, so field i gets name i and label i.
    const char *names[6] = {"txtYear", "txtMonth", "txtDate", "txtHour", "txtMinute", "txtSecond"};
    const char *labels[6] = {"FormRTC_lblYear", "FormRTC_lblMonth",  "FormRTC_lblDate",
                             "FormRTC_lblHour", "FormRTC_lblMinute", "FormRTC_lblSecond"};
    QLineEdit **fields[6] = {&txtYear, &txtMonth, &txtDate, &txtHour, &txtMinute, &txtSecond};
    for (int i = 0; i < 6; ++i) {
        *fields[i] = new QLineEdit(this);
        (*fields[i])->setObjectName(QString::fromLatin1(names[i]));
        (*fields[i])->setValidator(digits);
        // The fields form two rows of three. i / 3 picks the row, (i % 3) * 2 the label's column,
        // and the next column holds the field; txtHour (i = 3) sits on row 1 with its label in
        // column 0 and its field in column 1.
        grid->addWidget(new QLabel(text(labels[i]), this), i / 3, (i % 3) * 2);
        grid->addWidget(*fields[i], i / 3, (i % 3) * 2 + 1);
    }
    auto button = [this, grid](const char *name, const char *key, int column) {
        auto *b = new QPushButton(text(key), this);
        b->setObjectName(QString::fromLatin1(name));
        // The buttons go on row 2. btnClose starts at column 4 and spans two columns, so it ends
        // under the last field column, 5.
        grid->addWidget(b, 2, column, 1, column == 4 ? 2 : 1);
        return b;
    };
    btnGetNow = button("btnGetNow", "FormRTC_btnGetNow", 0);
    btnGet = button("btnGet", "btnGet", 1);
    btnSetup = button("btnSetup", "FormRTC_btnSetup", 2);
    btnClose = button("btnClose", "FormRTC_btnClose", 4);
    connect(btnGetNow, &QPushButton::clicked, this, &Tfrm_RTC::btnGetNowClick);
    connect(btnGet, &QPushButton::clicked, this, &Tfrm_RTC::btnGetClick);
    connect(btnSetup, &QPushButton::clicked, this, &Tfrm_RTC::btnSetupClick);
    connect(btnClose, &QPushButton::clicked, this, &Tfrm_RTC::btnCloseClick);
}

QList<QLineEdit *> Tfrm_RTC::edits() const
{
    return {txtYear, txtMonth, txtDate, txtHour, txtMinute, txtSecond};
}

QList<QWidget *> Tfrm_RTC::controls() const
{
    // btnClose is not in this list, so the window can still be closed while a job runs.
    return {btnGetNow, btnGet, btnSetup};
}

void Tfrm_RTC::show(const QDateTime &moment)
{
    // The six texts are assigned by position, so TextsOfFields must give them in the same
    // year-to-second order as edits().
    const QStringList texts = TextsOfFields(FieldsOf(moment, zone));
    const QList<QLineEdit *> all = edits();
    for (int i = 0; i < all.size(); ++i)
        all.at(i)->setText(texts.at(i));
}

void Tfrm_RTC::btnGetNowClick()
{
    show(QDateTime::currentDateTime());
}

void Tfrm_RTC::btnGetClick()
{
    // The shared pointer lets the job body fill the moment on the printer thread and the success
    // callback read the same object afterwards; capturing a QDateTime by value would give each
    // lambda its own copy.
    auto read = std::make_shared<QDateTime>();
    const ToolPrinter printer = m_tools.printer();
    // The zone is copied so the job body does not read the window's member from the printer
    // thread.
    const QTimeZone z = zone;
    StartToolJob(
        m_tools, this, QStringLiteral("clock read"),
        [read, printer, z] { return ReadPrinterClock(Cmd(), printer, z, *read); },
        [this, read] { show(*read); }, controls());
}

void Tfrm_RTC::btnSetupClick()
{
    QStringList texts;
    for (QLineEdit *e : edits())
        texts.append(e->text());
    const std::optional<ClockFields> fields = FieldsFromTexts(texts);
    // If the texts do not parse, or MomentOf gives no moment for the fields, an info box is shown
    // and no job starts.
    const std::optional<QDateTime> moment = fields ? MomentOf(*fields, zone) : std::nullopt;
    if (!moment) {
        if (m_tools.dialogs)
            m_tools.dialogs->ShowInfoBox(text("Lang_All_00210007_11"));
        return;
    }
    const ToolPrinter printer = m_tools.printer();
    const QTimeZone z = zone;
    // The moment is fixed here, so editing the fields during the job does not change what is
    // written.
    const QDateTime at = *moment;
    StartToolJob(
        m_tools, this, QStringLiteral("clock set"),
        [printer, at, z] { return WritePrinterClock(Cmd(), printer, at, z); },
        [this] {
            if (m_tools.dialogs)
                m_tools.dialogs->ShowInfoBox(SetSuccessText());
        },
        controls());
}
