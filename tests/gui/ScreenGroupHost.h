/*
 * Gives each test a SimServer of generation 2 on loopback, a PrinterJobs queue pointed at it, and
 * a GuiDialogs whose presenter records each box's text and answers 1. ScreenEnv gets pointers to
 * both and a protocol generation fixed at 2, so a screen group built on env talks only to this
 * simulator. SetUp must finish before a test uses env. TearDown shuts the queue down before it
 * releases the printer handle and puts the port setting back to "USB".
 */
#pragma once
// Hosts one group of the firmware page alone: a virtual printer on loopback, a printer
// thread of its own and boxes recorded instead of shown.

#include "GtestWaits.h"
#include "SimServer.h"

#include "app/GuiDialogs.h"
#include "base/PrinterJobs.h"
#include "firmware/ScreenEnv.h"
#include "link/TransportConfig.h"
#include "protocol/CommandLayer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class ScreenGroupHost : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vexel::sim::SimConfig config;
        config.generation = 2;
        sim = std::make_unique<vexel::sim::SimServer>(config);
        ASSERT_TRUE(sim->start());
        // Only a handle this fixture created is destroyed in TearDown, so a handle made earlier
        // outlives the test.
        createdHandle = Cmd().Handle == nullptr;
        if (createdHandle) {
            ASSERT_EQ(PrinterCreator(&Cmd().Handle, QString::fromLatin1(TransportModelId)), TransportOk);
        }
        setting = QStringLiteral("NET,127.0.0.1,%1").arg(sim->tcpPort());
        // The setting is captured by value and written to Cmd() through the job queue rather than
        // from the test's thread.
        jobs.Request([setting = setting] { Cmd().CurrentPortSetting = setting; });
        dialogs.setPresenter([this](const GuiDialogs::Request &r) {
            shown << r.text;
            return 1;
        });
        env.jobs = &jobs;
        env.dialogs = &dialogs;
        env.protocolGeneration = [] { return 2; };
        // The failures the window would show.
        QObject::connect(&jobs, &PrinterJobs::jobFailed, &jobs,
                         [this](const PrinterError &error) { failed << error.message; });
    }
    void TearDown() override
    {
        jobs.Shutdown();
        if (createdHandle)
            PrinterDestroy(&Cmd().Handle);
        Cmd().CurrentPortSetting = QStringLiteral("USB");
        sim->stop();
    }
    void waitIdle()
    {
        // Fails the test if the queue is still busy after 60 seconds.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !jobs.Busy(); }, 60000));
    }

    std::unique_ptr<vexel::sim::SimServer> sim;
    PrinterJobs jobs;
    GuiDialogs dialogs;
    QStringList shown;
    QStringList failed;
    ScreenEnv env;
    QString setting;
    QTemporaryDir dir;
    bool createdHandle = false;
};
