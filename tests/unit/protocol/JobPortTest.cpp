// A job's port: open while the job runs and closed when it ends, whichever way it ends;
// a port that does not open or a printer that does not answer the probe ends the job
// with the job's own text and the transport's result, before any exchange.
#include "CommandLayerFixture.h"

#include "protocol/JobPort.h"

#include <optional>

namespace
{

using JobPortTest = CommandLayerTest;

QString JobText(const QString &key)
{
    return QStringLiteral("job:") + key;
}

TEST_F(JobPortTest, OpensForTheJobAndClosesOnEveryPath)
{
    struct Case {
        const char *name;
        int openResult;
        std::optional<int> generation; // what the probe finds; none: the job asks no protocol
        const char *fault;             // the job's text key, nullptr: the job goes on
    };
    const Case cases[] = {
        {"open, no protocol asked", TransportOk, std::nullopt, nullptr},
        {"open, text printer", TransportOk, 2, nullptr},
        {"open, printer silent", TransportOk, 0, "FormDownloadFont_ErrIO"},
        {"not open", PortOpenFailed, 1, "_Err_OpenPort"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        link.state().openResult = c.openResult;
        cmd.ProtocolGeneration = 0;
        const int opensBefore = link.state().opens;
        const int closesBefore = link.state().closes;
        int probes = 0;
        {
            const auto probe = [&](CommandLayer &probed) {
                ++probes;
                EXPECT_TRUE(probed.PortIsOpen) << "the probe runs on the open port";
                return *c.generation;
            };
            std::optional<JobPort> port;
            if (c.generation)
                port.emplace(cmd, JobText, probe);
            else
                port.emplace(cmd, JobText);
            if (c.fault) {
                ASSERT_TRUE(port->fault());
                EXPECT_EQ(port->fault()->message, JobText(QString::fromLatin1(c.fault)));
                EXPECT_EQ(port->fault()->transportResult, c.openResult);
            } else {
                EXPECT_FALSE(port->fault()) << port->fault()->message.toStdString();
                EXPECT_TRUE(cmd.PortIsOpen);
            }
            EXPECT_EQ(probes, c.generation && c.openResult == TransportOk ? 1 : 0);
            if (c.generation && c.openResult == TransportOk) {
                EXPECT_EQ(cmd.ProtocolGeneration, *c.generation);
            }
        }
        EXPECT_FALSE(cmd.PortIsOpen);
        EXPECT_EQ(link.state().opens - opensBefore, 1);
        EXPECT_EQ(link.state().closes - closesBefore, c.openResult == TransportOk ? 1 : 0);
        EXPECT_TRUE(link.state().written.isEmpty()) << "nothing went to the printer";
        EXPECT_TRUE(messages.boxes.isEmpty()) << "the job tells its failure, not a box";
    }
}

} // namespace
