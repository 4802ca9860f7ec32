/*
 * Turns failures into stderr lines and exit codes. fail looks up a language text, and failText
 * prints it and sets the reported and portNamed flags. closePrinterFailure adds a port-naming line
 * only for exit 1 when no earlier line named the port.
 */
#include "CliContext.h"

#include "lang/LangFile.h"

#include <cstdio>

void StderrMessages::ShowErrorBox(const QString &caption, const QString &text)
{
    m_err << (caption.isEmpty() ? QString() : caption + QStringLiteral(": ")) << text << Qt::endl;
}

// messages binds to err, which is declared before it and so already built.
CliContext::CliContext() : out(stdout), err(stderr), messages(err)
{
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
}

int CliContext::fail(int code, const QString &langKey, const QString &arg)
{
    QString text = LangText(langKey);
    if (text.isEmpty())
        text = langKey; // a missing text still names what went wrong
    // The argument is filled in only when the text has a %1 placeholder.
    if (text.contains(QLatin1String("%1")))
        text = text.arg(arg);
    return failText(code, text);
}

int CliContext::failText(int code, const QString &text)
{
    err << text << Qt::endl;
    reported = true;
    // Stays true once any line has named the port.
    portNamed = portNamed || text.contains(options.port);
    return code;
}

int CliContext::closePrinterFailure(int code)
{
    if (code != ExitPrinter || portNamed)
        return code;
    return fail(code, QStringLiteral("Cli_Err_PortFailed"), options.port);
}
