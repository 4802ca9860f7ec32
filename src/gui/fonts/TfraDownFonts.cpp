/*
 * Implements the fonts frame: it downloads a font or media key file, lists, deletes and
 * test-prints the fonts stored in the printer, and shows its free space. Each printer exchange is
 * a PrinterJob started through the host's jobs. Its run lambda opens the port with PortGuard and
 * fills a shared result object, and the succeeded, failed and finished callbacks then update the
 * widgets. m_fonts mirrors the rows in lvFonts, so a list row's index is also its index in
 * m_fonts. The Way decides whether a download probes the protocol first or sends a key download,
 * how a stored name is prefixed, and which space query runs.
 */
#include "fonts/TfraDownFonts.h"

#include "base/AppDialogs.h"
#include "base/PrinterJobs.h"
#include "files/AnsiText.h"
#include "files/DownloadNames.h"
#include "files/FileDownload.h"
#include "files/FontTestLabel.h"
#include "files/FreeSpace.h"
#include "files/StorageSpace.h"
#include "lang/LangFile.h"
#include "model/ModelGroups.h"
#include "protocol/CommandLayer.h"
#include "protocol/PortGuard.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace
{

QString text(const char *key)
{
    return LangText(QString::fromLatin1(key));
}

QPushButton *button(const char *name, QWidget *parent)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

struct ListResult {
    QList<FontRow> rows;
    SpaceReading space;
    QStringList refused;
    bool listed = false;
};

} // namespace

