#include "console/TfrmFormCommands.h"

#include "base/AppDialogs.h"
#include "base/PrinterJobs.h"
#include "console/DeveloperExchanges.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

// Reads or writes one Wi-Fi key, chosen by its description, through printer jobs. The combo lists
// the descriptions from WifiStrKeys, and StrKeyOf maps the current description back to a key. Each
// job's work runs on the printer thread, and its finish callback runs here. Both reach the result
// through a shared_ptr that each lambda captures. Both buttons follow the jobs' busy state.
TfrmFormCommands::TfrmFormCommands(PrinterJobs &jobs, AppDialogs *dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window), m_jobs(jobs), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmFormCommands"));
    setWindowTitle(QStringLiteral("Commands"));
    cmbStrKey = new QComboBox(this);
    cmbStrKey->setObjectName(QStringLiteral("cmbStrKey"));
    for (const StrKeyEntry &entry : WifiStrKeys())
        cmbStrKey->addItem(entry.description);
    edtSKValue = new QLineEdit(this);
    edtSKValue->setObjectName(QStringLiteral("edtSKValue"));
    btnGet = new QPushButton(QStringLiteral("R"), this);
    btnGet->setObjectName(QStringLiteral("btnGet"));
    btnSet = new QPushButton(QStringLiteral("W"), this);
    btnSet->setObjectName(QStringLiteral("btnSet"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(cmbStrKey, 0, 0);
    grid->addWidget(btnGet, 0, 1);
    grid->addWidget(edtSKValue, 1, 0);
    grid->addWidget(btnSet, 1, 1);
    grid->setColumnStretch(0, 1);
    resize(420, 100);
    connect(btnGet, &QPushButton::clicked, this, &TfrmFormCommands::btnGetClick);
    connect(btnSet, &QPushButton::clicked, this, &TfrmFormCommands::btnSetClick);
    // Disabling both buttons while any job runs keeps this window from starting a second exchange
    // on top of one in progress.
    connect(&m_jobs, &PrinterJobs::busyChanged, this, [this](bool busy) {
        btnGet->setEnabled(!busy);
        btnSet->setEnabled(!busy);
    });
}

void TfrmFormCommands::btnGetClick()
{
    const auto key = StrKeyOf(cmbStrKey->currentText());
    // A description that maps to no key ends the click before any job.
    if (!key)
        return;
    // The job lambda and the finish lambda are separate copies; the shared cell is how the reply
    // read on the printer thread gets back to this window.
    auto reply = std::make_shared<std::optional<QString>>();
    m_jobs.Run([reply, key = *key] { *reply = ReadStrKey(Cmd(), key); }, this,
               [this, reply] {
                   // No reply value means no message window.
                   if (reply->has_value() && m_dialogs)
                       m_dialogs->ShowMessageWindow(**reply, 113, 396);
               });
}

void TfrmFormCommands::btnSetClick()
{
    const auto key = StrKeyOf(cmbStrKey->currentText());
    const QString value = edtSKValue->text();
    // Stays false unless WriteStrKeyAndReset reports success, so only a confirmed write shows the
    // finished message.
    auto written = std::make_shared<bool>(false);
    m_jobs.Run([written, key, value] { *written = WriteStrKeyAndReset(Cmd(), key, value); }, this,
               [this, written] {
                   if (*written && m_dialogs)
                       m_dialogs->ShowMessageWindow(QString::fromLatin1(SendCmdFinished), 113, 396);
               });
}
