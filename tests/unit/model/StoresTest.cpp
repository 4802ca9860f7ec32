// The option stores of the value-table object and the status-record queue.
#include "model/PrtInfoStore.h"
#include "model/StatusRecordQueue.h"
#include "model/SysPmStore.h"
#include "model/UserSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {
// Tests the option stores, the per-printer user settings and the status-record queue, using
// temporary folders and threads. readAll() returns an empty string when the file cannot be opened,
// so a missing file fails the content checks instead of aborting the test. The store tests write
// through one object and read back through a fresh one on the same folder, so values are checked
// as stored on disk. The queue tests push records from several threads or through the command
// library's callback, and drain them with TakeAll().
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

TEST(SysPmStoreTest, StartDefaultsFillOnlyWhatIsMissing)
{
    // The file is written and closed inside the inner block, before the store opens it.
    QTemporaryDir dir;
    {
        QFile file(dir.filePath(QStringLiteral("PrtConfig_SysPm.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The existing CheckPrtFwVerWhenRun=1 and the entry in a second section must both survive
        // the start defaults.
        file.write("[SysPm]\nCheckPrtFwVerWhenRun=1\n[SysPm_LastPrtPort]\nVX-D200V_Type=1\n");
    }
    SysPmStore store(dir.path());
    ASSERT_TRUE(store.EnsureStartDefaults());
    // A second store on the same folder reads what the first one wrote to disk.
    SysPmStore again(dir.path());
    EXPECT_EQ(again.read(SysPmKey::CheckPrtFwVerWhenRun), QStringLiteral("1"));
    // A key that was absent before the defaults gets "0".
    EXPECT_EQ(again.read(SysPmKey::CheckPrtFwVerWhenSelPrt), QStringLiteral("0"));
    EXPECT_EQ(again.read(SysPmKey::PFwVServiceUrlAddr), DefaultFirmwareListAddress);
    EXPECT_TRUE(DefaultFirmwareListAddress.endsWith(QStringLiteral("/portal/Vexel/getList")));
    // LastSelPrtName is created with an empty value. The raw file is also checked, because reading
    // an empty value cannot tell it apart from a missing key.
    EXPECT_TRUE(again.ini().keys(QStringLiteral("SysPm")).contains(SysPmKey::LastSelPrtName));
    EXPECT_EQ(again.ini().readText(QStringLiteral("SysPm_LastPrtPort"), QStringLiteral("VX-D200V_Type")),
              QStringLiteral("1"));
    EXPECT_TRUE(readAll(store.ini().path()).contains(QStringLiteral("LastSelPrtName=\n")));
}

TEST(SysPmStoreTest, ReplyTimingIsCompatibleUnlessTheOptionsSayQuick)
{
    QTemporaryDir dir;
    SysPmStore store(dir.path());
    // With no ReplyTiming value on disk, the store reports Compatible.
    EXPECT_EQ(store.replyTiming(), ReplyTiming::Compatible) << "missing";
    ASSERT_TRUE(store.setReplyTiming(ReplyTiming::Quick));
    // Quick is stored as "1".
    EXPECT_EQ(SysPmStore(dir.path()).read(SysPmKey::ReplyTiming), QStringLiteral("1"));
    EXPECT_EQ(SysPmStore(dir.path()).replyTiming(), ReplyTiming::Quick);
    // A value other than the Quick one reads back as Compatible.
    store.write(SysPmKey::ReplyTiming, QStringLiteral("yes"));
    EXPECT_EQ(SysPmStore(dir.path()).replyTiming(), ReplyTiming::Compatible)
        << "an unknown value changes nothing";
}

TEST(SysPmStoreTest, StartDefaultsCreateTheBrandFolder)
{
    QTemporaryDir dir;
    // The store is given a folder that does not exist yet; EnsureStartDefaults must create it
    // together with the file.
    const QString folder = dir.filePath(QStringLiteral("Vexel/Utility"));
    SysPmStore store(folder);
    // The address passed here replaces the default firmware-list address.
    ASSERT_TRUE(store.EnsureStartDefaults(QStringLiteral("http://127.0.0.1/portal/Vexel/getList")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/PrtConfig_SysPm.ini")));
    EXPECT_EQ(store.read(SysPmKey::PFwVServiceUrlAddr),
              QStringLiteral("http://127.0.0.1/portal/Vexel/getList"));
}

TEST(PrtInfoStoreTest, KeysLiveInSectionT1OfTheProgramFolder)
{
    QTemporaryDir dir;
    PrtInfoStore store(dir.path());
    ASSERT_TRUE(store.write(PrtInfoKey::DefPrt, QStringLiteral("VX-D200V")));
    ASSERT_TRUE(store.write(PrtInfoKey::DownFirmwareOtaDelay, QStringLiteral("8000")));
    // The file text is compared exactly: one [T1] section, keys in write order, and each line
    // ending in a newline.
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("PrtInfo.ini"))),
              QStringLiteral("[T1]\nDefPrt=VX-D200V\nDownFirmwareOtaDelay=8000\n"));
    EXPECT_EQ(PrtInfoStore(dir.path()).read(PrtInfoKey::DefPrt), QStringLiteral("VX-D200V"));
}

TEST(UserSettingsTest, FileAndKeyFormat)
{
    QTemporaryDir dir;
    const UserSettings settings(dir.path());
    const QString name = QStringLiteral("ProtocolType_Auto_Support_Para1");
    // The path is built from the folder, then UcByPrt, then the model name, then a file named
    // after the setting.
    EXPECT_EQ(settings.FilePath(QStringLiteral("VX-D200V"), name),
              dir.path() +
                  QStringLiteral("/UcByPrt/VX-D200V/Uc__frmSysPara__ProtocolType_Auto_Support_Para1.ini"));
    // The key holds the model name followed by 52 underscores, and ends with the setting name and
    // _CfgValue.
    EXPECT_EQ(UserSettings::KeyName(QStringLiteral("VX-D200V"), name),
              QStringLiteral("(VX-D200V") + QString(52, QLatin1Char('_'))
                  + QStringLiteral("){FTN999} - (frmSysPara) - ProtocolType_Auto_Support_Para1_CfgValue"));
    EXPECT_TRUE(settings.Read(QStringLiteral("VX-D200V"), name).isEmpty());
    ASSERT_TRUE(settings.Write(QStringLiteral("VX-D200V"), name, QStringLiteral("1")));
    EXPECT_EQ(settings.Read(QStringLiteral("VX-D200V"), name), QStringLiteral("1"));
    // Settings are kept per model, so another model reads nothing.
    EXPECT_TRUE(settings.Read(QStringLiteral("VX-D210V"), name).isEmpty());
    EXPECT_TRUE(readAll(settings.FilePath(QStringLiteral("VX-D200V"), name))
                    .startsWith(QStringLiteral("[UserConfig]\n")));
}

TEST(UserSettingsTest, NamesNeverLeaveTheSettingsFolder)
{
    QTemporaryDir dir;
    const UserSettings settings(dir.path());
    // Parent-directory names given for both the model and the setting must still resolve inside
    // UcByPrt.
    const QString path = settings.FilePath(QStringLiteral(".."), QStringLiteral("../../x"));
    EXPECT_TRUE(QDir::cleanPath(path).startsWith(dir.path() + QStringLiteral("/UcByPrt/")))
        << qPrintable(path);
    // A slash in the model name becomes an A_B folder instead of a subfolder.
    ASSERT_TRUE(settings.Write(QStringLiteral("A/B"), QStringLiteral("n"), QStringLiteral("v")));
    EXPECT_EQ(settings.Read(QStringLiteral("A/B"), QStringLiteral("n")), QStringLiteral("v"));
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("UcByPrt/A_B"))).exists());
}