QString QtFileFilter(const QString &storedFilter)
{
    // Pairs of description and patterns become Qt filters, for example "Font|*.ttf;*.ttc|All|*.*"
    // becomes "Font (*.ttf *.ttc);;All (*.*)". A trailing unpaired part is dropped, and an empty
    // string gives an empty filter.
    const QStringList parts = storedFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters.append(parts.at(i) + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

TfraDownFonts::TfraDownFonts(const FontsFrameHost &host, Way way, QWidget *parent)
    : QWidget(parent), m_host(host), m_way(way)
{
    setObjectName(QStringLiteral("fraDownFonts"));
    // ChooseFile is a public hook; by default it shows the open dialog with the stored filter
    // converted.
    ChooseFile = [this](const QString &filter) {
        return QFileDialog::getOpenFileName(this, QString(), QString(), QtFileFilter(filter));
    };
    auto *layout = new QVBoxLayout(this);
    // buildDownloadLine adds to the layout created just above, so it must run after the layout
    // exists and before the list part is added.
    buildDownloadLine();
    buildListPart();
    layout->addWidget(m_listPart, 1); // the download line keeps its height; the list takes the rest
    ApplyModel();
    ApplyTexts();
}

void TfraDownFonts::buildDownloadLine()
{
    auto *line = new QWidget(this);
    auto *grid = new QGridLayout(line);
    grid->setContentsMargins(0, 0, 0, 0);
    m_lblFontID = new QLabel(line);
    cmbFontID = new QComboBox(line);
    cmbFontID->setObjectName(QStringLiteral("cmbFontID"));
    m_lblFontFile = new QLabel(line);
    txtFilePath_F = new QLineEdit(line);
    txtFilePath_F->setObjectName(QStringLiteral("txtFilePath_F"));
    txtFilePath_F->setReadOnly(true);
    Button2 = button("Button2", line);
    Button2->setText(QStringLiteral("..."));
    btnDLFont = button("btnDLFont", line);
    lblProgressInfo_F = new QLabel(line);
    lblProgressInfo_F->setObjectName(QStringLiteral("lblProgressInfo_F"));
    proDLFont = new QProgressBar(line);
    proDLFont->setObjectName(QStringLiteral("proDLFont"));
    lblProgressInfo_F->hide();
    proDLFont->hide();
    lblSpace_Font = new QLabel(line);
    lblSpace_Font->setObjectName(QStringLiteral("lblSpace_Font"));
    lblSpace_Font->hide();
    grid->addWidget(m_lblFontID, 0, 0);
    grid->addWidget(cmbFontID, 0, 1);
    grid->addWidget(lblSpace_Font, 0, 2, 1, 3);
    grid->addWidget(m_lblFontFile, 1, 0);
    grid->addWidget(txtFilePath_F, 1, 1, 1, 2);
    grid->addWidget(Button2, 1, 3);
    grid->addWidget(btnDLFont, 1, 4);
    grid->addWidget(proDLFont, 2, 0, 1, 3);
    grid->addWidget(lblProgressInfo_F, 2, 3, 1, 2);
    // layout() is the QVBoxLayout set in the constructor, so the download line sits above the list
    // part.
    static_cast<QVBoxLayout *>(layout())->addWidget(line);
    connect(Button2, &QPushButton::clicked, this, &TfraDownFonts::Button2Click);
    connect(btnDLFont, &QPushButton::clicked, this, &TfraDownFonts::btnDLFontClick);
}

void TfraDownFonts::buildListPart()
{
    m_listPart = new QWidget(this);
    auto *grid = new QGridLayout(m_listPart);
    grid->setContentsMargins(0, 0, 0, 0);
    lvFonts = new QTreeWidget(m_listPart);
    lvFonts->setObjectName(QStringLiteral("lvFonts"));
    lvFonts->setColumnCount(2);
    lvFonts->setRootIsDecorated(false);
    lvFonts->setSelectionMode(QAbstractItemView::SingleSelection);
    btnGetAllFont = button("btnGetAllFont", m_listPart);
    btnDeleteCurFont = button("btnDeleteCurFont", m_listPart);
    btnDeleteAllFont = button("btnDeleteAllFont", m_listPart);
    m_lblTestText = new QLabel(m_listPart);
    rtTestText = new QLineEdit(m_listPart);
    rtTestText->setObjectName(QStringLiteral("rtTestText"));
    rtTestText->setMaxLength(MaxFontTestText);
    m_lblCharSet = new QLabel(m_listPart);
    cmbCharSet = new QComboBox(m_listPart);
    cmbCharSet->setObjectName(QStringLiteral("cmbCharSet"));
    btnTestFont = button("btnTestFont", m_listPart);
    // The test button is enabled only while a list row is selected; see lvFontsClick.
    btnTestFont->setEnabled(false);
    grid->addWidget(lvFonts, 0, 0, 4, 3);
    grid->addWidget(btnGetAllFont, 0, 3);
    grid->addWidget(btnDeleteCurFont, 1, 3);
    grid->addWidget(btnDeleteAllFont, 2, 3);
    grid->addWidget(m_lblTestText, 4, 0, 1, 4);
    grid->addWidget(rtTestText, 5, 0, 1, 4);
    grid->addWidget(m_lblCharSet, 6, 0);
    grid->addWidget(cmbCharSet, 6, 1);
    grid->addWidget(btnTestFont, 6, 3);
    grid->setRowStretch(3, 1); // the list below its buttons takes the height; the test line keeps its own
    connect(btnGetAllFont, &QPushButton::clicked, this, &TfraDownFonts::btnGetAllFontClick);
    connect(btnDeleteCurFont, &QPushButton::clicked, this, &TfraDownFonts::btnDeleteCurFontClick);
    connect(btnDeleteAllFont, &QPushButton::clicked, this, &TfraDownFonts::btnDeleteAllFontClick);
    connect(btnTestFont, &QPushButton::clicked, this, &TfraDownFonts::btnTestFontClick);
    connect(lvFonts, &QTreeWidget::itemSelectionChanged, this, &TfraDownFonts::lvFontsClick);
}

StoragePrinter TfraDownFonts::printer() const
{
    // Computed anew on each call, so it follows the current base model and debug flag.
    return StoragePrinterOfModel(m_host.baseModel(), m_host.debugMode);
}

void TfraDownFonts::ApplyModel()
{
    fillStorageChoice();
}

void TfraDownFonts::fillStorageChoice()
{
    // The storage letter travels with each entry: the stored name's prefix never
    // depends on the shown (translated) text.
    cmbFontID->clear();
    // The "R" entry is offered only when the model lacks this feature; "E" is always offered.
    // Choosing the last entry makes "E" the default.
    if (!printer().has(QStringLiteral("FTNNo_DownloadFonts_0_RE1")))
        cmbFontID->addItem(text("cmbLakeBoart1"), QStringLiteral("R"));
    cmbFontID->addItem(text("cmbLakeBoart2"), QStringLiteral("E"));
    cmbFontID->setCurrentIndex(cmbFontID->count() - 1);
}

void TfraDownFonts::fillCharSets()
{
    // The chosen index survives the refill below; an empty combo box (index -1) falls back to the
    // first entry.
    const int chosen = qMax(cmbCharSet->currentIndex(), 0);
    const bool portuguese = CurrentLangID() == QLatin1String("1046");
    cmbCharSet->clear();
    // The data "0" or "1" stays fixed while the shown text depends on the language;
    // btnTestFontClick reads "1" as UTF-8.
    cmbCharSet->addItem(text(portuguese ? "btnCharSet_DoubleByte" : "Lang_All_00210274_12"),
                        QStringLiteral("0"));
    cmbCharSet->addItem(text(portuguese ? "btnCharSet_UTF8_Encoding" : "Lang_All_00210274_13"),
                        QStringLiteral("1"));
    cmbCharSet->setCurrentIndex(chosen);
}

void TfraDownFonts::ApplyTexts()
{
    // The storage choice is kept across the refill by its letter; if that letter is no longer
    // offered, the default last entry stays.
    const QVariant storage = cmbFontID->currentData();
    fillStorageChoice();
    if (const int kept = cmbFontID->findData(storage); kept >= 0)
        cmbFontID->setCurrentIndex(kept);
    fillCharSets();
    m_lblFontID->setText(text("lblCarPosi"));
    m_lblFontFile->setText(text("lblFontFile"));
    btnDLFont->setText(
        text(m_downloading ? "FormDownloadFont_btnDownloadCancel" : "FormDownloadFont_btnDownload"));
    btnGetAllFont->setText(text("btnGetAllFont"));
    btnDeleteCurFont->setText(text("btnDeleteCurFont"));
    btnDeleteAllFont->setText(text("btnDeleteAllFont"));
    btnTestFont->setText(text("btnTestFont"));
    m_lblTestText->setText(text("lblTestTextF"));
    m_lblCharSet->setText(text("lblCharSet"));
    lvFonts->setHeaderLabels({text("lvFontsItem1"), text("lvFontsItem2")});
    // Rebuilding the rows translates the storage column; it also clears the selection, which
    // disables the test button again.
    showFonts(m_fonts); // the storage column follows the language
}

void TfraDownFonts::showSpace(const QString &line)
{
    // An empty reading leaves the previous space line shown.
    if (line.isEmpty())
        return;
    lblSpace_Font->setText(line);
    lblSpace_Font->show();
}

void TfraDownFonts::showFonts(const QList<FontRow> &rows)
{
    m_fonts = rows;
    lvFonts->clear();
    for (const FontRow &row : rows)
        new QTreeWidgetItem(lvFonts, {text(row.firstStorage ? "cmbLakeBoart1" : "cmbLakeBoart2"), row.name});
    lvFontsClick();
}

void TfraDownFonts::lvFontsClick()
{
    btnTestFont->setEnabled(!lvFonts->selectedItems().isEmpty());
}

void TfraDownFonts::Button2Click()
{
    const QString path = ChooseFile(KeyMediaTraitsOf(m_media).fileFilter);
    if (path.isEmpty())
        return;
    // The file name is checked before the printer is asked anything; the error shows the fault's
    // text followed by its detail.
    if (const FileNameFault fault = CheckDownloadFileName(QFileInfo(path).fileName()); !fault.isEmpty()) {
        if (m_host.dialogs)
            m_host.dialogs->ShowErrorBox(text("_MSG_Title_Error"),
                                         LangText(fault.key) + QLatin1Char(' ') + fault.detail);
        return;
    }
    // The choice stands only when the printer tells its free space.
    auto space = std::make_shared<SpaceReading>();
    const StoragePrinter storage = printer();
    // The test-copy dialogs read space with KeySpaceQuery, and the page with GetSpace.
    const bool keySpace = m_way == Way::TextFrames;
    PrinterJob job;
    job.name = QStringLiteral("storage space");
    job.run = [space, storage, keySpace](JobContext &) -> JobResult {
        CommandLayer &cmd = Cmd();
        PortGuard port(cmd, false);
        if (!port.isOpen())
            return PrinterError{cmd.Texts.ErrOpenPort, cmd.LastTransportResult};
        *space = keySpace ? KeySpaceQuery(cmd, storage, FreeSpace()) : GetSpace(cmd, storage, FreeSpace());
        return std::nullopt;
    };
    job.succeeded = [this, space, path] {
        // Notes are shown even when the reading failed; the path is taken only when the reading is
        // ok, so a failed reading keeps the earlier file.
        for (const QString &note : std::as_const(space->notes))
            if (m_host.dialogs)
                m_host.dialogs->ShowInfoBox(note);
        if (!space->ok)
            return;
        showSpace(space->line);
        txtFilePath_F->setText(path);
    };
    m_host.jobs->Start(std::move(job), this);
}

QString TfraDownFonts::storeNameFor(const QString &path, int generation) const
{
    const QString name = QFileInfo(path).fileName();
    // The copies always prefix; the page only for a text-frame printer, judged by the
    // last probe (the download probes only afterwards).
    if (m_way == Way::TextFrames || generation == 2)
        return cmbFontID->currentData().toString() + QLatin1Char('_') + name;
    return name;
}

void TfraDownFonts::btnDLFontClick()
{
    // A running download is cancelled before anything else is asked of the printer:
    // no query may slip between its packets.
    if (m_downloading) {
        m_host.jobs->Cancel();
        return;
    }
    const QString path = txtFilePath_F->text();
    // No file chosen yet means nothing to do.
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        if (m_host.dialogs)
            m_host.dialogs->ShowErrorBox(text("_MSG_Title_Error"), text("_Err_FileNotExist"));
        return;
    }
    // The generation comes from the jobs' last snapshot, so the name follows the probe made before
    // this download.
    startDownload(path, storeNameFor(path, m_host.jobs->Snapshot().protocolGeneration));
}

void TfraDownFonts::startDownload(const QString &path, const QString &storeName)
{
    auto report = std::make_shared<DownloadReport>();
    const StoragePrinter storage = printer();
    const QString model = m_host.baseModel();
    const bool probed = m_way == Way::Probed;
    const KeyMediaKind media = m_media;
    PrinterJob job;
    job.name = QStringLiteral("download");
    // Marked as a long job; btnDLFontClick cancels it through the host's jobs.
    job.longJob = true;
    job.run = [report, storage, model, probed, media, path, storeName](JobContext &context) -> JobResult {
        CommandLayer &cmd = Cmd();
        // The test copies send a key download directly, without any protocol probe.
        if (!probed)
            return RunKeyDownload(cmd, storage, {media, storeName, path}, context, *report, FreeSpace());
        {
            // The guard lives only for the probe block, so it is released before RunFileDownload
            // begins.
            PortGuard port(cmd, false);
            if (!port.isOpen())
                return PrinterError{cmd.Texts.ErrOpenPort, cmd.LastTransportResult};
            cmd.ProtocolGeneration = ProbeModelProtocol(cmd, model);
        }
        // A generation of 0 after the probe ends the download with the storage's I/O error text.
        if (cmd.ProtocolGeneration == 0)
            return PrinterError{storage.text(QStringLiteral("FormDownloadFont_ErrIO"))};
        return RunFileDownload(cmd, storage, {QStringLiteral("fonts"), storeName, path}, context, *report,
                               FreeSpace());
    };
    job.progress = [this](int done, int total, const QString &line) {
        // A maximum of at least 1 keeps a zero total from giving the range 0..0, which
        // QProgressBar shows as a busy indicator.
        proDLFont->setMaximum(qMax(total, 1));
        proDLFont->setValue(done);
        lblProgressInfo_F->setText(line);
        proDLFont->show();
        lblProgressInfo_F->show();
    };
    job.succeeded = [this] {
        lblProgressInfo_F->hide();
        proDLFont->hide();
        if (m_media == KeyMediaKind::Fonts)
            btnGetAllFontClick(); // the list and the space as they are now
        if (m_host.dialogs)
            m_host.dialogs->ShowInfoBox(text("_DownloadSuccess"));
    };
    job.failed = [this](const PrinterError &error) {
        // The frame may sit in a dialog above the window's job line: it says it too.
        lblProgressInfo_F->setText(error.message);
        lblProgressInfo_F->show();
    };
    // finished runs whatever the outcome, so the button always returns to its download text.
    job.finished = [this] { downloadEnded(); };
    // When the job does not start, the frame is not marked as downloading, so a later click does
    // not cancel an unrelated job.
    if (!m_host.jobs->Start(std::move(job), this))
        return;
    m_downloading = true;
    btnDLFont->setText(text("FormDownloadFont_btnDownloadCancel"));
    proDLFont->setValue(0);
}

void TfraDownFonts::downloadEnded()
{
    m_downloading = false;
    btnDLFont->setText(text("FormDownloadFont_btnDownload"));
}

void TfraDownFonts::btnGetAllFontClick()
{
    auto result = std::make_shared<ListResult>();
    const StoragePrinter storage = printer();
    PrinterJob job;
    job.name = QStringLiteral("font list");
    // If the printer is busy, the list is queued instead of refused.
    job.queueWhenBusy = true; // after a download, behind its end
    job.run = [result, storage](JobContext &) -> JobResult {
        CommandLayer &cmd = Cmd();
        PortGuard port(cmd, false);
        if (!port.isOpen())
            return PrinterError{cmd.Texts.ErrOpenPort, cmd.LastTransportResult};
        cmd.ReopenPort();
        // listed is set only after the list was read, and the space is read in the same port
        // session.
        result->rows = GetAllFonts(cmd, storage);
        result->listed = true;
        result->space = GetSpace(cmd, storage, FreeSpace());
        return std::nullopt;
    };
    job.succeeded = [this, result] {
        showFonts(result->rows);
        showSpace(result->space.line);
    };
    // The button is disabled only when the job started and is re-enabled when it finishes.
    job.finished = [this] { btnGetAllFont->setEnabled(true); };
    if (m_host.jobs->Start(std::move(job), this))
        btnGetAllFont->setEnabled(false);
}

void TfraDownFonts::btnDeleteCurFontClick()
{
    // The list allows a single selection, so the first selected row is the only one.
    const QModelIndexList selected = lvFonts->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        if (m_host.dialogs)
            m_host.dialogs->ShowInfoBox(text("msgSF"));
        return;
    }
    // Without dialogs, the delete goes ahead without asking.
    if (m_host.dialogs && !m_host.dialogs->AskQuestion(text("Lang_Vexel_00010011_11")))
        return;
    deleteRows({selected.first().row()});
}

