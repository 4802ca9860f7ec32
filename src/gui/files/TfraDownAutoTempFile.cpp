/*
 * Runs the auto-template frame: a download group whose pre-check can refuse a name the printer
 * already holds, a list of the stored auto templates, and buttons that list, print, delete and
 * switch them. Each button builds a PrinterJob whose run closure talks to the printer through
 * RunOnStoragePort on the printer thread, and whose succeeded closure updates the widgets on the
 * GUI thread. m_list keeps the raw names behind the rows, so selectedName, the deletes and every
 * list refresh read and replace it together. m_switchOn holds the switch caption's state and
 * decides whether the switch button turns the printer's auto template on or off.
 */
#include "files/TfraDownAutoTempFile.h"

#include "files/DownloadGroup.h"

#include "files/DownloadNames.h"
#include "files/FileDownload.h"
#include "files/StorageAction.h"

#include "base/AppDialogs.h"
#include "base/PrinterJobs.h"
#include "protocol/CommandLayer.h"

#include <QComboBox>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace
{

// Shared through a shared_ptr by a job's run closure and its succeeded closure: the run fills it
// on the printer thread, and succeeded reads it afterwards on the GUI thread. list stays empty
// when the printer reported none, refused collects the names whose deletion failed, and confirmed
// tells whether a switch was acknowledged.
struct FrameResult {
    std::optional<AutoTemplateList> list;
    QStringList refused;
    bool confirmed = false;
};

// Creates a push button owned by parent, under the object name that ApplyTexts also uses as the
// text key for most of the buttons.
QPushButton *button(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

/// The frame refuses a name the printer already holds, where the model asks for it.
JobResult refuseStoredName(CommandLayer &cmd, const StoragePrinter &printer, const DownloadRequest &request)
{
    // Returning std::nullopt lets the download go on; only models with this feature and only an
    // "autoform" download are checked at all.
    if (!printer.has(QStringLiteral("FTNNo_AutoTemp_DownRetOk1")) ||
        request.kind != QLatin1String("autoform"))
        return std::nullopt;
    // A list that could not be read refuses nothing, so the download is still attempted.
    const std::optional<AutoTemplateList> stored = ListAutoTemplatesForFrame(cmd, printer);
    if (!stored)
        return std::nullopt;
    // Both the name as typed and the name as it is sent to the printer are compared,
    // case-insensitively: with storeName "Box", a stored "BOX" refuses the download, and the
    // message gets "Box" in place of "%s".
    const QString sent = TemplateStoreName(request.storeName, printer.printerLanguage);
    for (const QString &name : stored->names) {
        if (name.compare(request.storeName, Qt::CaseInsensitive) == 0 ||
            name.compare(sent, Qt::CaseInsensitive) == 0)
            return PrinterError{printer.text(QStringLiteral("Lang_Word_AutoTempFileExistsD1"))
                                    .replace(QLatin1String("%s"), request.storeName)};
    }
    return std::nullopt;
}

} // namespace

TfraDownAutoTempFile::TfraDownAutoTempFile(FilesEnv env, QWidget *parent)
    : QWidget(parent), lsbAutoTmp(new QListWidget(this)), btnGetAutoTmp(button(this, "btnGetAutoTmp")),
      btnPrintAutoTmp(button(this, "btnPrintAutoTmp")), btnDeleteAutoTmp(button(this, "btnDeleteAutoTmp")),
      btnDelAllTmp(button(this, "btnDelAllTmp")), btnSwitchAutoform(button(this, "btnSwitchAutoform")),
      btnCloseSwitchAutoform(button(this, "btnCloseSwitchAutoform")), m_env(std::move(env)),
      m_download(new DownloadGroup(m_env, false, this))
{
    setObjectName(QStringLiteral("fraDownAutoTempFile"));
    lsbAutoTmp->setObjectName(QStringLiteral("lsbAutoTmp"));
    // The download group runs this check before it sends anything.
    m_download->preCheck = refuseStoredName;
    auto *buttons = new QGridLayout;
    const QList<QPushButton *> all = {btnGetAutoTmp, btnPrintAutoTmp,   btnDeleteAutoTmp,
                                      btnDelAllTmp,  btnSwitchAutoform, btnCloseSwitchAutoform};
    // Three buttons per row: index 4 lands at row 4/3 = 1, column 4%3 = 1.
    for (int i = 0; i < all.size(); ++i)
        buttons->addWidget(all.at(i), i / 3, i % 3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_download);
    layout->addWidget(lsbAutoTmp, 1);
    layout->addLayout(buttons);

    connect(btnGetAutoTmp, &QPushButton::clicked, this, &TfraDownAutoTempFile::btnGetAutoTmpClick);
    connect(btnPrintAutoTmp, &QPushButton::clicked, this, &TfraDownAutoTempFile::btnPrintAutoTmpClick);
    connect(btnDeleteAutoTmp, &QPushButton::clicked, this, &TfraDownAutoTempFile::btnDeleteAutoTmpClick);
    connect(btnDelAllTmp, &QPushButton::clicked, this, &TfraDownAutoTempFile::btnDelAllTmpClick);
    connect(btnSwitchAutoform, &QPushButton::clicked, this, &TfraDownAutoTempFile::btnSwitchAutoformClick);
    connect(btnCloseSwitchAutoform, &QPushButton::clicked, this,
            &TfraDownAutoTempFile::btnCloseSwitchAutoformClick);
    // A finished auto-template download refreshes the list; downloads of other kinds leave it
    // alone.
    connect(m_download, &DownloadGroup::downloaded, this, [this](const QString &kind) {
        if (kind == QLatin1String("autoform"))
            btnGetAutoTmpClick();
    });
    // All six buttons are greyed while the printer thread is busy; the list is captured by value,
    // so the lambda needs no this.
    connect(m_env.jobs, &PrinterJobs::busyChanged, this, [all](bool busy) {
        for (QPushButton *b : all)
            b->setEnabled(!busy);
    });
    ConfigureForModel();
    ApplyTexts();
}

void TfraDownAutoTempFile::ApplyTexts()
{
    m_download->ApplyTexts();
    btnGetAutoTmp->setText(FilesEnv::text("btnGetAutoTmp"));
    btnPrintAutoTmp->setText(FilesEnv::text("btnPrintAutoTmp"));
    btnDeleteAutoTmp->setText(FilesEnv::text("btnDeleteAutoTmp"));
    btnDelAllTmp->setText(FilesEnv::text("btnDelAllTmp"));
    btnCloseSwitchAutoform->setText(FilesEnv::text("btnCloseSwitchAutoform"));
    // The switch caption depends on m_switchOn, so a language change keeps the on or off wording.
    setSwitchCaption(m_switchOn);
}

void TfraDownAutoTempFile::ConfigureForModel()
{
    m_download->ConfigureForPrinter(true, false);
    // findData gives -1 when the file type combo has no auto-template entry, and the current
    // selection is then left as it was.
    const int autoEntry = m_download->cmbFileType->findData(int(DownloadGroup::AutoTemplate));
    if (autoEntry >= 0)
        m_download->cmbFileType->setCurrentIndex(autoEntry);
}

void TfraDownAutoTempFile::setSwitchCaption(bool on)
{
    // Stored so that btnSwitchAutoformClick knows which way the next click turns the switch.
    m_switchOn = on;
    btnSwitchAutoform->setText(FilesEnv::text(on ? "btnSwitchAutoform2" : "btnSwitchAutoform1"));
}

void TfraDownAutoTempFile::showList(const AutoTemplateList &stored)
{
    // Kept whole so that a row index of lsbAutoTmp maps onto m_list.names for selectedName and for
    // the delete-all.
    m_list = stored;
    lsbAutoTmp->clear();
    lsbAutoTmp->addItems(stored.shown);
    // switchOn is optional: the caption only follows the printer when the listing reported the
    // switch state.
    if (stored.switchOn)
        setSwitchCaption(*stored.switchOn);
}

QString TfraDownAutoTempFile::selectedName() const
{
    // Maps the selected row to its raw name in m_list.names; every caller treats an empty result
    // as no selection and stops.
    return m_env.selectedName(lsbAutoTmp, m_list.names, "msgSM");
}

void TfraDownAutoTempFile::btnGetAutoTmpClick()
{
    auto result = std::make_shared<FrameResult>();
    PrinterJob job;
    job.name = QStringLiteral("auto template list");
    // Only this job of the frame sets queueWhenBusy; it is also started from the downloaded
    // signal.
    job.queueWhenBusy = true;
    job.run = [printer = m_env.printer(), result](JobContext &) {
        return RunOnStoragePort(Cmd(), printer, [result](CommandLayer &cmd, const StoragePrinter &p) {
            result->list = ListAutoTemplatesForFrame(cmd, p);
            return JobResult();
        });
    };
    job.succeeded = [this, result] {
        // Either way the rows are replaced, so no row from an earlier listing remains after a
        // successful query.
        if (result->list)
            showList(*result->list);
        else
            showList({}); // the printer holds none
    };
    m_env.jobs->Start(std::move(job), this);
}

void TfraDownAutoTempFile::btnPrintAutoTmpClick()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    PrinterJob job;
    job.name = QStringLiteral("print auto template");
    job.run = [printer = m_env.printer(), name](JobContext &) {
        return RunOnStoragePort(Cmd(), printer, [name](CommandLayer &cmd, const StoragePrinter &p) {
            // A failed print gives the write-data error text with the command layer's transport
            // result; a successful one gives an empty JobResult.
            if (PrintAutoTemplate(cmd, name))
                return JobResult();
            return JobResult(PrinterError{p.text(QStringLiteral("_Err_WriteData")), cmd.LastTransportResult});
        });
    };
    m_env.jobs->Start(std::move(job), this);
}

