// The toolbar's page switch: what each page does before it is shown.

#include "TfrmSetTool.h"

#include "PagePanel.h"
#include "PrinterPanel.h"

#include "app/AppContext.h"
#include "app/TGlobalVar.h"
#include "lang/TConstLangV.h"
#include "model/ModelGroups.h"
#include "protocol/CommandLayer.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

QString TfrmSetTool::toolbarKeyOf(QAbstractButton *button) const
{
    // The toolbar key is the button's object name; a null sender gives an empty key, which matches
    // no branch of TBClick.
    return button ? button->objectName() : QString();
}

void TfrmSetTool::SetTBBS(QToolButton *button)
{
    // Only the given button stays checked, and only when it is checkable; passing null unchecks
    // them all.
    for (QToolButton *b : std::as_const(m_toolbarButtons))
        b->setChecked(b == button && b->isCheckable());
}

void TfrmSetTool::placePage(QWidget *page)
{
    if (!page)
        return;
    // The page fills the area right of the printer panel at its top and height, e.g. printer right
    // edge 239 and window width 1000 give x 240 and width 760.
    page->setGeometry(m_printer->geometry().right() + 1, m_printer->y(),
                      width() - (m_printer->geometry().right() + 1), m_printer->height());
    for (PagePanel *p : std::as_const(m_pages))
        p->setVisible(p == page);
    page->raise();
    // Raised again after the page, so a waiting panel already on screen is not covered by the new
    // page.
    if (m_pnlWaiting->isVisible())
        m_pnlWaiting->raise();
    m_currentPage = page;
    emit pageShown(page);
}

void TfrmSetTool::showWaitingPanel(bool show)
{
    if (!show) {
        m_pnlWaiting->hide();
        return;
    }
    m_pnlWaiting->setText(ConstLangV() ? ConstLangV()->Text(QStringLiteral("Lang_Word_WaitReadPrtBasicInfo"))
                                       : QString());
    // At least 430 by 41, otherwise the text's size hint plus 24 and 16 of padding.
    const int w = qMax(430, m_pnlWaiting->sizeHint().width() + 24);
    const int h = qMax(41, m_pnlWaiting->sizeHint().height() + 16);
    const int pageLeft = m_printer->geometry().right() + 1;
    // Centred over the page area: with pageLeft 240, window width 1000 and w 430, x is 240 + (760
    // - 430) / 2 = 405.
    m_pnlWaiting->setGeometry(pageLeft + (width() - pageLeft - w) / 2,
                              m_printer->y() + (m_printer->height() - h) / 2, w, h);
    m_pnlWaiting->show();
    m_pnlWaiting->raise();
}

void TfrmSetTool::runWithPort(const std::function<void()> &afterClose)
{
    // Open the port, ask for the storage space and close it again, on the printer
    // thread; the open-port error reaches the user from there through the dialogs.
    const std::function<void()> spaceQuery = SpaceQuery;
    const bool started = m_jobs.Run(
        [spaceQuery] {
            CommandLayer &cmd = Cmd();
            if (cmd.EnsurePortOpen()) {
                if (spaceQuery)
                    spaceQuery();
                // The port is closed only when it was opened here.
                cmd.ClosePortChecked();
            }
        },
        this, afterClose);
    // When the job cannot start, the continuation runs at once, so the waiting panel is still
    // hidden and the page still shown.
    if (!started && afterClose)
        afterClose();
}

void TfrmSetTool::TBClick(QAbstractButton *sender)
{
    const QString key = toolbarKeyOf(sender);
    auto *button = qobject_cast<QToolButton *>(sender);
    const auto show = [this, button](const char *panel) {
        placePage(m_pages.value(QLatin1String(panel)));
        SetTBBS(button);
    };

    if (key == QLatin1String("btnT_Config")) {
        show("pnlConfig");
    } else if (key == QLatin1String("btnT_Test")) {
        show("pnlTest");
    } else if (key == QLatin1String("btnT_CT")) {
        show("pnlCT");
    } else if (key == QLatin1String("btnT_System")) {
        show("pnlSystem");
        // For models of the ModelGroupSysParaTop group the system parameter button moves to y 80,
        // keeping its x.
        if (InModelList(m_modelNames.basName, ModelGroupList(QStringLiteral("ModelGroupSysParaTop"))))
            m_btnSysPara->move(m_btnSysPara->x(), 80);
    } else if (key == QLatin1String("btnT_Files") || key == QLatin1String("btnT_Fonts") ||
               key == QLatin1String("btnT_DFU")) {
        // Note the Fonts button's page is "pnlFont"; a key with no page in m_pages makes placePage
        // do nothing.
        const char *panel = key == QLatin1String("btnT_Files")   ? "pnlFiles"
                            : key == QLatin1String("btnT_Fonts") ? "pnlFont"
                                                                 : "pnlDFU";
        // The pressed state follows at once, so a second click finds the switch under way.
        SetTBBS(button);
        showWaitingPanel(true);
        // The page appears only after the port job ends or fails to start, whether or not the port
        // opened.
        runWithPort([this, show, panel] {
            showWaitingPanel(false);
            show(panel);
        });
    } else if (key == QLatin1String("btnT_DownFontLib")) {
        // The font-library window opens after the port job; no page changes and no toolbar button
        // is pressed.
        runWithPort([this] {
            if (OpenFontLibWindow)
                OpenFontLibWindow();
        });
    }
}
