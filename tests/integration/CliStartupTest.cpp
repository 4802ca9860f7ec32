// How vexel-cli starts, as the window does: the command support library beside the
// program is bound, so its brand switches hold on the command line too; and a model
// name that is no house model is refused before anything is sent.
#include "SimProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

QString S(const char *text)
{
    return QString::fromLatin1(text);
}

/// A program folder with a copy of the built command support library and its brand
/// switch for key-number frames set as asked.
void writeProgramFolder(const QString &folder, bool keyFramesForced)
{
    QDir(folder).mkpath(S("PrtDll"));
    const QString library = folder + S("/PrtDll/PrtCommandsDll.so");
    QFile::remove(library);
    ASSERT_TRUE(QFile::copy(BinDir() + S("/PrtDll/PrtCommandsDll.so"), library));
    QFile ini(folder + S("/PrtDll/PrtCommandsDll.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(keyFramesForced ? "[Permissions]\n9999030101=1\n" : "[Permissions]\n9999030101=0\n");
}

} // namespace

TEST(CliStartup, TheBrandSwitchForKeyNumberFramesHoldsOnTheCommandLine)
{
    QTemporaryDir programDir;
    QTemporaryDir recordDir;
    const QString record = recordDir.filePath(S("frames.hex"));
    SimProcess sim;
    ASSERT_TRUE(sim.start(
        {S("--listen"), S("127.0.0.1:0"), S("--model"), S("VX-D220T"), S("--record"), record, S("--quiet")}));
    const auto recorded = [&] {
        QFile file(record);
        QList<QByteArray> frames;
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray &hex : file.readAll().split('\n'))
                frames << QByteArray::fromHex(hex);
        }
        return frames;
    };
    // How `info` asks for the serial number: getval "serial_no", or getkey of key number 1.
    const auto serialFrame = [&](bool forced) {
        writeProgramFolder(programDir.path(), forced);
        const qsizetype before = recorded().size();
        const CliResult r = RunCli({S("--port"), sim.netSetting(), S("--model"), S("VX-D220T"), S("info")},
                                   {S("VEXEL_PROGRAM_DIR=") + programDir.path()});
        EXPECT_EQ(r.exitCode, 0) << qPrintable(r.err);
        for (const QByteArray &frame : recorded().mid(before)) {
            if (frame.contains("serial_no"))
                return S("getval serial_no");
            if (frame.contains("getkey") && frame.mid(16, 2) == QByteArray("\x01\x00", 2))
                return S("getkey 1");
        }
        return S("none");
    };
    EXPECT_EQ(serialFrame(false), S("getval serial_no"));
    EXPECT_EQ(serialFrame(true), S("getkey 1"));
}

TEST(CliStartup, AModelThatIsNoHouseModelIsRefusedNamingTheModelList)
{
    SimProcess sim;
    ASSERT_TRUE(sim.start({S("--listen"), S("127.0.0.1:0"), S("--quiet")}));
    for (const char *model : {"VX-NOPE", "vx-d220t"}) {
        SCOPED_TRACE(model);
        const CliResult r = RunCli({S("--port"), sim.netSetting(), S("--model"), S(model), S("status")});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(S("vexel-cli models"))) << qPrintable(r.err);
        EXPECT_TRUE(r.out.isEmpty());
    }
    // A brand's name for a house model is one.
    EXPECT_EQ(RunCli({S("--port"), sim.netSetting(), S("--model"), S("Ostra OT-220"), S("status")}).exitCode,
              0);
}
