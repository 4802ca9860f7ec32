/*
 * Sends a chosen font-library file as a long printer job, either by the program's own transfer or
 * through the command support library, whichever the base model's entry says. The run lambda holds
 * only copies, and it writes its lines and texts into a shared outcome that the succeeded or
 * failed callback reads. While the job runs, the frame locks its own controls and the host's lock
 * targets, remembering each one's earlier state. The end restores that state, fills the debug
 * window, and a 100 ms single-shot timer opens the closing info box.
 */
#include "firmware/FontLibFrame.h"
#include "firmware/FontLibProgressInfo.h"

#include "base/AppDialogs.h"
#include "base/PrinterJobs.h"
#include "firmware/FontLibModel.h"
#include "firmware/FontLibType1.h"
#include "firmware/FontLibType2.h"
#include "lang/LangFile.h"
#include "protocol/CommandLayer.h"
#include "protocol/CommandSupportLibrary.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

/// "text|pattern|text|pattern" as a Qt file dialog filter.
QString qtFilter(const QString &stored)
{
    // Only the even-indexed parts (the texts) are kept, so "Fonts (*.bin)|*.bin|All|*.*" becomes
    // "Fonts (*.bin);;All". A trailing odd part is dropped, and an empty string gives an empty
    // filter.
    const QStringList parts = stored.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts.at(i);
    return filters.join(QStringLiteral(";;"));
}

/// What either way leaves for the frame at its end.
struct FontLibOutcome {
    QStringList lines;
    QString result;
    QString endText;
};

} // namespace

TfraDownFontLib::TfraDownFontLib(const FontLibFrameHost &host, QWidget *parent)
    : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("TfraDownFontLib"));
    // The default chooser is a file dialog; because it is a public member, it can be replaced.
    ChooseFile = [this](const QString &filter) {
        return QFileDialog::getOpenFileName(this, QString(), QString(), qtFilter(filter));
    };
    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    btnSF = new QPushButton(QStringLiteral("..."), this);
    btnSF->setObjectName(QStringLiteral("btnSF"));
    btnDownload = new QPushButton(this);
    btnDownload->setObjectName(QStringLiteral("btnDownload"));
    lblProgressInfo = new QLabel(this);
    lblProgressInfo->setObjectName(QStringLiteral("lblProgressInfo"));
    lblProgressInfo->setWordWrap(true);
    proA = new QProgressBar(this);
    proA->setObjectName(QStringLiteral("proA"));
    proA->hide();
    // Single-shot, so the info box opens once, after ended() has returned and downloadEnded has
    // been emitted.
    tmShowDlgWhenThdFinished.setSingleShot(true);
    tmShowDlgWhenThdFinished.setInterval(100);

    auto *fileLine = new QHBoxLayout;
    fileLine->addWidget(txtFileName, 1);
    fileLine->addWidget(btnSF);
    fileLine->addWidget(btnDownload);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fileLine);
    layout->addWidget(proA);
    layout->addWidget(lblProgressInfo);
    layout->addStretch(1);

    connect(btnSF, &QPushButton::clicked, this, [this] { btnSFClick(); });
    connect(btnDownload, &QPushButton::clicked, this, [this] { btnDownloadClick(); });
    connect(&tmShowDlgWhenThdFinished, &QTimer::timeout, this, [this] { tmShowDlgWhenThdFinishedTimer(); });
    ApplyTexts();
}

TfraDownFontLib::~TfraDownFontLib()
{
    // A transfer still running is asked to stop; its results no longer reach this frame.
    if (m_running && m_host.jobs)
        m_host.jobs->Cancel();
    unlockPage();
}

QString TfraDownFontLib::text(const char *key) const
{
    return LangText(QString::fromLatin1(key));
}

void TfraDownFontLib::ApplyTexts()
{
    // While a job runs, the download button carries the cancel text and acts as cancel.
    btnDownload->setText(text(m_running ? "msgCC" : "msgDL"));
}

void TfraDownFontLib::btnSFClick()
{
    const QString path = ChooseFile(FontLibModelOf(m_host.baseModel()).filter);
    // A cancelled chooser leaves the previous file and its result on show.
    if (path.isEmpty())
        return;
    txtFileName->setText(path);
    proA->hide();
    lblProgressInfo->hide();
    btnDownload->setEnabled(true);
}

void TfraDownFontLib::btnDownloadClick()
{
    const FontLibModel model = FontLibModelOf(m_host.baseModel());
    // With no way for this model the click does nothing, but a running job can still be cancelled.
    if (m_running || model.ownWay || model.libraryWay)
        StartFontLibDownload();
}

