// The port group's rules without widgets: the interface list per model, restoring a
// model's interface from its memory, the type change and the previous-run check.
#include "RecordingDialogs.h"

#include "base/IniStore.h"
#include "connect/ConnectRecords.h"
#include "connect/PortChoice.h"
#include "connect/PreviousRunCheck.h"
#include "model/SysPmStore.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Converts a UTF-8 literal to a QString, so every model name, key and expected value below can be
// written as a plain literal.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// The full interface list in caption order; a restored index is a position in this list, so index
// 3 is ETH and index 0 is USB.
const QStringList AllFour = {S("USB"), S("COM"), S("LPT"), S("ETH")};
// The SysPm section that holds each model's memory, under keys made of the model name plus a
// suffix such as "_LastPortTypeId".
const QString Section = QString::fromLatin1(SysPmLastPortSection);

TEST(PortTypes, InterfaceListFollowsTheModel)
{
    // Each model gets its own list. The single-item list of VX-M200T is why an attached network
    // printer cannot be chosen for it later.
    EXPECT_EQ(PortTypesForModel(S("VX-M200T")), QStringList{S("USB")}) << "FTNNo_PortType1";
    EXPECT_EQ(PortTypesForModel(S("VX-R58")), (QStringList{S("USB"), S("COM"), S("ETH")})) << "reduced model";
    EXPECT_EQ(PortTypesForModel(S("VX-D200V")), AllFour);
    // The type is read from the setting text's leading word, so "NET,..." is Ethernet and
    // "COM1,..." is serial.
    EXPECT_EQ(PortTypeOfSetting(S("NET,10.0.20.222,9100")), PortTypeEth);
    EXPECT_EQ(PortTypeOfSetting(S("COM1,115200,n,8,1,c")), PortTypeCom);
    EXPECT_EQ(PortTypeIdOf(S("usb")), PortTypeNone) << "captions are compared exactly";
}

// Each test gets a new temporary directory, so the ini file starts empty and no memory carries
// over from one test to another.
class PortMemoryTest : public ::testing::Test
{
protected:
    /// Stores the raw memory of `model`; a null text leaves the key out.
    void store(const char *model, const char *typeId, const char *setting)
    {
        if (typeId)
            sysPm.setText(Section, S(model) + S("_LastPortTypeId"), S(typeId));
        if (setting)
            sysPm.setText(Section, S(model) + S("_LastPrtPort"), S(setting));
    }
    /// Restores `model` over `items` the way the model change does.
    PortTypeChange restore(const char *model, const QStringList &items = AllFour,
                           const QString &attached = QString())
    {
        // Replays a model change in two steps. RestorePortItem picks the list index from the
        // stored memory or the attached setting. ChangePortType then applies that index, fills the
        // result and writes back into sysPm. The index is kept so tests can check which item was
        // chosen.
        index = RestorePortItem(items, ReadStoredPort(sysPm, S(model)), texts, attached);
        return ChangePortType(items, index, S(model), texts, &sysPm);
    }
    QString stored(const char *model, const char *suffix) const
    {
        return sysPm.readText(Section, S(model) + S(suffix));
    }

    // Must be declared before sysPm, because members are built in declaration order and the
    // store's path comes from this directory.
    QTemporaryDir dir;
    IniStore sysPm{dir.filePath(S("PrtConfig_SysPm.ini"))};
    PortSettingTexts texts;
    // Stays -1 until restore runs.
    int index = -1;
};

