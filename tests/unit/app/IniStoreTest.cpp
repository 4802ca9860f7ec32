// The INI store keeps values across instances and never leaves a broken file.
#include "base/IniStore.h"
#include "base/StoreProblems.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(IniStore, WritesKeyEqualsValueAndReadsItBack)
{
    QTemporaryDir dir;
    // The file sits in a subfolder that does not exist yet, so the save must create the folder
    // too.
    const QString path = dir.filePath(QStringLiteral("sub/PrtInfo.ini"));
    {
        IniStore store(path);
        EXPECT_FALSE(store.exists());
        EXPECT_EQ(store.readText(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("none")),
                  QStringLiteral("none"));
        // The value holds non-ASCII text and a line break; reading it back below gives the break
        // as a space.
        ASSERT_TRUE(store.writeText(QStringLiteral("PrtInfo_OpenPort"), QStringLiteral("OpenPortRes"),
                                    QStringLiteral("Dt:2026 线\nnext")));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The raw bytes show the plain key=value line form on disk.
    EXPECT_TRUE(file.readAll().contains("OpenPortRes=Dt:2026"));
    // A fresh store on the same path reads what the first one saved, so the value really reached
    // the file.
    IniStore again(path);
    EXPECT_EQ(again.readText(QStringLiteral("PrtInfo_OpenPort"), QStringLiteral("OpenPortRes")),
              QStringLiteral("Dt:2026 线 next"));
}

TEST(IniStore, AnUnwritableFolderReportsFailureAndKeepsValuesInMemory)
{
    // A path whose folder cannot be created, so every save fails.
    IniStore store(QStringLiteral("/proc/vexel-no-such-dir/x.ini"));
    EXPECT_FALSE(store.writeText(QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("1")));
    // After the failed save the value is still served from memory.
    EXPECT_EQ(store.readText(QStringLiteral("A"), QStringLiteral("b")), QStringLiteral("1"));
}

// Every failed save and every unreadable file reaches the handler once; an unreadable
// file is moved aside, never overwritten, before the first save.
class IniStoreProblems : public ::testing::Test
{
protected:
    // Every reported problem is collected in heard; TearDown installs an empty handler so later
    // tests report nothing here.
    void SetUp() override
    {
        SetStoreProblemHandler([this](const StoreProblem &problem) { heard.append(problem); });
    }
    void TearDown() override { SetStoreProblemHandler({}); }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    QList<StoreProblem> heard;
};

TEST_F(IniStoreProblems, SavesThatFailAreReported)
{
    // A folder with the store's file name blocks writing the file itself.
    QDir(dir.path()).mkpath(QStringLiteral("PrtConfig_SysPm.ini")); // a folder in the way
    QFile plain(path("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Two ways a save fails: the target is a folder, or an element of its parent path is a plain
    // file.
    const QString blocked[] = {path("PrtConfig_SysPm.ini"), path("plain/Utility.ini")};
    for (const QString &target : blocked) {
        SCOPED_TRACE(qPrintable(target));
        heard.clear();
        IniStore store(target);
        EXPECT_TRUE(heard.isEmpty()) << "nothing to read is no problem yet";
        EXPECT_FALSE(store.writeText(QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("1")));
        EXPECT_FALSE(store.writeText(QStringLiteral("A"), QStringLiteral("c"), QStringLiteral("2")));
        // Two failed saves on the same store give a single report.
        ASSERT_EQ(heard.size(), 1) << "told once, not at every save";
        EXPECT_EQ(heard.first().kind, StoreProblem::Kind::NotWritten);
        EXPECT_EQ(heard.first().path, target);
        EXPECT_TRUE(QFileInfo(path("PrtConfig_SysPm.ini")).isDir()) << "the folder is left alone";
    }
}

TEST_F(IniStoreProblems, AnUnreadableFileIsKeptAsideBeforeDefaultsReplaceIt)
{
    // The explicit length keeps the embedded zero bytes, which a plain C string would cut short.
    const QByteArray damaged("[SysPm]\nLastPrt=VX-D200V\n\0\0\xff garbage", 36);
    QFile file(path("PrtConfig_SysPm.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    IniStore store(path("PrtConfig_SysPm.ini"));
    // The unreadable file gives no values, so the key reads empty.
    EXPECT_TRUE(store.readText(QStringLiteral("SysPm"), QStringLiteral("LastPrt")).isEmpty());
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard.first().kind, StoreProblem::Kind::Unreadable);
    // At load time nothing has been moved yet, so keptAs is empty in the first report.
    EXPECT_TRUE(heard.first().keptAs.isEmpty());

    ASSERT_TRUE(
        store.writeText(QStringLiteral("SysPm"), QStringLiteral("ReplyTiming"), QStringLiteral("Quick")));
    // The first save adds a second report that carries where the damaged file was moved.
    ASSERT_EQ(heard.size(), 2);
    const QString keptAs = heard.last().keptAs;
    EXPECT_TRUE(keptAs.startsWith(path("PrtConfig_SysPm.ini.unreadable-"))) << qPrintable(keptAs);
    QFile kept(keptAs);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged) << "the damaged file survives byte for byte";
    // A new store on the same path reads the saved value, so the new file took the damaged one's
    // place.
    EXPECT_EQ(IniStore(path("PrtConfig_SysPm.ini"))
                  .readText(QStringLiteral("SysPm"), QStringLiteral("ReplyTiming")),
              QStringLiteral("Quick"));
}

TEST(StoreProblemReport, ProblemsBeforeAHandlerAreHeardByTheNextOne)
{
    // With the handler cleared, the report below has nobody to receive it yet.
    SetStoreProblemHandler({});
    ReportStoreProblem({StoreProblem::Kind::NotWritten, QStringLiteral("/early/Utility.ini"), QString(), QString()});
    QStringList heard;
    // Installing a handler delivers the earlier report to it within this call.
    SetStoreProblemHandler([&heard](const StoreProblem &problem) { heard.append(problem.path); });
    EXPECT_EQ(heard, QStringList{QStringLiteral("/early/Utility.ini")});
    // Clears the handler so later tests do not append to a list that no longer exists.
    SetStoreProblemHandler({});
}