void TfraDownFonts::btnDeleteAllFontClick()
{
    // An empty list has nothing to delete, so no question is asked.
    if (m_fonts.isEmpty())
        return;
    if (m_host.dialogs && !m_host.dialogs->AskQuestion(text("Lang_Vexel_00010012_11")))
        return;
    QList<int> all;
    for (int i = 0; i < m_fonts.size(); ++i)
        all.append(i);
    deleteRows(all);
}

void TfraDownFonts::deleteRows(const QList<int> &indices)
{
    auto result = std::make_shared<ListResult>();
    const StoragePrinter storage = printer();
    // The indices refer to this copy of the rows taken at the click, not to m_fonts as it may be
    // later.
    const QList<FontRow> rows = m_fonts;
    PrinterJob job;
    job.name = QStringLiteral("font delete");
    job.run = [result, storage, rows, indices](JobContext &) -> JobResult {
        CommandLayer &cmd = Cmd();
        PortGuard port(cmd, false);
        if (!port.isOpen())
            return PrinterError{cmd.Texts.ErrOpenPort, cmd.LastTransportResult};
        const FontDeletion deletion = DeleteFonts(cmd, rows, indices);
        result->rows = deletion.rows;
        result->refused = deletion.refused;
        result->space = GetSpace(cmd, storage, FreeSpace());
        return std::nullopt;
    };
    job.succeeded = [this, result] {
        // A row goes only when the printer confirmed its delete.
        showFonts(result->rows);
        showSpace(result->space.line);
        // The refused names, joined by commas, replace "%s" in the error text.
        if (!result->refused.isEmpty() && m_host.dialogs)
            m_host.dialogs->ShowErrorBox(
                text("_MSG_Title_Error"),
                text("DeleteFontFail").replace(QStringLiteral("%s"), result->refused.join(QLatin1Char(','))));
    };
    m_host.jobs->Start(std::move(job), this);
}

