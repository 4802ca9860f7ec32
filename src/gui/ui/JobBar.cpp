#include "ui/JobBar.h"

#include "../app/StatusLine.h"

#include "base/PrinterJobs.h"
#include "lang/LangFile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

JobBar::JobBar(PrinterJobs &jobs, QWidget *parent)
    : QWidget(parent), m_jobs(jobs), m_status(new QLabel(this)), m_progress(new QProgressBar(this)),
      m_cancel(new QPushButton(this)), m_mode(new QLabel(this))
{
    setObjectName(QStringLiteral("pnlJob"));
    m_status->setObjectName(QStringLiteral("lblJobStatus"));
    MarkAsStatusLine(m_status);
    m_progress->setObjectName(QStringLiteral("pgbJob"));
    m_cancel->setObjectName(QStringLiteral("btnJobCancel"));
    m_mode->setObjectName(QStringLiteral("lblReplyTiming"));
    m_progress->setTextVisible(false);
    m_progress->setFixedWidth(200);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 0, 6, 0);
    row->addWidget(m_status, 1);
    row->addWidget(m_progress);
    row->addWidget(m_cancel);
    row->addWidget(m_mode);
    jobEnded();

    connect(&jobs, &PrinterJobs::jobStarted, this,
            [this](const QString &, bool longJob) { jobStarted(longJob); });
    connect(&jobs, &PrinterJobs::jobProgress, this, &JobBar::jobProgress);
    connect(&jobs, &PrinterJobs::jobEnded, this, &JobBar::jobEnded);
    connect(&jobs, &PrinterJobs::jobFailed, this, &JobBar::ShowFailure);
    connect(&jobs, &PrinterJobs::notice, this, &JobBar::ShowText);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_cancel->setEnabled(false); // once is enough; the job stops at its next exchange
        m_jobs.Cancel();
    });
}

void JobBar::ShowFailure(const PrinterError &error)
{
    QString text = error.message;
    if (error.transportResult != 0)
        text += QStringLiteral(" (%1)").arg(error.transportResult);
    ShowText(text);
}

void JobBar::ShowText(const QString &text)
{
    m_status->setText(text);
    m_status->setToolTip(text);
}

void JobBar::ShowMode(const QString &text)
{
    m_mode->setText(text);
}

void JobBar::jobStarted(bool longJob)
{
    // Short jobs (the probe after every model or language change among them) leave the
    // line as it was: it still tells the outcome of what the user last did.
    if (!longJob) {
        // A queued job starting means the wait it announced is over.
        if (m_status->text() == LangText(QStringLiteral("Lang_Job_Queued")))
            ShowText(QString());
        return;
    }
    ShowText(QString());
    m_progress->setRange(0, 0); // busy until the first step says how far
    m_progress->show();
    m_cancel->setText(LangText(QStringLiteral("_Cancel")));
    m_cancel->setEnabled(true);
    m_cancel->show();
}

void JobBar::jobProgress(int done, int total, const QString &text)
{
    m_progress->setRange(0, total > 0 ? total : 0);
    m_progress->setValue(done);
    if (!text.isEmpty())
        ShowText(text);
}

void JobBar::jobEnded()
{
    m_progress->hide();
    m_progress->reset();
    m_cancel->hide();
}
