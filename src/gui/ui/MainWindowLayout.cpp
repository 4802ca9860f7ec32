#include "MainWindowLayout.h"

#include "PagePanel.h"
#include "PrinterPanel.h"
#include "TfrmSetTool.h"

#include "JobBar.h"

#include "lang/LangFile.h"
#include "lang/TextLists.h"

#include <QGuiApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

bool UsesPictureRow(const QString &lcid)
{
    return InCommaList(lcid, QStringLiteral("1034,1036,1041,1046,1049"));
}

QList<int> PictureRowWidths(const QString &lcid)
{
    if (lcid == QLatin1String("1049"))
        return {96, 96, 96, 120, 120, 72, 216, 72};
    return {156, 96, 144, 120, 120, 72, 108, 72};
}

void TfrmSetTool::LayoutMainWindow()
{
    const QString lcid = CurrentLangID();
    const bool pictures = UsesPictureRow(lcid);
    m_tlbUtility->setVisible(!pictures);
    m_pnlUtility->setVisible(pictures);

    int clientWidth = DesignClientWidth;
    if (pictures) {
        // Buttons left to right from 0, one pixel apart. A caption longer than the
        // designed width widens its button instead of being cut.
        const QList<int> widths = PictureRowWidths(lcid);
        int left = 0;
        int fullRow = 0; // as wide as if every button were offered: a model change keeps the width
        int rowHeight = 0;
        static const char *const names[] = {"btnT2_Config",      "btnT2_Fonts", "btnT2_Files",
                                            "btnT2_Test",        "btnT2_CT",    "btnT2_DFU",
                                            "btnT2_DownFontLib", "btnT2_System"};
        for (int i = 0; i < 8; ++i) {
            QToolButton *b = m_pictureButtons.value(QLatin1String(names[i]));
            if (!b)
                continue;
            const int w = qMax(widths.at(i), b->sizeHint().width());
            fullRow += w + 1;
            if (b->isHidden())
                continue;
            b->setGeometry(left, 0, w, b->sizeHint().height());
            rowHeight = qMax(rowHeight, b->sizeHint().height());
            left += w + 1;
        }
        const int rowRight = left > 0 ? left - 1 : 0;
        m_pnlUtility->setGeometry(0, 0, qMax(rowRight, DesignClientWidth),
                                  qMin(rowHeight, PrinterPanelTop - 2));
        const int fullRowRight = fullRow > 0 ? fullRow - 1 : 0;
        if (fullRowRight > clientWidth)
            clientWidth = fullRowRight + 6;
    } else {
        const int toolbarWidth = m_tlbUtility->sizeHint().width();
        m_tlbUtility->setGeometry(0, 0, qMax(toolbarWidth, DesignClientWidth),
                                  qMin(m_tlbUtility->sizeHint().height(), PrinterPanelTop - 2));
        clientWidth = qMax(clientWidth, toolbarWidth + 6);
    }

    // The texts decide the least size the window needs; the size itself is the user's.
    // A language or a model that needs more room widens the window, one that needs
    // less leaves it as the user made it.
    // The status list gives up its room first: the window stays as low as the designed
    // page unless the panel's captions and fields need more.
    const int panelHeight = qMax(PageHeight, m_printer->minimumSizeHint().height());
    const int leastHeight = PrinterPanelTop + panelHeight + 6 + JobBar::Height;
    setMinimumSize(clientWidth, leastHeight);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (width() < clientWidth || height() < leastHeight)
        resize(qMax(width(), clientWidth), qMax(height(), leastHeight));
    placeWindowParts();
    if (m_pnlWaiting->isVisible())
        showWaitingPanel(true);

    if (!m_centred) {
        m_centred = true;
        if (QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
}

void TfrmSetTool::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_printer && m_jobBar)
        placeWindowParts();
    if (m_pnlWaiting && m_pnlWaiting->isVisible())
        showWaitingPanel(true);
}

void TfrmSetTool::placeWindowParts()
{
    // The printer panel and the pages take the height left above the job line, the
    // pages the width right of the panel.
    const int jobLineTop = height() - JobBar::Height;
    const int panelHeight = jobLineTop - 6 - PrinterPanelTop;
    m_printer->setGeometry(0, PrinterPanelTop, PrinterPanelWidth, panelHeight);
    m_jobBar->setGeometry(0, jobLineTop, width(), JobBar::Height);
    const QRect pageRect(m_printer->geometry().right() + 1, m_printer->y(),
                         width() - (m_printer->geometry().right() + 1), panelHeight);
    for (PagePanel *page : std::as_const(m_pages))
        page->setGeometry(pageRect);
}
