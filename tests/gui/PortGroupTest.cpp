// The port group of the main window: the interface list per model, the network
// dialog, and the automatic connection to a printer named on the command line.
#include "GuiFixture.h"
#include "SimProcess.h"

#include "link/TfrmLPTSet.h"
#include "link/TfrmNetSet.h"
#include "link/TfrmRS232Set.h"
#include "ui/JobBar.h"
#include "ui/ModelTestEntries.h"
#include "ui/PagePanel.h"
#include "ui/PrinterPanel.h"

#include "base/IniStore.h"
#include "connect/ConnectRecords.h"
#include "lang/LangFile.h"
#include "model/HouseModels.h"
#include "model/ModelGroups.h"
#include "model/ModelNames.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace
{

// Turns a UTF-8 literal into a QString, so the non-ASCII texts in these tests compare correctly.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}

class PortGroupTest : public GuiFixture
{
protected:
    // Picks the model by setting the model box's text, checks that the model names now default to
    // it, and waits up to 60 seconds for any job the change started to end.
    void chooseModel(const char *model)
    {
        window->Printer()->ComboBox5->setCurrentText(S(model));
        ASSERT_EQ(window->ModelNames().defName, S(model));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->Jobs().Busy(); }, 60000));
    }
    QStringList portItems() const
    {
        QStringList items;
        for (int i = 0; i < window->Printer()->cbbPortType->count(); ++i)
            items << window->Printer()->cbbPortType->itemText(i);
        return items;
    }
    // A new IniStore is opened on each call, so the value read is whatever PrtInfo.ini holds at
    // that moment in the program folder.
    QString record(const QString &section, const QString &key) const
    {
        return IniStore(folder.program() + S("PrtInfo.ini")).readText(section, key);
    }
};

TEST_F(PortGroupTest, AUsbOnlyModelOffersOnlyUsbWithThePortButtonDisabled)
{
    start();
    chooseModel("VX-D200V");
    // A model with all four interfaces lists them in the order USB, COM, LPT, ETH.
    EXPECT_EQ(portItems(), (QStringList{S("USB"), S("COM"), S("LPT"), S("ETH")}));
    chooseModel("VX-M200T");
    PrinterPanel *panel = window->Printer();
    EXPECT_EQ(portItems(), QStringList{S("USB")});
    // With USB as its only interface, the model leaves nothing to set up: the button is disabled
    // and shows the automatic USB text.
    EXPECT_FALSE(panel->btnPortSet->isEnabled());
    EXPECT_EQ(panel->btnPortSet->text(), LangText(S("Lang_AutoUSB")));
    EXPECT_EQ(printerState().portSetting, S("USB"));
    EXPECT_FALSE(connection->UsbDeviceLabel()->text().isEmpty())
        << "names the USB printer node or its absence";
}

TEST_F(PortGroupTest, ChoosingEthAndConfirmingTheNetworkDialogSetsTheSetting)
{
    start();
    chooseModel("VX-D200V");
    PrinterPanel *panel = window->Printer();
    panel->cbbPortType->setCurrentText(S("ETH"));
    EXPECT_TRUE(panel->btnPortSet->isEnabled());
    // Choosing ETH alone does not take the dialog's values; the setting stays at the network
    // default until the dialog is confirmed.
    EXPECT_EQ(printerState().portSetting, S("NET,192.168.0.33"))
        << "the network default until a dialog is confirmed";

    TfrmNetSet *dialog = connection->NetSet();
    bool shownModal = false;
    QString shownAddress;
    // btnPortSet shows the dialog modally and blocks, so the checks run from a zero-delay timer
    // that fires inside the dialog's own event loop and then confirms it.
    QTimer::singleShot(0, dialog, [dialog, &shownModal, &shownAddress] {
        shownModal = dialog->isVisible() && dialog->isModal();
        shownAddress = QStringList{dialog->txtIP1->text(), dialog->txtIP2->text(), dialog->txtIP3->text(),
                                   dialog->txtIP4->text(), dialog->edtSubnetMask->text()}
                           .join(QLatin1Char(' '));
        dialog->txtIP4->clear();
        // Only digits get into the address field, so "2x2.2" becomes "222".
        QTest::keyClicks(dialog->txtIP4, S("2x2.2")); // only digits get in
        dialog->btnOK->click();
    });
    panel->btnPortSet->click();
    EXPECT_TRUE(shownModal);
    EXPECT_EQ(shownAddress, S("192 168 0 33 9100")) << "the dialog starts from the setting in use";
    EXPECT_EQ(dialog->windowTitle(), LangText(S("FormETH_Caption")));
    EXPECT_EQ(dialog->txtIP4->text(), S("222"));
    EXPECT_EQ(printerState().portSetting, S("NET,192.168.0.222,9100"));
    // Confirming changes the setting but does not open the port.
    EXPECT_FALSE(printerState().portOpen);

    // The model keeps it: back from another model, the network setting is restored.
    chooseModel("VX-D100T");
    // Another model brings its own setting, here USB; going back restores the ETH choice and the
    // confirmed address.
    EXPECT_EQ(printerState().portSetting, S("USB"));
    chooseModel("VX-D200V");
    EXPECT_EQ(panel->cbbPortType->currentText(), S("ETH"));
    EXPECT_EQ(printerState().portSetting, S("NET,192.168.0.222,9100"));
}

