// The user's data folder: "LOCALAPPDATA" when set, else the XDG data folder.

#include "base/UserDataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Saves an environment variable on construction and on destruction restores it, or unsets it if it
// was absent, so a test's changes do not reach other tests.
class EnvGuard
{
public:
    explicit EnvGuard(const char *name)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_value(qgetenv(name))
    {
    }
    ~EnvGuard()
    {
        if (m_had)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_value;
};

TEST(UserDataFolder, LocalAppDataWinsOverTheXdgDataFolder)
{
    EnvGuard local("LOCALAPPDATA"), xdg("XDG_DATA_HOME");
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("xdg"))));
    qputenv("LOCALAPPDATA", QFile::encodeName(dir.filePath(QStringLiteral("local"))));
    // Returned folders end with a slash.
    EXPECT_EQ(LocalAppDataFolder(), dir.filePath(QStringLiteral("local")) + QLatin1Char('/'));
    qunsetenv("LOCALAPPDATA");
    // With LOCALAPPDATA unset, the XDG_DATA_HOME folder is used instead.
    EXPECT_EQ(LocalAppDataFolder(), dir.filePath(QStringLiteral("xdg")) + QLatin1Char('/'));

    // Creates the user data folder under the given base and returns its path with a trailing
    // slash.
    const QString made = MakeUserDataFolder(LocalAppDataFolder());
    EXPECT_EQ(made, dir.filePath(QStringLiteral("xdg/Vexel/UserData/")));
    EXPECT_TRUE(QFileInfo(made).isDir());
}

} // namespace