TEST(StatusRecordQueueTest, RecordsFromManyThreadsAreTakenOnceInOrderPerThread)
{
    StatusRecordQueue queue;
    // Four threads push 500 records each, 2000 in all. Each record carries its thread number and
    // its index within that thread.
    constexpr int Threads = 4, PerThread = 500;
    QList<QThread *> workers;
    for (int t = 0; t < Threads; ++t) {
        workers.append(QThread::create([&queue, t] {
            for (int i = 0; i < PerThread; ++i) {
                CmdsStatusRecord record;
                record.numbers = {t, i, 0, 0};
                queue.Push(record);
            }
        }));
        workers.last()->start();
    }
    QList<QueuedStatusRecord> taken;
    // Draining overlaps with the pushing, so TakeAll runs concurrently with Push until all 2000
    // records are taken.
    while (taken.size() < Threads * PerThread)
        taken += queue.TakeAll();
    // Each thread is waited on before it is deleted, since destroying a QThread that is still
    // running is not allowed.
    for (QThread *w : workers) {
        w->wait();
        delete w;
    }
    EXPECT_EQ(queue.Count(), 0);
    QList<int> next(Threads, 0);
    for (const QueuedStatusRecord &r : taken) {
        EXPECT_FALSE(r.handled);
        // next tracks the index expected next from each thread. Every record must match it, which
        // shows per-thread order and that no record is lost or taken twice.
        EXPECT_EQ(r.record.numbers[1], next[r.record.numbers[0]]++);
    }
}

TEST(StatusRecordQueueTest, TheLibraryCallbackFeedsTheRegisteredQueue)
{
    {
        StatusRecordQueue queue;
        // Registering makes the library callback push its records into this queue.
        queue.RegisterWithCommandLibrary();
        const int32_t channel = 1, kind = 2;
        const uint8_t text[] = "CurrPkgIdx:3";
        const int32_t length = 12;
        // The callback is given channel 1 and kind 2, which must come back as numbers[0] and
        // numbers[1].
        CmdsCallbacks::CommunicationED(nullptr, nullptr, 0, 0, 0, 0, 2, &channel, &kind, nullptr, nullptr,
                                       nullptr, nullptr, 0, text, &length, 0, nullptr, nullptr, 0, nullptr,
                                       nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, 0);
        const QList<QueuedStatusRecord> records = queue.TakeAll();
        ASSERT_EQ(records.size(), 1);
        EXPECT_EQ(records.first().record.numbers[0], 1);
        EXPECT_EQ(records.first().record.numbers[1], 2);
    }
    // The queue is gone: the callback must not reach it any more.
    const int32_t one = 1;
    CmdsCallbacks::CommunicationED(nullptr, nullptr, 0, 0, 0, 0, 2, &one, &one, nullptr, nullptr, nullptr,
                                   nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, 0,
                                   nullptr, nullptr, 0, nullptr, nullptr, 0);
}
