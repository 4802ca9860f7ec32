/*
 * Builds two radio buttons for compatible and quick reply timing and checks the one kept in the
 * system options. Each user choice writes the store, then queues the change to the command layer
 * through the printer jobs. A failed write is reported through storeFailed, yet the command layer
 * still receives the change. timingApplied follows once the job has run.
 */
#include "ui/ReplyTimingBox.h"

#include "app/AppContext.h"
#include "base/PrinterJobs.h"
#include "lang/LangFile.h"
#include "model/SysPmStore.h"
#include "model/TKovuVar.h"
#include "protocol/CommandLayer.h"

#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>

ReplyTimingBox::ReplyTimingBox(PrinterJobs &jobs, QWidget *parent)
    : QGroupBox(parent), m_jobs(jobs), m_compatible(new QRadioButton(this)), m_quick(new QRadioButton(this))
{
    setObjectName(QStringLiteral("gpbReplyTiming"));
    m_compatible->setObjectName(QStringLiteral("rdoTimingCompatible"));
    m_quick->setObjectName(QStringLiteral("rdoTimingQuick"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_compatible);
    layout->addWidget(m_quick);

    // The command layer took the stored choice at start-up; the window reads the store,
    // not the printer thread's command layer.
    const SysPmStore *store = KovuVar() ? KovuVar()->SysPm() : nullptr;
    // Without the system options store the box starts on compatible.
    const ReplyTiming stored = store ? store->replyTiming() : ReplyTiming::Compatible;
    (stored == ReplyTiming::Quick ? m_quick : m_compatible)->setChecked(true);
    // A switch toggles both buttons; only the one turned on acts, so choose runs once per change.
    connect(m_compatible, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            choose(ReplyTiming::Compatible);
    });
    connect(m_quick, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            choose(ReplyTiming::Quick);
    });
}

void ReplyTimingBox::ApplyTexts()
{
    setTitle(LangText(QStringLiteral("Lang_ReplyTiming_Title")));
    m_compatible->setText(LangText(QStringLiteral("Lang_ReplyTiming_Compatible")));
    m_quick->setText(LangText(QStringLiteral("Lang_ReplyTiming_Quick")));
}

ReplyTiming ReplyTimingBox::Timing() const
{
    // Any state but quick checked counts as compatible.
    return m_quick->isChecked() ? ReplyTiming::Quick : ReplyTiming::Compatible;
}

QString ReplyTimingBox::ModeText(ReplyTiming timing)
{
    return LangText(timing == ReplyTiming::Quick ? QStringLiteral("Lang_ReplyTiming_ModeQuick")
                                                 : QStringLiteral("Lang_ReplyTiming_ModeCompatible"));
}

void ReplyTimingBox::choose(ReplyTiming timing)
{
    SysPmStore *store = KovuVar() ? KovuVar()->SysPm() : nullptr;
    // A failed write is only reported; it does not stop the command layer change below.
    if (!store || !store->setReplyTiming(timing))
        emit storeFailed(LangText(QStringLiteral("Lang_ReplyTiming_NotStored")));
    // The command layer belongs to the printer thread: the change waits for the job
    // under way, if any, and applies from the next one.
    QPointer<ReplyTimingBox> self(this);
    m_jobs.Request([timing] { Cmd().SetTiming(timing); },
                   [self, timing] {
                       if (self)
                           emit self->timingApplied(timing);
                   });
}
