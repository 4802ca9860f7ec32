/*
 * Runs one operation family through the fault matrix. A picture and a firmware image are written
 * to a temporary folder, then the family runs once against a fault-free printer to capture its
 * output, the bytes it sends and, for apply, a saved parameter file with the density changed. Each
 * fault whose cell applies becomes a Cell, staged with a faulted printer or a port that cannot
 * open, run in groups of CellsAtOnce and judged against its expected outcome. If the well-behaved
 * run has problems, its result is the only one returned.
 */
#include "FaultMatrixRunner.h"

#include "SimProcess.h"

#include "firmware/FirmwareImageHeader.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cctype>
#include <memory>

namespace faultmatrix
{

namespace
{

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// Short transport time-outs keep the matrix quick; the late reply stays well inside them.
const QStringList QuickTimeouts = {S("VEXEL_READ_TIMEOUT_MS=400"), S("VEXEL_CONNECT_TIMEOUT_MS=1000"),
                                   S("VEXEL_WRITE_TIMEOUT_MS=2000")};
// Cells run side by side in groups of this many: they mostly wait on the printer, and
// a group this small keeps a loaded machine within the replies' timing.
constexpr int CellsAtOnce = 8;

// A pseudo-terminal held open in exclusive mode: a further open of its slave fails
// with "device busy", as a serial device another program holds.
class HeldTerminal
{
public:
    // Each step needs the one before it. The path is set only when the master was granted and
    // unlocked and the slave was opened and made exclusive, so an empty path() means the terminal
    // could not be held and stage skips the cell.
    HeldTerminal()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        const char *name = ::ptsname(m_master);
        m_slave = name ? ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
        if (m_slave >= 0 && ::ioctl(m_slave, TIOCEXCL) == 0)
            m_path = QString::fromLocal8Bit(name);
    }
    // Closes the slave before the master; a descriptor that was never opened stays -1 and is
    // passed over.
    ~HeldTerminal()
    {
        for (const int fd : {m_slave, m_master}) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    HeldTerminal(const HeldTerminal &) = delete;
    HeldTerminal &operator=(const HeldTerminal &) = delete;
    QString path() const { return m_path; }

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
};

// What one cell needs while its CLI runs.
struct Cell {
    const Fault *fault = nullptr;
    Outcome expected = Outcome::Fails;
    // Only network cells get a printer; port cells leave it null, which judge reads as no link
    // count to check.
    std::unique_ptr<SimProcess> sim;
    std::unique_ptr<HeldTerminal> held;
    std::unique_ptr<QTemporaryDir> home;
    QString port;
    QStringList env;
    bool unprivileged = false; // root passes file modes and exclusive locks: drop its powers
    std::unique_ptr<QProcess> cli;
    QElapsedTimer clock;
    CellResult result;
};

// The program folder of the tests, linked file by file into a folder of the cell's own,
// so the connect records and settings one cell writes never meet another's.
QStringList ownFolders(QTemporaryDir &home)
{
    // VEXEL_PROGRAM_DIR names the CLI's program folder when set; otherwise the test binary folder
    // is used.
    QString program = qEnvironmentVariable("VEXEL_PROGRAM_DIR");
    if (program.isEmpty())
        program = BinDir();
    QDir(home.path()).mkpath(S("program"));
    QDir(home.path()).mkpath(S("data"));
    const QDir source(program);
    // Each file gets a symbolic link rather than a copy, so every cell has a folder of its own
    // cheaply.
    for (const QString &name : source.entryList(QDir::Files | QDir::System))
        QFile::link(source.filePath(name), home.filePath(S("program/") + name));
    // Both entries go into the CLI's environment, so what it writes under its program folder and
    // local data folder lands in this cell's home.
    return {S("VEXEL_PROGRAM_DIR=") + home.filePath(S("program")),
            S("LOCALAPPDATA=") + home.filePath(S("data"))};
}

QStringList cliArguments(const Cell &cell, const Family &family, const FamilyFiles &files)
{
    return QStringList{S("--port"), cell.port, S("--model"), S(MatrixModel), S("--lang"), S("1033")} +
           family.command(files);
}

void startCli(Cell &cell, const QStringList &arguments)
{
    cell.cli = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Each entry splits at its first '=', so a value may itself contain '='. Cell entries come
    // after the time-outs, and insert replaces an earlier key of the same name.
    for (const QString &entry : QuickTimeouts + cell.env) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        environment.insert(entry.left(eq), entry.mid(eq + 1));
    }
    cell.cli->setProcessEnvironment(environment);
    const QString cli = BinDir() + S("/vexel-cli");
    cell.clock.start();
    // As root, setpriv runs the CLI with no inheritable capabilities and an empty bounding set, so
    // file modes and exclusive locks apply to it.
    if (cell.unprivileged)
        cell.cli->start(QStandardPaths::findExecutable(S("setpriv")),
                        QStringList{S("--inh-caps=-all"), S("--bounding-set=-all"), S("--"), cli} +
                            arguments);
    else
        cell.cli->start(cli, arguments);
    QProcess *process = cell.cli.get();
    // The timer is a child of the process, so it goes away with it. A killed CLI still emits
    // finished, with a crash exit, and that ends its count.
    QTimer::singleShot(CellBoundMs, process, [process] { process->kill(); });
}

// Runs the cells' CLIs at once and returns when every one has ended or been killed.
void runTogether(const QList<Cell *> &cells, const Family &family, const FamilyFiles &files)
{
    QEventLoop loop;
    int running = 0;
    for (Cell *cell : cells) {
        startCli(*cell, cliArguments(*cell, family, files));
        ++running;
        QObject::connect(cell->cli.get(), &QProcess::finished, &loop, [cell, &running, &loop] {
            cell->result.elapsedMs = cell->clock.elapsed();
            if (--running == 0)
                loop.quit();
        });
        QObject::connect(cell->cli.get(), &QProcess::errorOccurred, &loop,
                         [cell, &running, &loop](QProcess::ProcessError error) {
                             // Other errors are followed by finished, which already counts them.
                             // Only a failed start never emits finished, so it must be counted
                             // here.
                             if (error != QProcess::FailedToStart)
                                 return;
                             cell->result.problems << S("the CLI did not start");
                             if (--running == 0)
                                 loop.quit();
                         });
    }
    // An empty group, where no cell could be staged, returns without entering a loop that nothing
    // would ever quit.
    if (running > 0)
        loop.exec();
}

// The printer saw its client go: every link it served is closed.
bool simSeesPortClosed(SimProcess &sim)
{
    // Polls every 20 ms for up to 5 s, so a close the printer notices shortly after the CLI exits
    // still counts.
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        if (sim.control(S("links")) == QLatin1String("links 0"))
            return true;
        QThread::msleep(20);
    }
    return false;
}

