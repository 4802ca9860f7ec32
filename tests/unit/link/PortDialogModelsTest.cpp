// Setting texts the port dialogs build.
#include "link/PortDialogModels.h"
#include "base/IniStore.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// List indexes map to parts: comNo 2 gives COM3, baudRate 2 gives 9600, parity 2 gives "e" and
// flowControl 2 gives "x". The default indexes give "COM1,115200,n,8,1,c".
TEST(PortDialogs, SerialConfirmBuildsTheSettingFromTheSixLists)
{
    SerialDialogModel serial;
    EXPECT_EQ(serial.BuildSetting(), QStringLiteral("COM1,115200,n,8,1,c"));
    serial.comNo = 2;
    serial.baudRate = 2;
    serial.parity = 2;      // Even
    serial.flowControl = 2; // Xon/Xoff
    EXPECT_EQ(serial.BuildSetting(), QStringLiteral("COM3,9600,e,8,1,x"));
    // SystemDefaults is the same setting without its COMn part.
    EXPECT_EQ(serial.SystemDefaults(), QStringLiteral("9600,e,8,1,x"));
    serial.parity = -1; // the list shows no text: the part and its comma are left out
    EXPECT_EQ(serial.BuildSetting(), QStringLiteral("COM3,9600,8,1,x"));

    QTemporaryDir dir;
    IniStore store(dir.filePath(QStringLiteral("SerialPorts.ini")));
    serial.parity = 0;
    // Writes those defaults under section "Ports", keyed by the chosen port name, here COM3.
    serial.StoreSystemDefaults(store);
    EXPECT_EQ(store.readText(QStringLiteral("Ports"), QStringLiteral("COM3")),
              QStringLiteral("9600,n,8,1,x"));
}

TEST(PortDialogs, ParallelAndNetworkSettings)
{
    LptDialogModel lpt;
    lpt.port = 3;
    EXPECT_EQ(lpt.BuildSetting(), QStringLiteral("LPT4"));
    // Returns the port list to its first item, so LPT4 becomes LPT1.
    lpt.ResetForShowing();
    EXPECT_EQ(lpt.BuildSetting(), QStringLiteral("LPT1"));

    NetDialogModel net;
    // Spaces around the port are trimmed. The address field starts at 10.0.20.222.
    net.port = QStringLiteral(" 9100 ");
    EXPECT_EQ(net.BuildSetting(), QStringLiteral("NET,10.0.20.222,9100"));

    // The setting in use is shown; what is no numeric address leaves the fields alone.
    const struct {
        const char *setting;
        bool numeric;
        const char *shown;
    } loads[] = {{"NET,127.0.0.1,40123", true, "NET,127.0.0.1,40123"},
                 {"NET,192.168.0.33", true, "NET,192.168.0.33,9100"},
                 {"NET,printer.local,9100", false, "NET,192.168.0.33,9100"},
                 {"COM1,115200,n,8,1,c", false, "NET,192.168.0.33,9100"},
                 {"NET,1.2.3,9100", false, "NET,192.168.0.33,9100"},
                 {"NET,1.2.3.4,port", false, "NET,192.168.0.33,9100"}};
    // Every load runs on the same model, so a refused setting keeps the fields from the last
    // accepted one. An accepted setting with no port is shown with 9100.
    for (const auto &load : loads) {
        EXPECT_EQ(net.LoadSetting(QString::fromLatin1(load.setting)), load.numeric) << load.setting;
        EXPECT_EQ(net.BuildSetting(), QString::fromLatin1(load.shown)) << load.setting;
    }

    // Digits and the codes 8, 13 and 127 are accepted. 47 and 58 are the codes just below '0' and
    // just above '9'.
    for (int key : {8, 13, 127, int('0'), int('9')})
        EXPECT_TRUE(CheckImportNumber(key)) << key;
    for (int key : {int('a'), int('.'), int(' '), int('-'), 47, 58})
        EXPECT_FALSE(CheckImportNumber(key)) << key;
}
