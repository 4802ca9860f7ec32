// The value-table object wired to the live program: stores, user settings and the
// frame family it reports.
#include "model/FeatureTable.h"
#include "model/ModelGroups.h"
#include "model/TKovuVar.h"
#include "protocol/CommandLayer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Checks TKovuVar against temporary program and profile folders and the shared command object.
// PrtInfo lives in the program folder from construction, but the options store exists only after
// SetProfileDataFolder(). Per-printer settings need both that folder and SelectedModelName.
// RefreshValueContext() must run after the current model or ProtocolGeneration changes, before
// UsesKeyParams() and DevPrt() reflect the change, and the frame test restores the process-wide
// values it alters.
TEST(TKovuVarTest, BrandFolderBringsTheStoresAndPerPrinterSettings)
{
    QTemporaryDir program;
    QTemporaryDir profile;
    TKovuVar kovu(program.path());
    EXPECT_EQ(kovu.SysPm(), nullptr);
    // Before a profile folder is set, writing a user setting fails.
    EXPECT_FALSE(kovu.SetUserSetting(QStringLiteral("ProtocolType_Auto_Support_Para1"), QStringLiteral("1")));

    kovu.SetProfileDataFolder(profile.path());
    ASSERT_NE(kovu.SysPm(), nullptr);
    // The new options file already holds the start defaults, such as "0" here.
    EXPECT_EQ(kovu.SysPm()->read(SysPmKey::CheckPrtFwVerWhenRun), QStringLiteral("0"));
    EXPECT_TRUE(QFile::exists(profile.filePath(QStringLiteral("PrtConfig_SysPm.ini"))));

    kovu.SelectedModelName = QStringLiteral("VX-D200V");
    ASSERT_TRUE(kovu.SetUserSetting(QStringLiteral("ProtocolType_Auto_Support_Para1"), QStringLiteral("1")));
    EXPECT_EQ(kovu.UserSetting(QStringLiteral("ProtocolType_Auto_Support_Para1")), QStringLiteral("1"));
    // Switching the model reads a different settings file, so the value is gone.
    kovu.SelectedModelName = QStringLiteral("VX-D210V");
    EXPECT_TRUE(kovu.UserSetting(QStringLiteral("ProtocolType_Auto_Support_Para1")).isEmpty());

    ASSERT_TRUE(kovu.PrtInfo().write(PrtInfoKey::DefPrt, QStringLiteral("VX-D200V")));
    EXPECT_TRUE(QFile::exists(program.filePath(QStringLiteral("PrtInfo.ini"))));
}

TEST(TKovuVarTest, FrameFamilyFollowsTheModelAndTheGeneration)
{
    QTemporaryDir program;
    TKovuVar kovu(program.path());
    const QString keyModel = ModelGroupKeyParams().split(QLatin1Char(','), Qt::SkipEmptyParts).first();
    // The current model and generation are process-wide, so they are saved here and restored at
    // the end.
    const QString previous = FTNCurrentModel();
    const int generation = Cmd().ProtocolGeneration;

    SetFTNCurrentModel(QStringLiteral("VX-D100T"));
    Cmd().ProtocolGeneration = 2;
    kovu.RefreshValueContext();
    EXPECT_FALSE(kovu.UsesKeyParams());
    EXPECT_FALSE(kovu.DevPrt().UsesKeyFrames());
    // Generation 1 turns on key parameters even for a model outside the key group.
    Cmd().ProtocolGeneration = 1;
    kovu.RefreshValueContext();
    EXPECT_TRUE(kovu.UsesKeyParams());
    EXPECT_TRUE(kovu.DevPrt().UsesKeyFrames());

    // Back at generation 2, a model from the key-parameter group still uses key frames.
    Cmd().ProtocolGeneration = 2;
    SetFTNCurrentModel(keyModel);
    kovu.RefreshValueContext();
    EXPECT_TRUE(kovu.UsesKeyParams());
    EXPECT_TRUE(kovu.DevPrt().UsesKeyFrames());
    EXPECT_EQ(kovu.BaseModelName(), keyModel);

    SetFTNCurrentModel(previous);
    Cmd().ProtocolGeneration = generation;
}

TEST(TKovuVarTest, TheLibrarysStatusRecordsReachTheQueue)
{
    QTemporaryDir program;
    // Constructing TKovuVar is enough for the library callback to reach its StatusRecords queue.
    TKovuVar kovu(program.path());
    const int32_t channel = 1, kind = 4;
    CmdsCallbacks::CommunicationED(nullptr, nullptr, 0, 0, 0, 0, 2, &channel, &kind, nullptr, nullptr, nullptr,
                                   nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, 0,
                                   nullptr, nullptr, 0, nullptr, nullptr, 0);
    const QList<QueuedStatusRecord> records = kovu.StatusRecords.TakeAll();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.first().record.numbers[1], 4);
}
