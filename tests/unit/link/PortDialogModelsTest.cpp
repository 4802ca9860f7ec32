// Setting texts the port dialogs build.
#include "base/IniStore.h"
#include "link/PortDialogModels.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(PortDialogs, SerialConfirmBuildsTheSettingFromTheSixLists)
{
    SerialDialogModel serial;
    EXPECT_EQ(serial.BuildSetting(), QStringLiteral("COM1,115200,n,8,1,c"));
    serial.comNo = 2;
    serial.baudRate = 2;
    serial.parity = 2;     // Even
    serial.flowControl = 2; // Xon/Xoff
    EXPECT_EQ(serial.BuildSetting(), QStringLiteral("COM3,9600,e,8,1,x"));
    EXPECT_EQ(serial.SystemDefaults(), QStringLiteral("9600,e,8,1,x"));
    serial.parity = -1; // the list shows no text: the part and its comma are left out
    EXPECT_EQ(serial.BuildSetting(), QStringLiteral("COM3,9600,8,1,x"));

    QTemporaryDir dir;
    IniStore store(dir.filePath(QStringLiteral("SerialPorts.ini")));
    serial.parity = 0;
    serial.StoreSystemDefaults(store);
    EXPECT_EQ(store.readText(QStringLiteral("Ports"), QStringLiteral("COM3")), QStringLiteral("9600,n,8,1,x"));
}

TEST(PortDialogs, ParallelAndNetworkSettings)
{
    LptDialogModel lpt;
    lpt.port = 3;
    EXPECT_EQ(lpt.BuildSetting(), QStringLiteral("LPT4"));
    lpt.ResetForShowing();
    EXPECT_EQ(lpt.BuildSetting(), QStringLiteral("LPT1"));

    NetDialogModel net;
    net.port = QStringLiteral(" 9100 ");
    EXPECT_EQ(net.BuildSetting(), QStringLiteral("NET,10.0.20.222,9100"));

    for (int key : {8, 13, 127, int('0'), int('9')})
        EXPECT_TRUE(CheckImportNumber(key)) << key;
    for (int key : {int('a'), int('.'), int(' '), int('-'), 47, 58})
        EXPECT_FALSE(CheckImportNumber(key)) << key;
}