void TfraDownAutoTempFile::btnDeleteAutoTmpClick()
{
    const QString name = selectedName();
    if (!name.isEmpty())
        deleteNames({name});
}

void TfraDownAutoTempFile::btnDelAllTmpClick()
{
    // Copied from m_list so the job's names are fixed when it starts; an empty list starts no job.
    QStringList names = m_list.names;
    std::reverse(names.begin(), names.end()); // from the last row to the first
    if (!names.isEmpty())
        deleteNames(names);
}

void TfraDownAutoTempFile::deleteNames(const QStringList &names)
{
    auto result = std::make_shared<FrameResult>();
    PrinterJob job;
    job.name = QStringLiteral("delete auto template");
    // names is captured by value, the shared result by pointer, and the context by reference
    // inside the nested call that runs within this closure.
    job.run = [printer = m_env.printer(), names, result](JobContext &context) {
        return RunOnStoragePort(
            Cmd(), printer, [names, result, &context](CommandLayer &cmd, const StoragePrinter &p) {
                for (const QString &name : names) {
                    // Cancelling stops before the next name; names already deleted stay deleted.
                    if (context.cancelled())
                        break;
                    const AutoTemplateDeletion deletion = DeleteAutoTemplateForFrame(cmd, p, name);
                    // Each deletion reports the list left after it, so after the loop result->list
                    // holds the printer's list after the last name tried.
                    result->list = deletion.left;
                    // A refused name keeps its row and is collected for one message instead of
                    // stopping the loop.
                    if (!deletion.deleted)
                        result->refused.append(name);
                }
                return JobResult();
            });
    };
    job.succeeded = [this, result] {
        // If no deletion ran, for example when cancelled before the first name, the list is shown
        // empty.
        showList(result->list.value_or(AutoTemplateList{}));
        // Refused names are joined into the "%s" of the message: refusing "A" and "B" gives "A,B".
        if (!result->refused.isEmpty())
            m_env.error(FilesEnv::text("Lang_Word_DeleteFileFail")
                            .replace(QLatin1String("%s"), result->refused.join(QLatin1Char(','))));
    };
    m_env.jobs->Start(std::move(job), this);
}

