#pragma once
// A command layer wired to a scripted link; pauses are recorded instead of slept.

#include "ScriptedLink.h"
#include "protocol/CommandLayer.h"

#include <QStringList>
#include <gtest/gtest.h>

class RecordingMessages : public UserMessages
{
public:
    QStringList boxes;
    void ShowErrorBox(const QString &caption, const QString &text) override
    {
        boxes.append(caption + QLatin1Char('|') + text);
    }
};

class CommandLayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(PrinterCreator(&cmd.Handle, QString::fromLatin1(TransportModelId)), 0);
        cmd.CurrentPortSetting = QStringLiteral("SCRIPT");
        cmd.Messages = &messages;
        cmd.Texts.MsgTitleError = QStringLiteral("Error");
        cmd.Texts.ErrOpenPort = QStringLiteral("Open port failed");
        cmd.Sleep = [this](int ms) { pauses.append(ms); };
    }
    void TearDown() override
    {
        if (cmd.Handle) {
            PortClose(cmd.Handle);
            PrinterDestroy(&cmd.Handle);
        }
    }
    /// Opens the port the way a feature does before its first frame.
    void open() { ASSERT_TRUE(cmd.EnsurePortOpen()); }

    ScriptedLink link;
    CommandLayer cmd;
    RecordingMessages messages;
    QList<int> pauses;
};

inline QByteArray hex(const char *text) { return QByteArray::fromHex(text); }