TEST_F(PortGroupTest, SerialAndParallelDialogsKeepTheirPortNamesInTheSetting)
{
    start();
    chooseModel("VX-D200V");
    PrinterPanel *panel = window->Printer();
    panel->cbbPortType->setCurrentText(S("COM"));
    TfrmRS232Set *serial = connection->RS232Set();
    QString deviceText;
    // The serial dialog is confirmed unchanged, which gives the default setting for COM1.
    QTimer::singleShot(0, serial, [serial, &deviceText] {
        deviceText = serial->cbbComNO->currentText();
        serial->btnOK->click(); // unchanged
    });
    panel->btnPortSet->click();
    EXPECT_TRUE(deviceText.startsWith(S("COM1 "))) << "the device behind COM1 is shown beside it";
    EXPECT_EQ(printerState().portSetting, S("COM1,115200,n,8,1,c"));

    panel->cbbPortType->setCurrentText(S("LPT"));
    TfrmLPTSet *parallel = connection->LPTSet();
    // LPT3 and then LPT1 are chosen in turn. Both showings start on LPT1 whatever was confirmed
    // before, and each confirmed name becomes the whole setting.
    for (const char *expected : {"LPT3", "LPT1"}) {
        QString shownFirst;
        QTimer::singleShot(0, parallel, [parallel, &shownFirst, expected] {
            shownFirst = parallel->cbbLPT->currentText();
            parallel->cbbLPT->setCurrentText(S(expected));
            parallel->btnOK->click();
        });
        panel->btnPortSet->click();
        EXPECT_EQ(shownFirst, S("LPT1")) << "every showing starts on LPT1";
        EXPECT_EQ(printerState().portSetting, S(expected));
    }
}

TEST_F(PortGroupTest, AVirtualPrinterOnTheCommandLineIsConnectedAtStart)
{
    const QString model = HousePrinterList().first();
    const HouseModel *house = FindHouseModel(NamesOfShownModel(model).basName);
    ASSERT_NE(house, nullptr);
    SimProcess sim;
    // Port 0 lets the system choose a free port; netSetting then gives the address the virtual
    // printer really listens on.
    ASSERT_TRUE(sim.start({S("--listen"), S("127.0.0.1:0"), S("--model"), house->name, S("--quiet")}));
    autoConnect = true;
    // The virtual printer's setting on the command line, with autoConnect set, makes the first
    // model change connect by itself.
    start({S("-EN"), S("--virtual-printer"), sim.netSetting()});
    // The first model change has connected by now, without anything typed.
    EXPECT_EQ(window->Printer()->ComboBox5->currentText(), model);
    EXPECT_EQ(window->Printer()->cbbPortType->currentText(), S("ETH"));
    EXPECT_EQ(printerState().portSetting, sim.netSetting());
    // The printer's version is fetched separately through the command line tool, to compare it
    // with the version the window shows.
    const CliResult version = RunCli({S("--port"), sim.netSetting(), S("getval"), S("version")});
    ASSERT_EQ(version.exitCode, 0) << qPrintable(version.err);
    EXPECT_EQ(window->Printer()->edtVersion->text(), version.out.trimmed());
    EXPECT_FALSE(window->Printer()->edtVersion->text().isEmpty());
    EXPECT_EQ(connection->PrinterResolution, QString::number(house->dpi));
    auto *cmbDpi = window->findChild<QComboBox *>(S("cmbDpi"));
    ASSERT_NE(cmbDpi, nullptr);
    EXPECT_EQ(cmbDpi->currentText(), QString::number(house->dpi));
    EXPECT_TRUE(window->Page(S("pnlConfig"))->Connected());
    EXPECT_FALSE(window->WaitingPanel()->isVisible());
    // A successful start-up connection leaves "Succ" as the open-port result and stores the
    // printer's dpi in the record file.
    EXPECT_EQ(record(ConnectRecordKey::OpenPortSection, ConnectRecordKey::OpenPortRes), S("Succ"));
    EXPECT_EQ(record(ConnectRecordKey::InfoSection, ConnectRecordKey::Dpi), QString::number(house->dpi));
    EXPECT_TRUE(shown.isEmpty()) << qPrintable(shown.join(QLatin1Char('\n')));
}