void judge(Cell &cell, const QString &wellBehavedOut)
{
    CellResult &r = cell.result;
    QProcess &cli = *cell.cli;
    // A process killed by the timer has a crash exit, so it counts as not finished and its exit
    // code is taken as -1. A run whose elapsed time reached the bound also counts as not finished.
    r.finished = cli.state() == QProcess::NotRunning && cli.exitStatus() == QProcess::NormalExit &&
                 r.elapsedMs < CellBoundMs;
    r.exitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    const QString out = QString::fromUtf8(cli.readAllStandardOutput());
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    if (!r.finished)
        r.problems << S("did not end by itself (crash or hang)");
    r.sameResult = r.exitCode == 0 && out == wellBehavedOut;
    const bool portNamed = err.contains(cell.port);
    // A gap passes both when the distorted value is taken with exit 0 and when the command fails
    // properly with exit 1 and names the port. Any other exit is a problem.
    if (cell.expected == Outcome::Gap) {
        if (r.exitCode != 0 && !(r.exitCode == 1 && portNamed))
            r.problems << QStringLiteral("exit %1: %2").arg(r.exitCode).arg(err.trimmed().left(300));
    } else if (cell.expected == Outcome::Fails) {
        if (r.exitCode != 1)
            r.problems << QStringLiteral("exit %1 instead of 1").arg(r.exitCode);
        if (!portNamed)
            r.problems << S("the message does not name the port: ") + err.trimmed().left(300);
    } else {
        // Same and Shown both need exit 0. Same then needs output identical to the well-behaved
        // run; Shown needs only some output that is not blank.
        if (r.exitCode != 0)
            r.problems
                << QStringLiteral("exit %1 instead of 0: %2").arg(r.exitCode).arg(err.trimmed().left(300));
        if (cell.expected == Outcome::Same && out != wellBehavedOut)
            r.problems << S("a result unlike the well-behaved printer's: ") + out.left(300);
        if (cell.expected == Outcome::Shown && out.trimmed().isEmpty())
            r.problems << S("nothing shown");
    }
    // Port cells have no printer and skip this check. A printer still counting links means the
    // CLI's connection was left open.
    if (cell.sim && !simSeesPortClosed(*cell.sim))
        r.problems << S("the printer still sees the port open");
}