// Each case has a missing, zero, out-of-range, negative or non-numeric type id. All must fall back
// to item 0, USB, and rewrite the memory as type "1" with setting "USB".
TEST_F(PortMemoryTest, NoValidStoredTypeGivesUsbWhateverWasStored)
{
    struct Case {
        const char *typeId;
        const char *setting;
    };
    const Case cases[] = {
        {nullptr, nullptr}, {nullptr, "NET,1.2.3.4,9100"}, {"0", "NET,1.2.3.4,9100"}, {"5", "LPT2"},
        {"-1", "LPT2"},     {"four", "COM2,9600"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typeId ? c.typeId : "none");
        // Clears the texts and all three keys, because each restore writes memory back and would
        // otherwise feed the next case.
        texts = PortSettingTexts();
        for (const char *suffix : {"_LastPrt", "_LastPortTypeId", "_LastPrtPort"})
            sysPm.removeKey(Section, S("VX-D200V") + S(suffix));
        store("VX-D200V", c.typeId, c.setting);
        const PortTypeChange change = restore("VX-D200V");
        EXPECT_EQ(index, 0);
        EXPECT_EQ(change.typeId, PortTypeUsb);
        EXPECT_EQ(change.setting, S("USB"));
        EXPECT_FALSE(change.portSetEnabled);
        EXPECT_EQ(change.portSetCaptionKey, S("Lang_AutoUSB"));
        // "_LastPrtPort" without a valid type restores nothing into the type texts.
        EXPECT_EQ(texts.NetworkSetting, PortSettingTexts::DefaultOf(PortTypeEth));
        EXPECT_EQ(texts.ParallelSetting, S("LPT1"));
        EXPECT_EQ(texts.SerialSetting, S("COM,BAUDRATE_9600"));
        // The fallback is written back: type id "1" goes with USB, just as "4" goes with ETH in
        // the next test.
        EXPECT_EQ(stored("VX-D200V", "_LastPortTypeId"), S("1"));
        EXPECT_EQ(stored("VX-D200V", "_LastPrtPort"), S("USB"));
    }
}

TEST_F(PortMemoryTest, AValidStoredTypeRestoresItsSettingOrTheDefault)
{
    // Type id 4 with a network setting restores index 3, which is ETH's place in AllFour.
    store("VX-D200V", "4", "NET,10.0.20.222,9100");
    PortTypeChange change = restore("VX-D200V");
    EXPECT_EQ(index, 3);
    EXPECT_EQ(change.typeId, PortTypeEth);
    EXPECT_EQ(change.setting, S("NET,10.0.20.222,9100"));
    EXPECT_EQ(texts.NetworkSetting, S("NET,10.0.20.222,9100"));
    EXPECT_TRUE(change.portSetEnabled);
    EXPECT_EQ(change.portSetCaptionKey, S("btnPortSet"));
    // ChangePortType records the model itself under "_LastPrt", while "_LastPrtPort" keeps the
    // stored text unchanged.
    EXPECT_EQ(stored("VX-D200V", "_LastPrt"), S("VX-D200V"));
    EXPECT_EQ(stored("VX-D200V", "_LastPrtPort"), S("NET,10.0.20.222,9100"))
        << "left for the dialog to write";

    // Type id 2 (serial) with an empty setting text.
    store("VX-D420K", "2", "");
    change = restore("VX-D420K");
    EXPECT_EQ(change.setting, S("COM,BAUDRATE_9600")) << "an empty memory gives the type's default";

    // A type the model's list lacks: the first item, USB.
    store("VX-R58", "3", "LPT2");
    // The stored type 3 (LPT) is not in this reduced list, so the choice falls back to index 0.
    change = restore("VX-R58", {S("USB"), S("COM"), S("ETH")});
    EXPECT_EQ(index, 0);
    EXPECT_EQ(change.setting, S("USB"));
}

// With an attached network setting, restore picks ETH and that exact setting, whether the model
// has no memory, a network memory, a serial memory or a USB memory.
TEST_F(PortMemoryTest, AnAttachedNetworkPrinterStandsInForEveryMemory)
{
    const QString attached = S("NET,127.0.0.1,40123");
    PortTypeChange change = restore("VX-D200V", AllFour, attached);
    EXPECT_EQ(change.typeId, PortTypeEth);
    EXPECT_EQ(change.setting, attached);

    store("VX-D210V", "4", "NET,192.168.0.9,9100"); // an earlier run's printer
    EXPECT_EQ(restore("VX-D210V", AllFour, attached).setting, attached);

    store("VX-D220T", "2", "COM3,9600,n,8,1,n"); // an earlier run's serial printer
    EXPECT_EQ(restore("VX-D220T", AllFour, attached).setting, attached);
    store("VX-D230T", "1", "USB");
    EXPECT_EQ(restore("VX-D230T", AllFour, attached).typeId, PortTypeEth);

    // This model's list has only USB, so the attached network setting cannot be chosen and USB
    // stays.
    EXPECT_EQ(restore("VX-M200T", {S("USB")}, attached).setting, S("USB")) << "no network on this model";
}