TEST_F(PortGroupTest, APrinterOfAnotherModelThanTheChosenOneIsToldOnTheJobLine)
{
    const QString chosen = HousePrinterList().first();
    const HouseModel *chosenHouse = FindHouseModel(NamesOfShownModel(chosen).basName);
    ASSERT_NE(chosenHouse, nullptr);
    // The printer is another house model of the same frame family, shown in the box too,
    // that keeps its model name under the key the chosen model uses.
    QString printerShown;
    QString printerModel;
    // The printer must be a house model other than the chosen one, of the same generation, and not
    // in the swapped-keys group, so that it keeps its model name under the key the chosen model
    // reads.
    for (const QString &shown : HousePrinterList()) {
        const HouseModel *house = FindHouseModel(NamesOfShownModel(shown).basName);
        if (house && house->name != chosenHouse->name && house->generation == chosenHouse->generation &&
            !InModelList(house->name, ModelGroupNameKeysSwapped())) {
            printerShown = shown;
            printerModel = house->name;
            break;
        }
    }
    ASSERT_FALSE(printerModel.isEmpty());
    SimProcess sim;
    ASSERT_TRUE(sim.start({S("--listen"), S("127.0.0.1:0"), S("--model"), printerModel, S("--quiet")}));
    autoConnect = true;
    start({S("-EN"), S("--virtual-printer"), sim.netSetting()});
    ASSERT_EQ(window->Printer()->ComboBox5->currentText(), chosen);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->Jobs().Busy(); }, 60000));
    QLabel *line = window->JobLine()->StatusLine();
    // The job line names both models: first the printer's own, then the chosen one.
    EXPECT_EQ(line->text(), LangText(S("Lang_Connect_OtherModel")).arg(printerModel, chosen));
    EXPECT_EQ(record(ConnectRecordKey::InfoSection, ConnectRecordKey::PrtName), printerModel);

    // Choosing the printer's own model connects again and the notice goes.
    chooseModel(printerShown.toUtf8().constData());
    EXPECT_TRUE(window->Page(S("pnlConfig"))->Connected());
    EXPECT_TRUE(line->text().isEmpty()) << qPrintable(line->text());
}

TEST_F(PortGroupTest, DebugModeNamesThePrintersModelOnceADayAndKeepsTheDefaultModel)
{
    // An empty marker file is written to the markers folder before start, so this run is in the
    // debug mode the test's name refers to.
    folder.write(folder.markers() + S("dfile20190807083000.txt"), QString());
    const QString model = HousePrinterList().first();
    const QString base = NamesOfShownModel(model).basName;
    SimProcess sim;
    ASSERT_TRUE(sim.start({S("--listen"), S("127.0.0.1:0"), S("--model"), base, S("--quiet")}));
    autoConnect = true;
    start({S("-EN"), S("--virtual-printer"), sim.netSetting()});
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->Jobs().Busy(); }, 60000));
    // Collects every shown message that holds the model notice's prefix; the notice ends with the
    // base name read from the printer.
    const auto notices = [this] { return shown.filter(S("__:从设备读取到的机型:")); };
    ASSERT_EQ(notices().size(), 1) << qPrintable(shown.join(QLatin1Char('\n')));
    EXPECT_TRUE(notices().first().endsWith(S("__:从设备读取到的机型:") + base))
        << qPrintable(notices().first());
    // The day of the notice is stored as today's date in yyyy-MM-dd form; a second connection on
    // the same day shows no new notice.
    EXPECT_EQ(record(S("__Is1"), S("__Is1Date")), QDate::currentDate().toString(S("yyyy-MM-dd")));
    connection->ConnectPrinter();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->Jobs().Busy(); }, 60000));
    EXPECT_EQ(notices().size(), 1) << "once a day";

    // "SetDefPrt" offers the stored default model and keeps the answer, an empty one too.
    auto *entries = window->findChild<ModelTestEntries *>();
    ASSERT_NE(entries, nullptr);
    QStringList presets;
    // Two answers are given in turn, a model name and then an empty one. Each is written to
    // DefPrt, and the second question is preset with the first answer.
    for (const QString &answer : {S("VX-TEST"), QString()}) {
        entries->askModelName = [&](const QString &title, const QString &prompt, const QString &preset) {
            EXPECT_EQ(title, S("Please Input ModelName"));
            EXPECT_EQ(prompt, S("ModelName:"));
            presets << preset;
            return std::optional<QString>(answer);
        };
        QAction *item = window->findChild<QAction *>(S("mitemSetDefPrt"));
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_EQ(record(S("T1"), S("DefPrt")), answer);
    }
    EXPECT_EQ(presets.value(1), S("VX-TEST"));
}

TEST_F(PortGroupTest, APreviousRunStuckOpeningThePortMayTurnTheAutomaticConnectionOff)
{
    // A record left at "UnKnown" stands for a run that never finished opening its port, so this
    // start warns before it connects.
    folder.write(S("PrtInfo.ini"), S("[PrtInfo_OpenPort]\nOpenPortRes=UnKnown\n"));
    autoConnect = true;
    // Answer 1 is the warning's OK, which turns the automatic connection off.
    answer = 1; // OK: no automatic connection
    start();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(S("Warn|") + LangText(S("Lang_All_00210219_13"))));
    EXPECT_FALSE(connection->AutoConnect);
    // The record is left untouched because no connection was tried.
    EXPECT_EQ(record(ConnectRecordKey::OpenPortSection, ConnectRecordKey::OpenPortRes), S("UnKnown"))
        << "nothing was tried";
}

} // namespace
