// Test entry point: a QCoreApplication exists for code that needs one (timers,
// resources, the simulator's sockets), then GoogleTest runs.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
