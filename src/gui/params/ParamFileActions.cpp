// The parameter page's files: btnSave and btnLoad with parameter files, "Load and
// verify" (station mode) from the "+" menu, and factory mode's per-model default
// settings. The files are read and written by core; this side asks for names and
// shows what happened.
#include "params/ParamPageWidget.h"

#include "base/AppDialogs.h"
#include "base/PrinterJobs.h"
#include "base/ProgramFolder.h"
#include "lang/LangFile.h"
#include "params/DefaultSettings.h"
#include "params/ParamFile.h"
#include "protocol/CommandLayer.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

namespace
{

QString L(const char *text)
{
    return QLatin1String(text);
}

const QString PrtFilter = QStringLiteral("(*.prt)");

/// The literal question of factory mode's debug runs.
const QString LoadLastSettingsQuestion = QStringLiteral("是否载入上次读取的信息？");

} // namespace

void ParamPageWidget::buildFileActions()
{
    // The dialogs are stored as function members, so the click handlers only call through them. A
    // missing member acts like a cancelled dialog and yields an empty name.
    fileDialogs.saveName = [this] {
        // The overwrite question comes afterwards, about the name with ".prt".
        return QFileDialog::getSaveFileName(this, btnSave->text(), QString(), PrtFilter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
    fileDialogs.openName = [this] {
        return QFileDialog::getOpenFileName(this, btnLoad->text(), QString(), PrtFilter);
    };
    // With no AppDialogs behind m_boxes the answer is false, so an existing file is left
    // untouched.
    fileDialogs.confirmOverwrite = [this](const QString &path) {
        auto *dialogs = dynamic_cast<AppDialogs *>(m_boxes);
        return dialogs &&
               dialogs->AskQuestion(
                   LangText(L("Lang_Param_FileOverwrite")).arg(QDir::toNativeSeparators(path)), 113, 396);
    };
    connect(btnSave, &QPushButton::clicked, this, &ParamPageWidget::btnSaveClick);
    connect(btnLoad, &QPushButton::clicked, this, &ParamPageWidget::btnLoadClick);
    connect(Button9, &QPushButton::clicked, this, &ParamPageWidget::Button9Click);
}

void ParamPageWidget::btnSaveClick()
{
    const QString chosen = fileDialogs.saveName ? fileDialogs.saveName() : QString();
    if (chosen.isEmpty())
        return;
    // The existence check and the overwrite question both use the target path from
    // ParamFileTarget, not the name typed in the dialog.
    const QString target = ParamFileTarget(chosen);
    if (QFileInfo::exists(target) && !(fileDialogs.confirmOverwrite && fileDialogs.confirmOverwrite(target)))
        return;
    // Widget contents are copied into m_page first, so edits not yet collected are saved too.
    collect();
    // Only a failure produces a message; a successful save shows nothing.
    if (!SaveParamFile(target, m_model, m_page) && m_boxes)
        m_boxes->ShowErrorBox(LangText(L("_MSG_Title_Error")),
                              LangText(L("Lang_Param_FileNotSaved")).arg(target));
}

// Shared by Load and Load-and-verify. Values come back only for FileProblem::None. Each other
// problem shows its own message and yields nullopt, and a cancelled dialog yields nullopt
// silently.
std::optional<ParamFileValues> ParamPageWidget::readCheckedFile()
{
    const QString path = fileDialogs.openName ? fileDialogs.openName() : QString();
    if (path.isEmpty())
        return std::nullopt;
    const ParamFileRead read = ReadParamFile(path, m_model);
    const QString title = LangText(L("_MSG_Title_Error"));
    auto *dialogs = dynamic_cast<AppDialogs *>(m_boxes);
    switch (read.problem) {
    case FileProblem::None:
        return read.file;
    // A file of another model gets an info box, which needs AppDialogs. The other problems use
    // m_boxes error boxes.
    case FileProblem::OtherModel:
        if (dialogs)
            dialogs->ShowInfoBox(LangText(L("PrintCfgSame")));
        break;
    case FileProblem::Unreadable:
        if (m_boxes)
            m_boxes->ShowErrorBox(title, LangText(L("Lang_Param_FileNotRead")).arg(path));
        break;
    case FileProblem::BadIndex:
        if (m_boxes)
            m_boxes->ShowErrorBox(title, LangText(L("Lang_Param_FileBadKey")).arg(read.badKey));
        break;
    }
    return std::nullopt;
}

void ParamPageWidget::btnLoadClick()
{
    const std::optional<ParamFileValues> file = readCheckedFile();
    if (!file)
        return;
    // The widgets are collected before the file's values are applied over m_page, because refresh
    // then redraws every widget from m_page.
    collect();
    // The file's lengths are in its unit; the writes convert with that unit from now on.
    m_page.units.unit = file->unit;
    ApplyFileValues(m_page, file->values, ParamFileKeys(), ApplyRule::ParamFile);
    // Set is enabled after loading even without an earlier read, so the loaded values can be
    // written.
    m_page.buttons.setEnabled = true;
    refresh();
    emit fileLoaded();
}

void ParamPageWidget::LoadAndVerify()
{
    // Without a job runner nothing happens, and not even the file dialog is shown.
    if (!m_jobs)
        return;
    const std::optional<ParamFileValues> file = readCheckedFile();
    if (!file)
        return;
    // The environment is built on the GUI thread from the current protocol generation, and the job
    // receives copies of it.
    const PageEnv env = envFor(m_jobs->Snapshot().protocolGeneration);
    auto outcome = std::make_shared<StationOutcome>();
    PrinterJob job;
    job.name = QStringLiteral("apply and verify");
    job.longJob = true;
    // The job succeeds only when the outcome reaches StationStage::Verified. Any other stage
    // becomes a PrinterError carrying the outcome's message. The outcome is shared so that
    // verifyEnded can read it.
    job.run = [env, file = *file, outcome](JobContext &context) -> JobResult {
        StationHooks hooks;
        hooks.text = [](const QString &key) { return LangText(key); };
        // The context is captured by reference, so this hook is valid only while run executes.
        hooks.cancelled = [&context] { return context.cancelled(); };
        *outcome = ApplyAndVerify(Cmd(), env, file, hooks);
        if (outcome->stage == StationStage::Verified)
            return {};
        return PrinterError{outcome->message};
    };
    job.finished = [this, outcome] { verifyEnded(*outcome); };
    // Get and Set stay disabled while the job runs, and verifyEnded re-enables them. If Start
    // refuses the job, both are restored at once, with Set returning to the page's own state.
    btnGet->setEnabled(false);
    btnSet->setEnabled(false);
    if (!m_jobs->Start(std::move(job), this)) {
        btnGet->setEnabled(true);
        btnSet->setEnabled(m_page.buttons.setEnabled);
    }
}

// Only a Verified outcome replaces m_page with what was read back; otherwise the page keeps its
// values. Exactly one message is shown: the error, the captions of rows whose values did not
// stick, or the count of values written. verifyFinished is true only when the outcome is verified
// and no row differs.
void ParamPageWidget::verifyEnded(const StationOutcome &outcome)
{
    btnGet->setEnabled(true);
    const bool readBack = outcome.stage == StationStage::Verified;
    if (readBack) {
        m_page = outcome.page; // what the printer holds now
        refresh();
    }
    // Set follows the page state, which may just have been replaced by the read-back page.
    btnSet->setEnabled(m_page.buttons.setEnabled);
    const QString title = LangText(L("_MSG_Title_Error"));
    auto *dialogs = dynamic_cast<AppDialogs *>(m_boxes);
    if (!readBack) {
        if (m_boxes)
            m_boxes->ShowErrorBox(title, outcome.message);
    } else if (!outcome.notStuck.isEmpty()) {
        QStringList rows;
        for (const RowDifference &d : outcome.notStuck)
            rows.append(RowCaption(m_page, d.control, [](const QString &key) { return LangText(key); }));
        if (m_boxes)
            m_boxes->ShowErrorBox(title,
                                  LangText(L("Lang_Station_NotStuck")).arg(rows.join(QStringLiteral(", "))));
    } else if (dialogs) {
        // The count fills the text's placeholder; for example, 12 written values put 12 into the
        // message.
        dialogs->ShowInfoBox(LangText(L("Lang_Station_AllStuck")).arg(outcome.written.size()));
    }
    emit verifyFinished(readBack && outcome.notStuck.isEmpty());
}

// Offered only when the production button is visible and a model is known. In debug mode the
// question is asked once, and the answer is kept in m_loadDefaultsAnswer for later model changes;
// without AppDialogs that answer is no. Outside debug mode the defaults load without asking.
void ParamPageWidget::offerDefaultSettings()
{
    if (!m_page.buttons.productionVisible || m_model.isEmpty())
        return;
    if (debugMode) {
        if (!m_loadDefaultsAnswer) {
            auto *dialogs = dynamic_cast<AppDialogs *>(m_boxes);
            m_loadDefaultsAnswer = dialogs && dialogs->AskQuestion(LoadLastSettingsQuestion, 390, 396);
        }
        if (!*m_loadDefaultsAnswer)
            return;
    }
    // The default settings store sits in the program folder.
    const QString store = QDir(ProgramFolder()).filePath(DefaultSettingsFileName);
    const DefaultsLoadResult loaded = LoadDefaultSettings(store, m_model, m_page);
    // Only a bad index is reported; every other load outcome passes silently.
    if (loaded.outcome == DefaultsLoad::BadIndex && m_boxes)
        m_boxes->ShowErrorBox(LangText(L("_MSG_Title_Error")),
                              LangText(L("Lang_Param_FileBadKey")).arg(loaded.badKey));
}