// A picture of stripes and dots: its bitmap takes many packets and packs poorly.
QString writePicture(const QString &folder)
{
    // Pixel (x, y) is black when (7x + 13y) mod 5 is 0 or 1. So (0,0) gives 0, black; (1,0) gives
    // 2, white; (0,1) gives 3, white. The pattern repeats every five pixels.
    QImage picture(640, 400, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, ((x * 7 + y * 13) % 5 < 2) ? 0xff000000 : 0xffffffff);
    }
    const QString path = folder + S("/stripes.png");
    picture.save(path);
    return path;
}

// A firmware image for the matrix's model, many packets long.
QString writeFirmwareImage(const QString &folder)
{
    const QString path = folder + S("/update.img");
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(MakeFirmwareImage(S(MatrixModel), S("9.90"), QByteArray(200000, 'f')));
    return path;
}

std::unique_ptr<SimProcess> startPrinter(const QString &fault)
{
    auto sim = std::make_unique<SimProcess>();
    if (!sim->start({S("--listen"), S("127.0.0.1:0"), S("--model"), S(MatrixModel), S("--quiet"),
                     S("--fault"), fault}))
        return nullptr;
    return sim;
}

// The bytes a printer received, from its record file.
qint64 recordedBytes(const QString &record)
{
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    qint64 bytes = 0;
    for (const QByteArray &line : file.readAll().split('\n'))
        bytes += line.trimmed().size() / 2;
    return bytes;
}

struct WellBehaved {
    QString out;
    qint64 bytesSent = 0;
    CellResult result;
};

// The family against a printer without faults; a parameter file for the apply family
// is saved from such a printer first and one value in it changed.
WellBehaved runWellBehaved(const Family &family, FamilyFiles &files, const QString &folder)
{
    WellBehaved run;
    run.result.fault = S("none");
    run.result.expected = Outcome::Same;
    auto sim = std::make_unique<SimProcess>();
    const QString record = folder + S("/well-behaved.hex");
    if (!sim->start({S("--listen"), S("127.0.0.1:0"), S("--model"), S(MatrixModel), S("--quiet"),
                     S("--record"), record})) {
        run.result.problems << S("the virtual printer did not start");
        return run;
    }
    QTemporaryDir home;
    const QStringList env = QuickTimeouts + ownFolders(home);
    const QStringList global{S("--port"),    sim->netSetting(), S("--model"),
                             S(MatrixModel), S("--lang"),       S("1033")};
    files.paramFile = folder + S("/line.prt");
    // The parameter file is saved from this fault-free printer before the family runs, so the
    // apply family has a real file to send back.
    const CliResult saved = RunCli(global + QStringList{S("save"), files.paramFile}, env);
    if (saved.exitCode != 0)
        run.result.problems << S("saving the parameter file fails: ") + saved.err.trimmed().left(300);
    // Bytes, not text: the file keeps the code page it was saved in.
    QFile prt(files.paramFile);
    if (prt.open(QIODevice::ReadOnly)) {
        QByteArray bytes = prt.readAll();
        prt.close();
        // Rewrites the digits after the first _Density= to 12, so _Density=8 becomes _Density=12.
        // If the key is absent, the file stays as it was saved.
        const qsizetype at = bytes.indexOf("_Density=");
        if (at >= 0) {
            const qsizetype value = at + qsizetype(qstrlen("_Density="));
            qsizetype end = value;
            while (end < bytes.size() && std::isdigit(uchar(bytes.at(end))))
                ++end;
            bytes.replace(value, end - value, "12");
        }
        // Closed before the CLI reads it: an open QFile still holds its bytes.
        if (prt.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            prt.write(bytes);
            prt.close();
        }
    }
    // Drops what the save recorded, so bytesSent is taken only from the family command that
    // follows.
    QFile::remove(record);
    QElapsedTimer clock;
    clock.start();
    // Bounded like a cell, so a hang here gives a nonzero exit, a problem, and RunFamily stops
    // after this run.
    const CliResult r = RunCli(global + family.command(files), env, CellBoundMs);
    run.result.elapsedMs = clock.elapsed();
    run.result.finished = r.finished;
    run.result.exitCode = r.exitCode;
    if (r.exitCode != 0)
        run.result.problems << S("a well-behaved printer fails: ") + r.err.trimmed().left(300);
    run.out = r.out;
    run.bytesSent = recordedBytes(record);
    return run;
}

