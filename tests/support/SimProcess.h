#pragma once
// Runs vexel-printer-sim as a child process and vexel-cli against it.

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

/// The folder of the built programs (VEXEL_BIN_DIR, else beside the test binary).
QString BinDir();

class SimProcess
{
public:
    ~SimProcess();
    /// Starts the simulator with `args` (for example --listen 127.0.0.1:0 --pty) and
    /// waits for its endpoint lines. False when it did not come up.
    bool start(const QStringList &args);
    void stop();
    quint16 tcpPort() const { return m_tcpPort; }
    QString ptyPath() const { return m_ptyPath; }
    /// The firmware list address of --update-service, empty when it was not asked for.
    QString updateAddress() const { return m_updateAddress; }
    QString netSetting() const;
    /// Sends a control line ("status 12,40,00") and returns the printer's answer line.
    QString control(const QString &line);

private:
    std::unique_ptr<QProcess> m_process;
    quint16 m_tcpPort = 0;
    QString m_ptyPath;
    QString m_updateAddress;
};

struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
    bool finished = false;
};

/// Runs vexel-cli with `args` and extra environment entries ("NAME=value").
CliResult RunCli(const QStringList &args, const QStringList &env = {}, int hangGuardMs = 30000);
/// The "name<TAB>value" lines the CLI prints, by name.
QMap<QString, QString> TabSeparatedRows(const QString &out);
