// The pop-up menu of btnMore ("+"): the Bluetooth module's entries and the test
// entries of the write flags and the interface switches. The menu is public so
// that other parts of the page can add their own entries to it.
#include "params/ParamPageWidget.h"

#include "base/AppDialogs.h"
#include "base/PrinterJobs.h"
#include "lang/LangFile.h"
#include "network/BtFunctions.h"
#include "network/DeviceSwitchActions.h"
#include "network/TfraSet_Bt_svcmask.h"
#include "network/TfrmAdvancedSettings.h"
#include "protocol/CommandLayer.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace
{

QString L(const char *text)
{
    return QLatin1String(text);
}

// The language key is stored in the "langKey" property so applyMenuTexts can translate the entry
// again. The object name identifies the entry, for example for the mitemTest visibility rule.
QAction *addItem(QMenu *menu, const char *name, const char *textKey)
{
    QAction *action = menu->addAction(LangText(L(textKey)));
    action->setObjectName(L(name));
    action->setProperty("langKey", L(textKey)); // ApplyTexts sets it again on a language change
    return action;
}

} // namespace

void ParamPageWidget::buildMoreMenu()
{
    // The menu is popped up just below the button's lower-left corner on each click, with the
    // position mapped to global coordinates.
    PMenuMore = new QMenu(this);
    PMenuMore->setObjectName(L("PMenuMore"));
    connect(btnMore, &QPushButton::clicked, this,
            [this] { PMenuMore->popup(btnMore->mapToGlobal(QPoint(0, btnMore->height()))); });

    // dialogs may be null, and show then displays nothing.
    auto *dialogs = dynamic_cast<AppDialogs *>(m_boxes);
    auto show = [dialogs](const QString &text) {
        if (dialogs)
            dialogs->ShowInfoBox(text);
    };
    // One device-object exchange as a printer job; its text is shown when it ends.
    auto deviceJob = [this, show](std::function<DeviceActionResult(const PageEnv &)> job) {
        // With no job runner the entry does nothing. The environment is taken from the snapshot
        // when the entry is triggered, not when the menu is built. The result is shared between
        // the job, which fills it, and the completion, which shows its text.
        if (!m_jobs)
            return;
        auto result = std::make_shared<DeviceActionResult>();
        const PageEnv env = envFor(m_jobs->Snapshot().protocolGeneration);
        m_jobs->Run([job, env, result] { *result = job(env); }, this, [result, show] { show(result->text); },
                    QStringLiteral("device value"));
    };
    // Wraps deviceJob so a menu entry only has to name the DeviceValueKind it reads.
    auto readValue = [deviceJob](DeviceValueKind kind) {
        deviceJob([kind](const PageEnv &env) { return ReadDeviceValue(Cmd(), env, kind, &LangText); });
    };
    // true runs EnterUpdateMode and false runs ResetSettings. The same flag picks the success
    // text, and a failure shows the result's error instead.
    auto btAction = [this, show](bool enterOta) {
        if (!m_jobs)
            return;
        auto result = std::make_shared<BtResult>();
        const PageEnv env = envFor(m_jobs->Snapshot().protocolGeneration);
        m_jobs->Run(
            [env, result, enterOta] {
                BtFunctions bt(Cmd(), env, &LangText);
                *result = enterOta ? bt.EnterUpdateMode() : bt.ResetSettings();
            },
            this,
            [result, show, enterOta] {
                show(result->ok ? LangText(enterOta ? L("Lang_EnterOTAUpdate") : L("Lang_bt_ParaReseted"))
                                : result->error);
            });
    };

    QMenu *bt = PMenuMore->addMenu(LangText(L("Lang_BtParameters")));
    bt->setObjectName(L("mitembtParameters"));
    connect(addItem(bt, "mitembt_svcmask", "Lang_Word_svcmask"), &QAction::triggered, this,
            [readValue] { readValue(DeviceValueKind::BtSvcMask); });
    // It shares the read entry's text key; applyMenuTexts tells it apart by its object name and
    // puts the word for Set in front.
    QAction *setMask = addItem(bt, "mitemSet_bt_svcmask", "Lang_Word_svcmask");
    connect(setMask, &QAction::triggered, this, [this, dialogs] {
        if (!m_jobs)
            return;
        // The window is owned by the page as its Qt parent and shown without blocking. Each
        // trigger creates another window, with the environment read at that moment.
        auto *window =
            new TfrmSet_Bt_svcmask(*m_jobs, dialogs, envFor(m_jobs->Snapshot().protocolGeneration), this);
        window->show();
    });
    connect(addItem(bt, "mitemBt_get_version", "Lang_bt_get_version"), &QAction::triggered, this,
            [readValue] { readValue(DeviceValueKind::BtVersion); });
    connect(addItem(bt, "mitemBt_enter_ota", "Lang_IntoUpdate"), &QAction::triggered, this,
            [btAction] { btAction(true); });
    connect(addItem(bt, "mitemBt_para_reset", "Lang_bt_para_reset"), &QAction::triggered, this,
            [btAction] { btAction(false); });
    // The model page set-up keeps the Bluetooth entries out of the menu.
    bt->menuAction()->setVisible(false);

    // The handlers below address these entries by position, 0 to 6, so the order of this list and
    // the indices must change together.
    const QList<QAction *> tests = {
        addItem(PMenuMore, "mitemTestSelectAll", "mitemTestSelectAll"),
        addItem(PMenuMore, "mitemTestSelectNone", "mitemTestSelectNone"),
        addItem(PMenuMore, "mitemTestEthSwitch", "mitemTestEthSwitch"),
        addItem(PMenuMore, "mitemTestEthSwitchOn", "mitemTestEthSwitchOn"),
        addItem(PMenuMore, "mitemTestEthSwitchOff", "mitemTestEthSwitchOff"),
        addItem(PMenuMore, "mitemTestWifiSwitch", "mitemTestWifiSwitch"),
        addItem(PMenuMore, "mitemTestWifiKeyRequire", "mitemTestWifiKeyRequire"),
    };
    connect(tests.at(0), &QAction::triggered, this, [this] { SetAllFlags(true); });
    connect(tests.at(1), &QAction::triggered, this, [this] { SetAllFlags(false); });
    connect(tests.at(2), &QAction::triggered, this, [readValue] { readValue(DeviceValueKind::EthSwitch); });
    // Entry 3 writes the Ethernet switch test on, and entry 4 writes it off.
    for (int i : {3, 4}) {
        const bool on = i == 3;
        connect(tests.at(i), &QAction::triggered, this, [deviceJob, on] {
            deviceJob([on](const PageEnv &env) { return WriteEthSwitchTest(Cmd(), env, on, &LangText); });
        });
    }
    connect(tests.at(5), &QAction::triggered, this, [readValue] { readValue(DeviceValueKind::WlanSwitch); });
    connect(tests.at(6), &QAction::triggered, this,
            [readValue] { readValue(DeviceValueKind::WlanKeyRequire); });

    // Its name does not start with "mitemTest", so applyMenuTexts leaves it visible outside debug
    // mode.
    connect(addItem(PMenuMore, "mitemLoadVerify", "Lang_Station_LoadVerify"), &QAction::triggered, this,
            &ParamPageWidget::LoadAndVerify);

    connect(btnAdvancedSettings, &QPushButton::clicked, this, [this, dialogs] {
        if (!m_jobs)
            return;
        // Opened modally on the stack, with the environment of the current protocol generation.
        TfrmAdvancedSettings window(*m_jobs, dialogs, envFor(m_jobs->Snapshot().protocolGeneration), this);
        window.exec();
    });
}

// Called from ApplyTexts and refresh. findChildren searches recursively, so the Bluetooth
// submenu's entries are covered too. Actions without a "langKey" keep their text.
void ParamPageWidget::applyMenuTexts()
{
    for (QAction *action : PMenuMore->findChildren<QAction *>()) {
        const QString key = action->property("langKey").toString();
        // For example, the set-mask entry reads as the word for Set, a space, then the service
        // mask text.
        if (action->objectName() == QLatin1String("mitemSet_bt_svcmask"))
            action->setText(LangText(L("Lang_Word_Set")) + QLatin1Char(' ') + LangText(key));
        else if (!key.isEmpty())
            action->setText(LangText(key));
        // Test entries are for the developer's eyes only.
        if (action->objectName().startsWith(QLatin1String("mitemTest")))
            action->setVisible(debugMode);
    }
}
