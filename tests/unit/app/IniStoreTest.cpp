// The INI store keeps values across instances and never leaves a broken file.
#include "base/IniStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(IniStore, WritesKeyEqualsValueAndReadsItBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/PrtInfo.ini"));
    {
        IniStore store(path);
        EXPECT_FALSE(store.exists());
        EXPECT_EQ(store.readText(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("none")),
                  QStringLiteral("none"));
        ASSERT_TRUE(store.writeText(QStringLiteral("PrtInfo_OpenPort"), QStringLiteral("OpenPortRes"),
                                    QStringLiteral("Dt:2026 线\nnext")));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("OpenPortRes=Dt:2026"));
    IniStore again(path);
    EXPECT_EQ(again.readText(QStringLiteral("PrtInfo_OpenPort"), QStringLiteral("OpenPortRes")),
              QStringLiteral("Dt:2026 线 next"));
}

TEST(IniStore, AnUnwritableFolderReportsFailureAndKeepsValuesInMemory)
{
    IniStore store(QStringLiteral("/proc/vexel-no-such-dir/x.ini"));
    EXPECT_FALSE(store.writeText(QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("1")));
    EXPECT_EQ(store.readText(QStringLiteral("A"), QStringLiteral("b")), QStringLiteral("1"));
}
