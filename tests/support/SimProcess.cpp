/*
 * Starts the simulator program as a child process and runs the CLI program as a separate
 * short-lived process, both found through BinDir(). start() reads the simulator's output until
 * every endpoint its arguments ask for has been announced, filling the values that the accessors
 * and netSetting() return. control() then talks to that same process, so it needs start() first.
 * RunCli() runs the CLI with extra environment entries and a hang guard, and TabSeparatedRows()
 * turns its output into a name-to-value map.
 */
#include "SimProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QRegularExpression>

QString BinDir()
{
    // An environment override wins; otherwise the bin folder is looked for one level above the
    // test binary's folder.
    const QString env = qEnvironmentVariable("VEXEL_BIN_DIR");
    if (!env.isEmpty())
        return env;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
}

SimProcess::~SimProcess()
{
    stop();
}

bool SimProcess::start(const QStringList &args)
{
    m_process = std::make_unique<QProcess>();
    // Separate channels keep stderr out of the stdout lines parsed below.
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->start(BinDir() + QStringLiteral("/vexel-printer-sim"), args);
    if (!m_process->waitForStarted(5000))
        return false;
    const bool wantTcp = args.contains(QStringLiteral("--listen"));
    const bool wantPty = args.contains(QStringLiteral("--pty"));
    const bool wantUpdates = args.contains(QStringLiteral("--update-service"));
    static const QRegularExpression tcpLine(QStringLiteral("^listening tcp [^:]+:(\\d+)"));
    static const QRegularExpression ptyLine(QStringLiteral("^listening pty (\\S+)"));
    static const QRegularExpression updateLine(QStringLiteral("^update service (\\S+)"));
    // One 10-second budget covers all lines, and each wait gets only what remains.
    QDeadlineTimer deadline(10000);
    while ((wantTcp && m_tcpPort == 0) || (wantPty && m_ptyPath.isEmpty()) ||
           (wantUpdates && m_updateAddress.isEmpty())) {
        if (deadline.hasExpired())
            return false;
        // Buffered complete lines are used before blocking; waitForReadyRead is false on timeout
        // or when the process has ended.
        if (!m_process->canReadLine() && !m_process->waitForReadyRead(int(deadline.remainingTime())))
            return false;
        // Each buffered line is tried against all three patterns, and lines matching none are
        // skipped.
        while (m_process->canReadLine()) {
            const QString line = QString::fromUtf8(m_process->readLine()).trimmed();
            if (const auto m = tcpLine.match(line); m.hasMatch())
                m_tcpPort = quint16(m.captured(1).toUInt());
            if (const auto m = ptyLine.match(line); m.hasMatch())
                m_ptyPath = m.captured(1);
            if (const auto m = updateLine.match(line); m.hasMatch())
                m_updateAddress = m.captured(1);
        }
    }
    return true;
}

void SimProcess::stop()
{
    if (!m_process)
        return;
    // terminate() lets the simulator exit on its own; kill() follows only if it has not finished
    // within 3 s.
    m_process->terminate();
    if (!m_process->waitForFinished(3000)) {
        m_process->kill();
        m_process->waitForFinished(3000);
    }
    // After the reset, stop() and control() do nothing until the next start().
    m_process.reset();
}

QString SimProcess::netSetting() const
{
    return QStringLiteral("NET,127.0.0.1,%1").arg(m_tcpPort);
}

CliResult RunCli(const QStringList &args, const QStringList &env, int hangGuardMs)
{
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &entry : env) {
        // Each entry splits at its first '=', so "A=b=c" sets A to "b=c".
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        environment.insert(entry.left(eq), entry.mid(eq + 1));
    }
    cli.setProcessEnvironment(environment);
    cli.start(BinDir() + QStringLiteral("/vexel-cli"), args);
    CliResult result;
    // When the guard expires the CLI is killed and given 3 s, and whatever output it wrote is
    // still returned.
    result.finished = cli.waitForFinished(hangGuardMs);
    if (!result.finished) {
        cli.kill();
        cli.waitForFinished(3000);
    }
    // A crash or a kill reports -1 instead of an exit code.
    result.exitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    result.out = QString::fromUtf8(cli.readAllStandardOutput());
    result.err = QString::fromUtf8(cli.readAllStandardError());
    return result;
}

QString SimProcess::control(const QString &line)
{
    if (!m_process)
        return QString();
    m_process->write((line + QLatin1Char('\n')).toUtf8());
    QDeadlineTimer deadline(10000);
    // An empty answer means no process, a 10-second timeout, or output that closed before a full
    // line arrived.
    while (!m_process->canReadLine()) {
        if (deadline.hasExpired() || !m_process->waitForReadyRead(int(deadline.remainingTime())))
            return QString();
    }
    return QString::fromUtf8(m_process->readLine()).trimmed();
}

QMap<QString, QString> TabSeparatedRows(const QString &out)
{
    QMap<QString, QString> rows;
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // A tab at index 0 or no tab drops the line, and a repeated name keeps its last value.
        if (tab > 0)
            rows.insert(line.left(tab), line.mid(tab + 1));
    }
    return rows;
}
