/*
 * Connects the accessory tool windows to the main window's buttons and parameter tabs.
 * InstallTools builds one ToolContext from the window's job runner, its dialogs and its current
 * printer, then wires the clock button. installTabs embeds the RFID-test and intelligent-variable
 * frames, and installSystemButtons hooks the options, about, help and display-language buttons.
 * Each window is created on the click and opened through openModal.
 */
#include "tools/ToolsHook.h"

#include "app/AppContext.h"
#include "app/GuiDialogs.h"
#include "app/TGlobalVar.h"
#include "base/ProgramFolder.h"
#include "model/FeatureTable.h"
#include "model/OemClass.h"
#include "model/TKovuVar.h"
#include "model/ValueListCatalog.h"
#include "params/ParamPageWidget.h"
#include "tools/HelpManual.h"
#include "tools/TfraIntelligentVar.h"
#include "tools/TfraRfidTest.h"
#include "tools/TfrmAbout.h"
#include "tools/TfrmDisplayLang.h"
#include "tools/TfrmSysPara.h"
#include "tools/Tfrm_RTC.h"
#include "ui/TfrmSetTool.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

/// Opens a tool window modally; it is freed when closed.
void openModal(QDialog *dialog)
{
    // Every click creates a new dialog, so deleting it on close keeps closed windows from piling
    // up.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Window modality blocks only the main window, and show() returns at once, so the click
    // handler ends while the dialog stays open.
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
}

SysParaSetup sysParaSetup(TfrmSetTool *window)
{
    SysParaSetup setup;
    setup.model = window->ModelNames().defName;
    // Debug mode is off when there is no global variable object.
    setup.debugMode = GlobalVar() && GlobalVar()->DebugMode();
    setup.autoLanguageOffered = FTNCheck(QStringLiteral("FTNNo_ProtocolType_Auto_Support__01_IsY"));
    if (TKovuVar *kovu = KovuVar()) {
        setup.profileFolder = kovu->ProfileDataFolder();
        // Without a SysPm store the service address stays empty, and the debug tab shows an empty
        // field.
        if (SysPmStore *sysPm = kovu->SysPm())
            setup.serviceAddress = sysPm->read(SysPmKey::PFwVServiceUrlAddr);
    }
    return setup;
}

QString brandLogo()
{
    const TOemClass *oem = GlobalVar() ? GlobalVar()->Oem() : nullptr;
    // An empty path makes the about window use its built-in picture.
    if (!oem || !oem->LogoUse)
        return {};
    // The path is plain concatenation, so a LogoFile of "a.png" becomes ProgramFolder() followed
    // by "icon/a.png".
    return ProgramFolder() + QStringLiteral("icon/") + oem->LogoFile;
}

void installTabs(TfrmSetTool *window, ParamPageWidget *params, const ToolContext &tools)
{
    auto *rfidTab = params->stbSS->findChild<QWidget *>(QStringLiteral("tabRfidTest"));
    auto *varTab = params->stbSS->findChild<QWidget *>(QStringLiteral("tabIntelligentVar"));
    // Both tabs are needed; if either is missing, neither frame is installed.
    if (!rfidTab || !varTab)
        return;
    auto *rfid = new TfraRfidTest(tools, rfidTab);
    (new QVBoxLayout(rfidTab))->addWidget(rfid);
    const QList<TfraIntelligentVar *> rows = InstallIntelligentVars(varTab, tools);
    // The RFID frame is the context object, so this connection ends when that frame is destroyed;
    // on each model change the variable rows refresh their texts along with it.
    QObject::connect(window, &TfrmSetTool::modelChanged, rfid, [rfid, rows] {
        rfid->ApplyTexts();
        for (TfraIntelligentVar *row : rows)
            row->ApplyTexts();
    });
}

void installSystemButtons(TfrmSetTool *window, ParamPageWidget *params, const ToolContext &tools)
{
    if (auto *sysPara = window->findChild<QPushButton *>(QStringLiteral("btnSysPara"))) {
        QObject::connect(sysPara, &QPushButton::clicked, window, [window, params] {
            // KovuVar is checked on every click, and the setup is built then, so the window shows
            // the model selected at that moment.
            if (!KovuVar())
                return;
            auto *dialog = new TfrmSysPara(sysParaSetup(window), KovuVar()->Lists, window->Dialogs(), window);
            // What the options govern (the printer-language list) follows at once.
            QObject::connect(dialog, &QDialog::accepted, params, [window, params] {
                params->ApplyTexts();
                params->ApplyModel(window->ModelNames().defName);
            });
            openModal(dialog);
        });
    }
    if (auto *about = window->findChild<QPushButton *>(QStringLiteral("btnAbout"))) {
        QObject::connect(about, &QPushButton::clicked, window, [window] {
            openModal(
                new TfrmAbout(AboutTextsOf(GlobalVar() ? GlobalVar()->Oem() : nullptr), brandLogo(), window));
        });
    }
    if (auto *help = window->findChild<QPushButton *>(QStringLiteral("btnHelp"))) {
        help->setEnabled(true); // a missing manual is said on the click
        QObject::connect(help, &QPushButton::clicked, window, [window] {
            OpenHelpManual(ProgramFolder(), window->Dialogs(),
                           [](const QUrl &url) { return QDesktopServices::openUrl(url); });
        });
    }
    // The test page's button opens the window instead of only probing the printer.
    if (auto *displayLang = window->findChild<QPushButton *>(QStringLiteral("btnDisplayLang"))) {
        // Disconnecting every slot on clicked removes the test page's own handler first, so a
        // click only opens the window.
        QObject::disconnect(displayLang, &QPushButton::clicked, nullptr, nullptr);
        QObject::connect(displayLang, &QPushButton::clicked, window, [window, tools] {
            QStringList choices;
            if (KovuVar())
                BuildValueListByCombo(KovuVar()->Lists, QStringLiteral("cmbDisplayLang"), &choices);
            openModal(new TfrmDisplayLang(tools, choices, window));
        });
    }
}

} // namespace

void InstallTools(TfrmSetTool *window, ParamPageWidget *params)
{
    ToolContext tools;
    tools.jobs = &window->Jobs();
    tools.dialogs = window->Dialogs();
    // The lambda runs on each call, so a tool window gets the model and protocol generation as
    // they are when it calls printer(), not as they were at install.
    tools.printer = [window] {
        return ToolPrinter{window->ModelNames().basName, window->Jobs().Snapshot().protocolGeneration};
    };
    QObject::connect(params->btnRTC, &QPushButton::clicked, window,
                     [window, tools] { openModal(new Tfrm_RTC(tools, window)); });
    installTabs(window, params, tools);
    installSystemButtons(window, params, tools);
}