// No record at all, or two successes, asks nothing and returns false. An "UnKnown" or "Failed"
// open result asks with key _13. An "UnKnown" name result asks with key _11. When a question is
// asked, the return value is the dialog's answer.
TEST(PreviousRun, AskedOnlyWhenTheLastAttemptDidNotEndWell)
{
    struct Case {
        const char *openRes;
        const char *nameRes;
        bool answer;
        const char *firstKey; // nullptr: no question
        bool off;
    };
    const Case cases[] = {
        {nullptr, nullptr, true, nullptr, false},
        {"Succ", "Succ", true, nullptr, false},
        {"UnKnown", "Succ", true, "Lang_All_00210219_13", true},
        {"Failed", "Succ", false, "Lang_All_00210219_13", false},
        {"Succ", "UnKnown", true, "Lang_All_00210219_11", true},
    };
    // Wraps each key in angle brackets, so the expected message shows which text keys were fetched
    // and in what order, without real translations.
    const auto text = [](const QString &key) { return QLatin1Char('<') + key + QLatin1Char('>'); };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.openRes ? c.openRes : "fresh");
        // A new directory per case keeps one case's records away from the next.
        QTemporaryDir dir;
        IniStore records(dir.filePath(S("PrtInfo.ini")));
        if (c.openRes)
            records.setText(ConnectRecordKey::OpenPortSection, ConnectRecordKey::OpenPortRes, S(c.openRes));
        if (c.nameRes)
            records.setText(ConnectRecordKey::PrtNameSection, ConnectRecordKey::GetPrtNameRes, S(c.nameRes));
        RecordingDialogs dialogs;
        dialogs.answer = c.answer;
        EXPECT_EQ(PreviousRunCheck(records, &dialogs, text), c.off);
        if (!c.firstKey) {
            EXPECT_TRUE(dialogs.shown.isEmpty());
            continue;
        }
        ASSERT_EQ(dialogs.shown.size(), 1);
        // The expected text is "Warn|", then the first key, then _12, a blank line, _14 and _15,
        // joined by CR LF.
        EXPECT_EQ(dialogs.shown.first(), S("Warn|<") + S(c.firstKey) +
                                             S(">\r\n<Lang_All_00210219_12>\r\n\r\n<Lang_All_00210219_14>\r\n"
                                               "<Lang_All_00210219_15>"));
    }
}

// Writes through one IniStore and reads through a second on the same path, so every value must
// survive the file. That includes the key "DPIReadTime:", whose trailing colon is part of the key.
TEST(ConnectRecordsFile, TimesAndKeysEndingInAColonSurviveTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(S("PrtInfo.ini"));
    IniStore ini(path);
    // A fixed clock. Its 45 milliseconds appear as "-045": three digits after a hyphen that
    // follows the seconds.
    ConnectRecords records(ini, [] { return QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9, 45)); });
    records.BeforeOpen(S("NET,10.0.20.222,9100"));
    records.Resolution(S("300"));
    IniStore again(path);
    EXPECT_EQ(again.readText(ConnectRecordKey::OpenPortSection, ConnectRecordKey::OpenPortBeforeInfo),
              S("Dt:2024-03-05 07:08:09-045"));
    // BeforeOpen leaves the open result at "UnKnown" until the attempt ends. This is the state
    // that PreviousRunCheck asks about.
    EXPECT_EQ(again.readText(ConnectRecordKey::OpenPortSection, ConnectRecordKey::OpenPortRes), S("UnKnown"));
    EXPECT_EQ(again.readText(ConnectRecordKey::InfoSection, S("DPIReadTime:")), S("2024-03-05 07:08:09-045"));
    EXPECT_EQ(again.readText(ConnectRecordKey::InfoSection, S("DPI")), S("300"));
}

} // namespace