void TfraDownAutoTempFile::btnSwitchAutoformClick()
{
    const StoragePrinter printer = m_env.printer();
    // When the switch is on, the caption flips back at once and "off" is sent without waiting for
    // an answer, so no box follows.
    if (m_switchOn) {
        setSwitchCaption(false);
        runSwitch(QStringLiteral("off"), false, nullptr, nullptr);
        return;
    }
    // Switching on needs a selected template; without one nothing is sent.
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    // Models with SwitchCloseType1 leave the caption and m_switchOn unchanged here; for the others
    // the caption shows "on" before the printer has answered.
    if (!printer.has(QStringLiteral("FTNNo_AutoTemp_SwitchCloseType1")))
        setSwitchCaption(true);
    // Some models take the template's name as the switch value and confirm it.
    if (printer.has(QStringLiteral("FTNNo_AutoTemp_SwitchType1")))
        runSwitch(name, true, "Lang_Word_AutoTempFileOpenSucc", "Lang_Word_AutoTempFileOpenFail");
    else
        runSwitch(QStringLiteral("on"), false, nullptr, nullptr);
}

void TfraDownAutoTempFile::btnCloseSwitchAutoformClick()
{
    // The close button waits for the printer's answer and reports it in an info or error box.
    runSwitch(QStringLiteral("off"), true, "Lang_Word_AutoTempFileCloseSucc",
              "Lang_Word_AutoTempFileCloseFail");
}

void TfraDownAutoTempFile::runSwitch(const QString &value, bool awaitOk, const char *okKey,
                                     const char *failKey)
{
    auto result = std::make_shared<FrameResult>();
    PrinterJob job;
    job.name = QStringLiteral("auto-label switch");
    job.run = [printer = m_env.printer(), value, awaitOk, result](JobContext &) {
        return RunOnStoragePort(
            Cmd(), printer, [value, awaitOk, result](CommandLayer &cmd, const StoragePrinter &p) {
                // With awaitOk false, a false result counts as a failed write and fails the job;
                // with awaitOk true it only means no confirmation, and the job still succeeds.
                result->confirmed = SwitchAutoformTo(cmd, value, awaitOk);
                if (!awaitOk && !result->confirmed)
                    return JobResult(
                        PrinterError{p.text(QStringLiteral("_Err_WriteData")), cmd.LastTransportResult});
                return JobResult();
            });
    };
    job.succeeded = [this, result, value, okKey, failKey] {
        // Calls without message keys, the unconfirmed "on" and "off", end here with nothing shown.
        if (!okKey)
            return;
        if (result->confirmed) {
            // Only a confirmed "off" resets the caption; a confirmed name leaves it as the click
            // set it.
            if (value == QLatin1String("off"))
                setSwitchCaption(false);
            // Without a dialogs object the success passes silently.
            if (m_env.dialogs)
                m_env.dialogs->ShowInfoBox(FilesEnv::text(okKey));
        } else {
            m_env.error(FilesEnv::text(failKey));
        }
    };
    m_env.jobs->Start(std::move(job), this);
}