// The printer or the port of one cell; false (and why) when it cannot be staged here.
bool stage(Cell &cell, qint64 bytesSent)
{
    cell.home = std::make_unique<QTemporaryDir>();
    cell.env = ownFolders(*cell.home);
    if (cell.fault->port == PortFailure::None) {
        QString simFault = S(cell.fault->simFault);
        // Uses half the well-behaved run's bytes, at least 1. 3000 bytes gives
        // disconnect-after:1500, and 1 byte gives disconnect-after:1 rather than 0.
        if (simFault == QLatin1String(MidTransfer))
            simFault = QStringLiteral("disconnect-after:%1").arg(qMax<qint64>(bytesSent / 2, 1));
        cell.sim = startPrinter(simFault);
        if (!cell.sim) {
            cell.result.problems << S("the virtual printer did not start");
            return false;
        }
        cell.port = cell.sim->netSetting();
        return true;
    }
    QString device = cell.home->filePath(S("no-such-printer"));
    if (cell.fault->port == PortFailure::PermissionDenied) {
        device = cell.home->filePath(S("locked-printer"));
        QFile file(device);
        // An empty file with every permission removed, which only a process with root powers could
        // open.
        file.open(QIODevice::WriteOnly);
        file.setPermissions(QFileDevice::Permissions());
    } else if (cell.fault->port == PortFailure::DeviceBusy) {
        cell.held = std::make_unique<HeldTerminal>();
        device = cell.held->path();
    }
    cell.port = S("USB");
    cell.env << S("VEXEL_USB_DEVICE=") + device;
    // A missing path fails for root too, so only the other two port failures need the powers
    // dropped.
    cell.unprivileged = ::geteuid() == 0 && cell.fault->port != PortFailure::Missing;
    // An empty device means the terminal could not be held, and a root run without setpriv cannot
    // drop its powers. In either case the cell is marked skipped and left out of the group.
    if (device.isEmpty() || (cell.unprivileged && QStandardPaths::findExecutable(S("setpriv")).isEmpty())) {
        cell.result.skipped = true;
        cell.result.problems << S("cannot be staged on this machine");
        return false;
    }
    return true;
}

} // namespace

QList<CellResult> RunFamily(const Family &family)
{
    QTemporaryDir folder;
    FamilyFiles files;
    files.picture = writePicture(folder.path());
    files.firmware = writeFirmwareImage(folder.path());
    const WellBehaved wellBehaved = runWellBehaved(family, files, folder.path());
    QList<CellResult> results{wellBehaved.result};
    if (!wellBehaved.result.problems.isEmpty())
        return results;

    // unique_ptr keeps each Cell at a fixed address for the group lists and for the lambdas in
    // runTogether.
    std::vector<std::unique_ptr<Cell>> cells;
    for (const Fault &fault : Faults()) {
        if (const std::optional<Outcome> expected = Expected(family, fault)) {
            auto cell = std::make_unique<Cell>();
            cell->fault = &fault;
            cell->expected = *expected;
            cell->result.fault = S(fault.name);
            cell->result.expected = *expected;
            cells.push_back(std::move(cell));
        }
    }
    // Cells are staged one group at a time, so only one group's printers and held terminals exist
    // at once. For example, 12 applicable cells run as a group of 8 and then a group of 4.
    for (size_t first = 0; first < cells.size(); first += CellsAtOnce) {
        QList<Cell *> group;
        for (size_t i = first; i < std::min(cells.size(), first + CellsAtOnce); ++i) {
            if (stage(*cells[i], wellBehaved.bytesSent))
                group << cells[i].get();
        }
        runTogether(group, family, files);
        for (Cell *cell : group) {
            judge(*cell, wellBehaved.out);
            cell->sim.reset();
            cell->held.reset();
        }
    }
    // Cells that were skipped or whose printer failed to start are reported too, with the problems
    // stage gave them.
    for (const auto &cell : cells)
        results << cell->result;
    return results;
}

} // namespace faultmatrix
