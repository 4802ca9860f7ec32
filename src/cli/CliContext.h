#pragma once
// What every vexel-cli command works with: the global options, the output streams
// and the exit codes of the command-line contract.

#include "base/UserMessages.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

enum CliExit : int { ExitOk = 0, ExitPrinter = 1, ExitUsage = 2 };

struct CliOptions {
    QString port = QStringLiteral("USB");
    QString model;
    bool factory = false;
    bool quick = false; // reply timing: as soon as the reply is in
    QString lang = QStringLiteral("1033");
    QString command;
    QStringList args;
};

/// Error boxes of core code become lines on stderr.
class StderrMessages : public UserMessages
{
public:
    explicit StderrMessages(QTextStream &err) : m_err(err) {}
    void ShowErrorBox(const QString &caption, const QString &text) override;

private:
    QTextStream &m_err;
};

class CliContext
{
public:
    CliContext();
    CliOptions options;
    QTextStream out;
    QTextStream err;
    StderrMessages messages;
    /// A command said on stderr what went wrong; the usage line would only repeat noise.
    bool reported = false;
    /// A failure line already named the port; the closing line would only repeat it.
    bool portNamed = false;

    /// Prints a message looked up by key (with %1 filled in) on stderr and returns `code`.
    int fail(int code, const QString &langKey, const QString &arg = QString());
    /// Prints a literal line on stderr and returns `code`.
    int failText(int code, const QString &text);
    /// A printer failure ends with a line naming the port, so a script's log says which
    /// printer of a line of them failed, however the failure was reported before.
    int closePrinterFailure(int code);
};

using CliCommandFn = int (*)(CliContext &, const QStringList &args);

struct CliCommand {
    const char *name;
    const char *usage;
    CliCommandFn run;
};
