#pragma once
// A started program for GUI tests: a throw-away program folder with the real language
// files and the house "Option.ini", the process-wide objects started, boxes recorded
// instead of shown, and the main window built.

#include "GtestWaits.h"
#include "TempProgramFolder.h"

#include "app/GuiDialogs.h"
#include "link/PortConnection.h"
#include "ui/TfrmSetTool.h"

#include "app/AppContext.h"
#include "lang/LangFile.h"
#include "protocol/CommandLayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

inline QString BuiltBinFolder()
{
    const QString fromCtest = qEnvironmentVariable("VEXEL_BIN_DIR");
    return fromCtest.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")
                               : fromCtest;
}

class GuiFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QDir bin(BuiltBinFolder());
        for (const QString &name :
             bin.entryList({QStringLiteral("UtilityLanguage*.ini"), QStringLiteral("Option.ini")}))
            ASSERT_TRUE(QFile::copy(bin.filePath(name), folder.program() + name)) << qPrintable(name);
        ClearLangFileCache();
        dialogs.setPresenter([this](const GuiDialogs::Request &r) {
            shown << r.caption + QLatin1Char('|') + r.text;
            return answer;
        });
    }

    void TearDown() override
    {
        window.reset();
        if (context)
            context->Stop();
        context.reset();
        Cmd().CurrentPortSetting = QStringLiteral("USB");
        Cmd().SetTiming(ReplyTiming::Compatible);
        SetCurrentLangID(QStringLiteral("1033"));
    }

    /// Starts the program with `args` (after the program name).
    void start(const QStringList &args = {QStringLiteral("-EN")})
    {
        AppStartSettings s;
        s.arguments = QStringList{QStringLiteral("vexel-utility")} + args;
        s.programFolder = folder.program();
        s.debugMarkerFolder = folder.markers();
        s.localAppData = folder.localAppData();
        s.systemLangCode = 1033;
        s.dialogs = &dialogs;
        s.bindCommandLibrary = false;
        s.trace = [this](const QString &e) { events << e; };
        context = std::make_unique<AppContext>(s);
        context->Start();
        window = std::make_unique<TfrmSetTool>(context->Args(), &dialogs);
        events << QStringLiteral("+TfrmSetTool");
        // Tests of other frames drive the printer themselves: no automatic connection
        // unless asked for, and the first model change has settled before they begin.
        connection = window->findChild<PortConnection *>();
        ASSERT_NE(connection, nullptr);
        connection->AutoConnect = autoConnect;
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->Jobs().Busy(); }, 60000));
    }
    /// What the printer thread holds once it has done everything asked of it so far.
    PrinterSnapshot printerState()
    {
        auto applied = std::make_shared<bool>(false);
        window->Jobs().Request({}, [applied] { *applied = true; });
        EXPECT_TRUE(QTest::qWaitFor([applied] { return *applied; }, 60000));
        return window->Jobs().Snapshot();
    }
    /// Changes the command layer on the printer thread, as the window does, and waits for it.
    void onPrinterThread(std::function<void()> change)
    {
        window->Jobs().Request(std::move(change));
        printerState();
    }
    void usePort(const QString &setting)
    {
        onPrinterThread([setting] { Cmd().CurrentPortSetting = setting; });
    }

    TempProgramFolder folder;
    GuiDialogs dialogs;
    QStringList shown;
    QStringList events;
    int answer = 1;
    bool autoConnect = false;
    PortConnection *connection = nullptr;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<TfrmSetTool> window;
};