void TfraDownFontLib::StartFontLibDownload()
{
    // m_running is set only after Start succeeded, so jobs is non-null here.
    if (m_running) {
        m_host.jobs->Cancel(); // both ways stop before their next packet
        return;
    }
    lblProgressInfo->clear();
    proA->setValue(0);
    if (FFrmProgressInfo)
        FFrmProgressInfo->Clear();
    const QString path = txtFileName->text().trimmed();
    const FontLibModel model = FontLibModelOf(m_host.baseModel());
    FontLibTexts texts;
    texts.lookup = [](const QString &key) { return LangText(key); };
    // Shared between the printer-thread run and the GUI-thread callbacks, which read what the run
    // stored.
    auto outcome = std::make_shared<FontLibOutcome>();

    PrinterJob job;
    job.name = QStringLiteral("font library");
    job.longJob = true;
    job.run = [texts, model, path, outcome](JobContext &context) -> JobResult {
        // The own transfer takes precedence when the model lists both ways. That way has no end
        // text, so on success the result itself becomes the box text.
        if (model.ownWay) {
            FontLibType1Request request;
            request.path = path;
            request.writeSettleMs = model.writeSettleMs;
            FontLibType1Report report;
            const JobResult result = RunFontLibType1(Cmd(), texts, request, context, report);
            *outcome = {report.lines, report.result, {}};
            return result;
        }
        FontLibType2Report report;
        const JobResult result = RunFontLibType2(Cmd(), CmdsLib(), texts, {path}, context, report);
        *outcome = {report.lines, report.result, report.endText};
        return result;
    };
    job.progress = [this](int done, int total, const QString &line) { showProgress(done, total, line); };
    job.succeeded = [this, outcome] {
        ended(true, outcome->result, outcome->endText.isEmpty() ? outcome->result : outcome->endText,
              outcome->lines);
    };
    job.failed = [this, outcome](const PrinterError &error) {
        ended(false, error.message, {}, outcome->lines);
    };
    // If the job is refused, nothing is locked and the button keeps its download text.
    if (!m_host.jobs || !m_host.jobs->Start(std::move(job), this))
        return;
    m_running = true;
    if (m_host.debugMode) {
        // Created on first use; the QPointer goes null if the window is deleted, and it is then
        // created again.
        if (!FFrmProgressInfo)
            FFrmProgressInfo = new TfrmProgressInfo(this);
        FFrmProgressInfo->show();
    }
    ApplyTexts();
    lockPage();
}

void TfraDownFontLib::showProgress(int done, int total, const QString &line)
{
    // A report without a total keeps the previous maximum; an empty line keeps the label's text.
    if (total > 0)
        proA->setMaximum(total);
    proA->setValue(done);
    proA->show();
    if (!line.isEmpty()) {
        lblProgressInfo->setText(line);
        lblProgressInfo->show();
    }
}

void TfraDownFontLib::ended(bool succeeded, const QString &result, const QString &endText,
                            const QStringList &lines)
{
    m_running = false;
    // Unlocking comes before ApplyTexts so the button and the page return together. The detail
    // lines reach the debug window only here, at the end.
    unlockPage();
    ApplyTexts();
    lblProgressInfo->setText(result);
    lblProgressInfo->show();
    if (succeeded)
        proA->hide();
    if (FFrmProgressInfo)
        for (const QString &line : lines)
            FFrmProgressInfo->AddLine(line);
    m_endText = endText;
    // A failure passes an empty end text, so it shows its message in the label without a box.
    if (!m_endText.isEmpty())
        tmShowDlgWhenThdFinished.start();
    emit downloadEnded(succeeded);
}

void TfraDownFontLib::tmShowDlgWhenThdFinishedTimer()
{
    tmShowDlgWhenThdFinished.stop();
    // After the box, the label and bar are reset, so the frame looks as it did before the
    // transfer.
    if (m_endText.isEmpty())
        return;
    if (m_host.dialogs)
        m_host.dialogs->ShowInfoBox(m_endText);
    m_endText.clear();
    lblProgressInfo->clear();
    proA->setValue(0);
    proA->hide();
}

void TfraDownFontLib::lockPage()
{
    QList<QWidget *> targets = m_host.lockTargets();
    targets << txtFileName << btnSF;
    // Each target's enabled state is saved before disabling, so unlocking restores a control that
    // was already disabled as disabled. Null targets, such as a host without a picture row, are
    // skipped.
    m_locked.clear();
    for (QWidget *target : std::as_const(targets)) {
        if (!target)
            continue;
        m_locked.append({target, target->isEnabled()});
        target->setEnabled(false);
    }
}

void TfraDownFontLib::unlockPage()
{
    // QPointer entries skip targets deleted while locked; the list is cleared so a second unlock
    // does nothing.
    for (const auto &[target, enabled] : std::as_const(m_locked))
        if (target)
            target->setEnabled(enabled);
    m_locked.clear();
}
