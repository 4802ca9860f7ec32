// The debug log: nothing outside debug mode, one file per day, the line format, and
// the test window's bounded list.

#include "base/DebugLog.h"
#include "base/DebugLogSink.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Returns the file's text decoded as UTF-8, or an empty string when the file cannot be opened, so
// a missing log file compares unequal to any expected line.
QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(DebugLog, OutsideDebugModeNothingIsCreated)
{
    QTemporaryDir dir;
    // The second argument is asked whether debug mode is on; here it always answers no, so the log
    // must not pick a folder or write anything.
    TDebugLog log(dir.path() + QStringLiteral("/base/"), [] { return false; });
    EXPECT_EQ(log.folder(), TDebugLog::InvalidFolder);
    EXPECT_FALSE(log.WriteLine(QStringLiteral("a")));
    EXPECT_FALSE(log.WriteLineLocal(QStringLiteral("b")));
    // Nothing at all may appear under the temporary folder, not even the base folder given to the
    // log.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_FALSE(QDir(QStringLiteral("x")).exists());
}

TEST(DebugLog, LinesAroundMidnightGoToTwoFiles)
{
    QTemporaryDir dir;
    bool on = true;
    // The flag is captured by reference, so setting it to false later turns debug mode off for
    // this same log object.
    TDebugLog log(dir.path() + QStringLiteral("/base/"), [&on] { return on; });
    // The clock starts one millisecond before midnight and the next write happens exactly at
    // midnight, so the two lines must land in files named for different days.
    QDateTime now(QDate(2026, 3, 1), QTime(23, 59, 59, 999));
    log.setClock([&now] { return now; });
    ASSERT_TRUE(log.WriteLine(QStringLiteral("before")));
    now = QDateTime(QDate(2026, 3, 2), QTime(0, 0, 0, 0));
    ASSERT_TRUE(log.WriteLineLocal(QStringLiteral("after")));

    const QString folder = dir.path() + QStringLiteral("/base/Log/DebugLog/");
    // Each line is the timestamp with milliseconds, a colon, the text, then CR LF.
    EXPECT_EQ(readAll(folder + QStringLiteral("logfile20260301.log")),
              QStringLiteral("2026-03-01 23:59:59.999:before\r\n"));
    EXPECT_EQ(readAll(folder + QStringLiteral("logfile20260302.log")),
              QStringLiteral("2026-03-02 00:00:00.000:after\r\n"));
    EXPECT_FALSE(QFile::exists(folder + TDebugLog::LockName)) << "the lock file is removed after each write";

    // A further write on the second day appends to that day's file instead of replacing it.
    ASSERT_TRUE(log.WriteLine(QStringLiteral("appended")));
    EXPECT_TRUE(
        readAll(folder + QStringLiteral("logfile20260302.log")).endsWith(QStringLiteral(":appended\r\n")));
    on = false;
    EXPECT_FALSE(log.WriteLine(QStringLiteral("off again")));
}

TEST(DebugLog, TestWindowListClearsAfterMoreThanAThousandLines)
{
    QStringList lines;
    // Adds lines "0" to "999"; the "1000" line below brings the list to 1001 entries.
    for (int i = 0; i < 1000; ++i)
        AppendTestLogLine(lines, QString::number(i));
    AppendTestLogLine(lines, QStringLiteral("1000"));
    EXPECT_EQ(lines.size(), 1001) << "a thousand lines are not yet more than a thousand";
    // The list is cleared only once it holds more than a thousand lines, and the new line becomes
    // its only entry, so 1001 lines plus "next" leaves just "next".
    AppendTestLogLine(lines, QStringLiteral("next"));
    EXPECT_EQ(lines, QStringList{QStringLiteral("next")});
}

// Two categories with different prefixes; the test expects only the first one's messages to reach
// the log.
Q_LOGGING_CATEGORY(lcSinkTest, "vexel.sinktest", QtDebugMsg)
Q_LOGGING_CATEGORY(lcOtherTest, "other.sinktest", QtDebugMsg)

TEST(DebugLog, ProgramCategoriesReachTheLogWhileTheSinkIsInstalled)
{
    QTemporaryDir dir;
    TDebugLog log(dir.path() + QStringLiteral("/base/"), [] { return true; });
    const QDateTime now(QDate(2026, 3, 1), QTime(8, 0));
    log.setClock([now] { return now; });
    {
        // The sink forwards messages only while it exists, and the inner scope ends it before the
        // third message.
        DebugLogSink sink(&log);
        qCDebug(lcSinkTest) << "frame sent";
        qCDebug(lcOtherTest) << "not ours";
    }
    qCDebug(lcSinkTest) << "after the sink";
    // With the fixed clock, fileFor names the file the sink wrote into.
    const QString text = readAll(log.fileFor(now));
    EXPECT_TRUE(text.contains(QStringLiteral("vexel.sinktest: frame sent")));
    EXPECT_FALSE(text.contains(QStringLiteral("not ours")));
    EXPECT_FALSE(text.contains(QStringLiteral("after the sink")));
}

} // namespace
