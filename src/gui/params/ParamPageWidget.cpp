/*
 * Builds the parameter page: a tab widget with one page per ParamTabs entry, one set of row
 * widgets per ParamRow in m_page, the button bar, the More menu, the file actions and a reading
 * overlay. m_page is the model: collect() copies the widgets into it, and refresh() redraws every
 * widget from it, so each change handler runs collect, changes m_page, then refreshes. Rows are
 * placed per tab by a TObj_Ult_PrtParaManage in m_page.rows order, not by Qt layouts. A read runs
 * as a printer job on a copy of the page, and that copy replaces m_page when the job ends.
 */
#include "params/ParamPageWidget.h"

#include "base/PrinterJobs.h"
#include "lang/LangFile.h"
#include "link/Transport.h"
#include "params/EditKeyFilter.h"
#include "params/ParamLabels.h"
#include "params/ParamNotes.h"
#include "params/ParamRowWidgets.h"
#include "params/ParamSession.h"
#include "protocol/CommandLayer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

// FirstRowTop is the top of the first row handed to each tab's layout, LineWidth the least width
// of a row line, and MinLabelWidth the least width of a label.
constexpr int FirstRowTop = 8;
constexpr int LineWidth = 600;
constexpr int MinLabelWidth = 170;

QString L(const char *text)
{
    return QLatin1String(text);
}

/// A note right beside a row's control, ahead of the line's closing stretch.
QLabel *addNote(QWidget *line, const QString &name)
{
    auto *note = new QLabel(line);
    note->setObjectName(name);
    auto *lineLayout = static_cast<QHBoxLayout *>(line->layout());
    // With n items in the line layout, the note goes in at index n-1, pushing the last item, the
    // stretch, to index n.
    lineLayout->insertWidget(lineLayout->count() - 1, note);
    return note;
}

} // namespace

