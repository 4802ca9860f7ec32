/*
 * Splits one control line into a command word and the rest, applies it to the server or its
 * printer, and returns a one-line answer that echoes what was applied. A rejected line returns a
 * text starting with "error:" and changes nothing. Besides the commands listed in the header it
 * takes crlf on|off, fault in the parseFault form, and links, which reports the server's open link
 * count.
 */
#include "SimControl.h"

#include "SimOptions.h"
#include "SimServer.h"

namespace vexel::sim {

QString applyControlLine(SimServer &server, const QString &line)
{
    // Skipping empty sections lets leading and repeated spaces separate words; an empty line gives
    // an empty command and ends as an unknown command.
    const QString command = line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    const QString rest = line.section(QLatin1Char(' '), 1, -1, QString::SectionSkipEmpty);
    if (command == QLatin1String("status")) {
        const std::optional<QByteArray> status = parseStatusBytes(rest);
        if (!status)
            return QStringLiteral("error: bad status bytes: %1").arg(rest);
        server.setValue("printer_status", *status);
        // The answer shows the parsed bytes in hex, space separated, so the caller sees how the
        // text was read.
        return QStringLiteral("status ") + QString::fromLatin1(status->toHex(' '));
    }
    if (command == QLatin1String("set")) {
        const QString name = rest.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        // The value is everything after the name, so it may contain spaces; a missing value is
        // stored as empty.
        const QString value = rest.section(QLatin1Char(' '), 1, -1, QString::SectionSkipEmpty);
        if (name.isEmpty())
            return QStringLiteral("error: set NAME VALUE");
        server.setValue(name.toUtf8(), value.toUtf8());
        return QStringLiteral("set ") + name;
    }
    if (command == QLatin1String("crlf")) {
        if (rest != QLatin1String("on") && rest != QLatin1String("off"))
            return QStringLiteral("error: crlf on|off");
        server.withPrinter([&rest](VirtualPrinter &p) { p.setLineEnd(rest == QLatin1String("on")); });
        return QStringLiteral("crlf ") + rest;
    }
    if (command == QLatin1String("ignore") || command == QLatin1String("refuse")) {
        // "none" passes an empty setting to setStubborn; a NAME or NUMBER must be a single word.
        const bool none = rest == QLatin1String("none");
        if (rest.isEmpty() || rest.contains(QLatin1Char(' ')))
            return QStringLiteral("error: %1 NAME|NUMBER|none").arg(command);
        const auto how = command == QLatin1String("ignore") ? VirtualPrinter::Stubborn::Ignore
                                                            : VirtualPrinter::Stubborn::Refuse;
        const QByteArray setting = none ? QByteArray() : rest.toUtf8();
        server.withPrinter([&](VirtualPrinter &p) { p.setStubborn(setting, how); });
        return command + QLatin1Char(' ') + rest;
    }
    if (command == QLatin1String("fault")) {
        const std::optional<SimFault> fault = parseFault(rest);
        if (!fault)
            return QStringLiteral("error: bad fault: %1").arg(rest);
        server.setFault(*fault);
        // The answer comes from faultText, so "fault lose-ack" is echoed as "fault lose-ack:0".
        return QStringLiteral("fault ") + faultText(*fault);
    }
    if (command == QLatin1String("links"))
        return QStringLiteral("links %1").arg(server.openLinks());
    return QStringLiteral("error: unknown command: %1").arg(command);
}

} // namespace vexel::sim