void TfraDownFonts::btnTestFontClick()
{
    const QModelIndexList selected = lvFonts->selectionModel()->selectedRows();
    // An index beyond m_fonts can occur if the list and m_fonts differ, so it is checked before
    // use.
    if (selected.isEmpty() || selected.first().row() >= m_fonts.size())
        return;
    const StoragePrinter storage = printer();
    const QString model = m_host.baseModel();
    FontTestRequest request;
    request.font = m_fonts.at(selected.first().row());
    request.text = rtTestText->text();
    request.utf8 = cmbCharSet->currentData().toString() == QLatin1String("1");
    // The font reference depends on the storage and on whether the model is in the font test
    // device group.
    request.reference = FontReferenceOf(storage, InModelList(model, ModelGroupFontTestDevice()));
    request.ansiCodePage = AnsiCodePageOf(CurrentLangID());
    // The label bytes are built before the job starts; the job only sends them.
    const QByteArray label = FontTestLabel(request);
    PrinterJob job;
    job.name = QStringLiteral("font test");
    job.run = [storage, label](JobContext &) -> JobResult {
        CommandLayer &cmd = Cmd();
        PortGuard port(cmd, false);
        if (!port.isOpen())
            return PrinterError{cmd.Texts.ErrOpenPort, cmd.LastTransportResult};
        return PrintFontTestLabel(cmd, storage, label);
    };
    m_host.jobs->Start(std::move(job), this);
}