// The build order matters: the tabs and rows come first, buildButtons also builds the menu and
// file actions that use the buttons, and ApplyTexts needs both the buttons and the reading panel's
// label. refresh then shows the initial m_page.
ParamPageWidget::ParamPageWidget(PrinterJobs *jobs, UserMessages *boxes, QWidget *parent)
    : QWidget(parent), m_jobs(jobs), m_boxes(boxes)
{
    setObjectName(QStringLiteral("pnlConfigPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    stbSS = new QTabWidget(this);
    stbSS->setObjectName(QStringLiteral("stbSS"));
    // Captions stay whole in every language: when the tabs do not fit, the bar scrolls.
    stbSS->setElideMode(Qt::ElideNone);
    stbSS->setUsesScrollButtons(true);
    layout->addWidget(stbSS, 1);
    buildTabs();
    buildButtons();
    buildReadingPanel();
    ApplyTexts();
    refresh();
}

ParamPageWidget::~ParamPageWidget() = default;

// Each tab gets a page in m_tabs and its own row manager in m_layouts. Every line starts at (8,
// FirstRowTop) until layoutTab moves it. m_rows owns the row widgets; m_rowByControl and the
// layout rows keep raw pointers to them.
void ParamPageWidget::buildTabs()
{
    for (const QString &tab : ParamTabs()) {
        auto *page = new QWidget;
        page->setObjectName(tab);
        stbSS->addTab(page, tab);
        m_tabs.insert(tab, page);
        m_layouts.insert(tab, std::make_shared<TObj_Ult_PrtParaManage>());
    }
    for (const ParamRow &row : m_page.rows) {
        QWidget *tab = m_tabs.value(row.tab);
        auto *line = new QWidget(tab);
        line->setFixedWidth(LineWidth);
        line->move(8, FirstRowTop);
        auto widgets = std::make_unique<ParamRowWidgets>(row, line);
        if (row.control == QLatin1String("txtDensity"))
            Label7 = addNote(line, QStringLiteral("Label7"));
        else if (row.control == QLatin1String("cmbBtSimplePairing"))
            txtSupport_BtSimplePairing = addNote(line, QStringLiteral("txtSupport_BtSimplePairing"));
        for (const ParamNote &note : ParamNotes()) {
            if (row.control == QLatin1String(note.control))
                m_notes.append({&note, addNote(line, QLatin1String(note.name))});
        }
        auto layoutRow = std::make_unique<TObj_Ult_PrtPara>();
        layoutRow->AddControl(widgets.get());
        layoutRow->name = row.control;
        // The row height is taken from the line as it is at construction.
        layoutRow->height = line->height();
        m_layouts.value(row.tab)->AddRow(std::move(layoutRow));
        m_rowByControl.insert(row.control, widgets.get());
        // Only the Ethernet and Bluetooth MAC address flags get a click handler.
        if (widgets->flag && (row.flagName == QLatin1String("chkRwFlag_EthMacAddr") ||
                              row.flagName == QLatin1String("chkRwFlag_BtMacAddr"))) {
            const QString flagName = row.flagName;
            connect(widgets->flag, &QCheckBox::clicked, this,
                    [this, flagName](bool checked) { macFlagClicked(flagName, checked); });
        }
        // Each combo handler follows the same order: collect, let m_page react to the new value,
        // then refresh.
        if (widgets->combo && row.control == QLatin1String("cmbProtocol")) {
            connect(widgets->combo, &QComboBox::currentIndexChanged, this, [this] {
                collect();
                m_page.SetDensityRange();
                refresh();
            });
        } else if (widgets->combo && row.control == QLatin1String("cmbPaperSensor")) {
            connect(widgets->combo, &QComboBox::currentIndexChanged, this, [this] {
                collect();
                m_page.PaperTypeReaction(false);
                refresh();
            });
        } else if (widgets->combo && row.control == QLatin1String("cmbDControlCodes")) {
            connect(widgets->combo, &QComboBox::currentIndexChanged, this, [this] {
                collect();
                m_page.RelayDplRows();
                refresh();
            });
        } else if (widgets->combo &&
                   (row.control == QLatin1String("cmbDHCP") || row.control == QLatin1String("cmbWifiDhcp"))) {
            // cmbDHCPChange / cmbWifiDhcpChange: the address boxes only for static addressing.
            const bool wifi = row.control == QLatin1String("cmbWifiDhcp");
            connect(widgets->combo, &QComboBox::currentIndexChanged, this, [this, wifi](int index) {
                collect();
                const QStringList boxes = wifi ? QStringList{L("txtWIP"), L("txtWSN"), L("txtWGate")}
                                               : QStringList{L("txtIP"), L("txtSN"), L("txtGate")};
                for (const QString &box : boxes)
                    m_page.row(box)->enabled = index == DhcpOffMarker;
                refresh();
            });
        }
        // The unique_ptr is moved only at the end. Moving it does not move the widgets, so the raw
        // pointers kept above stay valid.
        m_rows.push_back(std::move(widgets));
    }
}

void ParamPageWidget::buildButtons()
{
    auto *bar = new QHBoxLayout;
    // The buttons are added to the bar in call order. Their texts are set later by ApplyTexts.
    auto button = [this, bar](const char *name) {
        auto *b = new QPushButton(this);
        b->setObjectName(L(name));
        bar->addWidget(b);
        return b;
    };
    btnSet = button("btnSet");
    btnGet = button("btnGet");
    btnLoad = button("btnLoad");
    btnSave = button("btnSave");
    btnRTC = button("btnRTC");
    btnScreen = button("btnScreen");
    Button9 = button("Button9");
    btnMore = button("btnMore");
    btnAdvancedSettings = button("btnAdvancedSettings");
    bar->addStretch(1);
    btnScreen->hide();
    btnMore->setText(QStringLiteral("+"));
    // layout() is the QVBoxLayout made in the constructor, below the tab widget, so the bar sits
    // under the tabs.
    static_cast<QVBoxLayout *>(layout())->addLayout(bar);
    connect(btnGet, &QPushButton::clicked, this, &ParamPageWidget::btnGetClick);
    connect(btnSet, &QPushButton::clicked, this, &ParamPageWidget::btnSetClick);
    // Both builders connect buttons, so they must run after every button exists.
    buildMoreMenu();
    buildFileActions();
}

void ParamPageWidget::buildReadingPanel()
{
    // The frame is in no layout. setReading positions it by hand, so it floats over the tabs.
    pnlReading = new QFrame(this);
    pnlReading->setObjectName(QStringLiteral("pnlReading"));
    pnlReading->setFrameShape(QFrame::Box);
    pnlReading->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(pnlReading);
    m_readingText = new QLabel(pnlReading);
    pgbReading = new QProgressBar(pnlReading);
    pgbReading->setObjectName(QStringLiteral("pgbReading"));
    pgbReading->setMaximum(ReadProgressMax);
    layout->addWidget(m_readingText);
    layout->addWidget(pgbReading);
    pnlReading->resize(280, 70);
    pnlReading->hide();
}

void ParamPageWidget::ApplyTexts()
{
    for (int i = 0; i < stbSS->count(); ++i)
        stbSS->setTabText(i, LangText(ParamTabCaptionKey(stbSS->widget(i)->objectName())));
    for (const auto &w : m_rows) {
        if (const ParamRow *row = m_page.row(w->control))
            w->ApplyTexts(*row);
    }
    // These buttons use their own object names as text keys.
    for (QPushButton *b : {btnSet, btnGet, btnLoad, btnSave, btnRTC})
        b->setText(LangText(b->objectName()));
    Button9->setText(LangText(QStringLiteral("Lang_Word_FactoryPS")));
    btnAdvancedSettings->setText(LangText(QStringLiteral("Lang_Word_AdvancedSettings")));
    m_readingText->setText(LangText(QStringLiteral("pnlReading")));
    applyMenuTexts();
    showNotes();
    // The label widths are refitted last, since the new texts change them.
    fitLabels();
}

void ParamPageWidget::showNotes()
{
    // The note texts depend on the page's units, so they are redone whenever those may change.
    for (const auto &[note, label] : std::as_const(m_notes))
        label->setText(ParamNoteText(*note, m_page.units));
}

void ParamPageWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The label widths depend on the font, so a font change refits them.
    if (event->type() == QEvent::FontChange)
        fitLabels();
}

// Two passes. The first finds the widest label hint per tab. The second gives every label in that
// tab max(MinLabelWidth, widest), so the controls line up: a widest hint of 150 gives 170, and one
// of 210 gives 210. Lines grow past LineWidth only when their layout needs it.
void ParamPageWidget::fitLabels()
{
    QHash<QString, int> widest;
    for (const auto &w : m_rows) {
        const QString &tab = m_page.row(w->control)->tab;
        widest[tab] = qMax(widest.value(tab), w->label->sizeHint().width());
    }
    for (const auto &w : m_rows) {
        w->label->setFixedWidth(qMax(MinLabelWidth, widest.value(m_page.row(w->control)->tab)));
        w->line->setFixedWidth(qMax(LineWidth, w->line->layout()->sizeHint().width()));
    }
}

void ParamPageWidget::refresh()
{
    for (const auto &w : m_rows) {
        const ParamRow *row = m_page.row(w->control);
        // A row without a flag name receives a null flag.
        w->Show(*row, row->flagName.isEmpty() ? nullptr : m_page.flag(row->flagName));
    }
    if (Label7)
        Label7->setText(m_page.DensityRangeText());
    showNotes();
    if (txtSupport_BtSimplePairing)
        txtSupport_BtSimplePairing->setText(LangText(m_page.SimplePairingNoteKey()));
    if (ParamRowWidgets *name = m_rowByControl.value(QStringLiteral("txtWName")); name && name->keyFilter) {
        // Feature _2 takes precedence over _1; with neither, kind 0 selects the Wi-Fi name filter.
        const int kind = m_page.env.has("FTNNo_wlan_WifiNameCode_2")   ? 2
                         : m_page.env.has("FTNNo_wlan_WifiNameCode_1") ? 1
                                                                       : 0;
        name->keyFilter->setFilter(FilterOfControl(QStringLiteral("txtWName"), kind));
    }
    for (int i = 0; i < stbSS->count(); ++i)
        stbSS->setTabVisible(i, m_page.tabVisible.value(stbSS->widget(i)->objectName(), true));
    for (const QString &tab : ParamTabs())
        layoutTab(tab);
    // The button states come from m_page.buttons, so any handler that changes them must call
    // refresh.
    btnSet->setEnabled(m_page.buttons.setEnabled);
    btnGet->setEnabled(m_page.buttons.getEnabled);
    btnRTC->setVisible(m_page.buttons.rtcVisible);
    btnMore->setVisible(m_page.buttons.moreVisible);
    btnAdvancedSettings->setVisible(m_page.buttons.advancedVisible);
    applyMenuTexts();
    Button9->setVisible(m_page.buttons.productionVisible);
}

void ParamPageWidget::layoutTab(const QString &tab)
{
    // The manager's rows were added in m_page.rows order for this tab, so the n-th row of the tab
    // here matches the manager's n-th row.
    const auto manage = m_layouts.value(tab);
    int index = 0;
    for (const ParamRow &row : m_page.rows) {
        if (row.tab != tab)
            continue;
        manage->rows().at(std::size_t(index++))->visible = row.visible;
    }
    manage->Layout(FirstRowTop);
}

void ParamPageWidget::collect()
{
    // The inverse of refresh: every row, with its flag if it has one, is written back into m_page.
    for (const auto &w : m_rows) {
        ParamRow *row = m_page.row(w->control);
        w->Collect(*row, row->flagName.isEmpty() ? nullptr : m_page.flag(row->flagName));
    }
}

PageEnv ParamPageWidget::envFor(int generation) const
{
    // The environment combines the current model, the given protocol generation, and the factory
    // and debug modes.
    return LivePageEnv(m_model, generation, factoryMode, debugMode);
}

void ParamPageWidget::ApplyModel(const QString &shownModel)
{
    // The same model again is a language switch: what was read or typed stays.
    const bool sameModel = !m_model.isEmpty() && shownModel == m_model;
    m_model = shownModel;
    // Collecting before copying keeps typed values in before, so KeepValuesOf can restore them
    // after the set-up resets the page.
    collect();
    const ParamPage before = m_page;
    // Without a job runner, protocol generation 0 is used.
    m_page.SetUpForModel(envFor(m_jobs ? m_jobs->Snapshot().protocolGeneration : 0));
    if (sameModel)
        m_page.KeepValuesOf(before);
    // The defaults are offered after the set-up, so they load into the new model's page and not
    // the old one.
    offerDefaultSettings();
    refresh();
}

void ParamPageWidget::AdaptToResolution(const QString &dpi)
{
    // The usual order: collect, adapt the model, then redraw.
    collect();
    m_page.AdaptToResolution(dpi);
    refresh();
}

void ParamPageWidget::setReading(bool reading)
{
    btnGet->setEnabled(!reading);
    btnSet->setEnabled(!reading && m_page.buttons.setEnabled);
    if (reading) {
        pgbReading->setValue(0);
        // The panel is centred, then raised 50 px and clamped at 0. For an 800x500 page and the
        // 280x70 panel: left (800-280)/2 = 260, and top (500-70)/2-50 = 165.
        const int left = (width() - pnlReading->width()) / 2;
        const int top = (height() - pnlReading->height()) / 2 - 50;
        pnlReading->move(qMax(0, left), qMax(0, top));
        pnlReading->raise();
    }
    pnlReading->setVisible(reading);
}

void ParamPageWidget::btnGetClick()
{
    if (!m_jobs)
        return;
    collect();
    // The environment is gathered here, on the GUI thread; the printer thread gets copies.
    const PageEnv env = envFor(m_jobs->Snapshot().protocolGeneration);
    // The job works on its own copy of the page, so m_page is not touched until readEnded.
    auto page = std::make_shared<ParamPage>(m_page);
    auto outcome = std::make_shared<ParamReadOutcome>();
    PrinterJob job;
    job.name = QStringLiteral("parameter read");
    job.longJob = true;
    job.run = [page, outcome, env](JobContext &context) -> JobResult {
        ReadHooks hooks;
        hooks.text = [](const QString &key) { return LangText(key); };
        // Progress is clamped to ReadProgressMax, so a larger count still shows a full bar.
        hooks.progress = [&context](int done) {
            context.progress(qMin(done, ReadProgressMax), ReadProgressMax);
        };
        hooks.cancelled = [&context] { return context.cancelled(); };
        *outcome = ReadAllParameters(Cmd(), *page, env, hooks);
        // ReadFailure turns the outcome and the last transport result into the job's result.
        return ReadFailure(*outcome, Cmd().LastTransportResult);
    };
    // Only the done count is used to move the bar.
    job.progress = [this](int done, int, const QString &) { pgbReading->setValue(done); };
    job.finished = [this, page, outcome] { readEnded(*page, *outcome); };
    setReading(true);
    if (!m_jobs->Start(std::move(job), this))
        setReading(false);
}

// The job's page is adopted whatever the outcome, and Get and Set are enabled either way. No box
// appears for a cancelled read or a port failure. readFinished is true only when the read started
// and succeeded.
void ParamPageWidget::readEnded(const ParamPage &page, const ParamReadOutcome &outcome)
{
    m_page = page;
    refresh();
    setReading(false);
    btnGet->setEnabled(true);
    btnSet->setEnabled(true);
    const QString title = LangText(QStringLiteral("_MSG_Title_Error"));
    if (m_boxes && !outcome.result.cancelled) {
        if (outcome.start == ReadStart::NoAnswer)
            m_boxes->ShowErrorBox(title, LangText(QStringLiteral("FormDownloadFont_ErrIO")));
        else if (outcome.start == ReadStart::Read && !outcome.result.dpiRead)
            m_boxes->ShowErrorBox(title, LangText(QStringLiteral("_Err_ReadData")));
        else if (outcome.start == ReadStart::Read && !outcome.result.ok)
            m_boxes->ShowErrorBox(title, outcome.result.report);
    }
    emit readFinished(outcome.start == ReadStart::Read && outcome.result.ok);
}

// The checks run in order. A port failure keeps BadPortSetting when the transport reported it, and
// otherwise reports PortOpenFailed. A port failure or no answer outranks cancellation. A
// cancellation returns an empty text with code 0 and the cancel flag set. A success returns an
// empty JobResult.
JobResult ParamPageWidget::ReadFailure(const ParamReadOutcome &outcome, int transportResult)
{
    const auto failure = [](const char *key) { return PrinterError{LangText(QLatin1String(key))}; };
    if (outcome.start == ReadStart::PortFailed)
        return PrinterError{LangText(QStringLiteral("_Err_OpenPort")),
                            transportResult == BadPortSetting ? BadPortSetting : PortOpenFailed};
    if (outcome.start == ReadStart::NoAnswer)
        return failure("FormDownloadFont_ErrIO");
    if (outcome.result.cancelled)
        return PrinterError{{}, 0, true};
    if (!outcome.result.dpiRead)
        return failure("_Err_ReadData");
    if (!outcome.result.ok)
        return PrinterError{outcome.result.report.trimmed()};
    return {};
}
