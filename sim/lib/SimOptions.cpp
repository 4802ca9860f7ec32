/*
 * Turns the command line of the printer simulator into a SimConfig. parseSimOptions declares the
 * options held in Options, rejects parse errors and stray arguments, and returns Help with the
 * usage text. applyValues then checks and copies each value in turn, and stops at the first bad
 * one with a message naming it. A house model found by name can supply the generation when
 * --generation is not given. parseStatusBytes is also public, so the status bytes can be parsed
 * outside the command line.
 */
#include "SimOptions.h"

#include "HouseModelTable.h"

#include <QCommandLineParser>

namespace vexel::sim {

namespace {

// One instance holds every option, so the same objects are registered with the parser and later
// queried by applyValues; isSet and value match on these registrations.
struct Options {
    QCommandLineOption listen{QStringLiteral("listen"),
                              QStringLiteral("Serve TCP on HOST:PORT (port 0 picks a free port)."),
                              QStringLiteral("HOST:PORT")};
    QCommandLineOption pty{QStringLiteral("pty"), QStringLiteral("Serve a pseudo-terminal.")};
    QCommandLineOption baud{QStringLiteral("baud"),
                            QStringLiteral("The pseudo-terminal answers only at this baud rate (9600 ... 115200)."),
                            QStringLiteral("RATE")};
    QCommandLineOption generation{
        QStringLiteral("generation"),
        QStringLiteral("1: key-number printer, 2: text printer (default: the house model's, else 2)."),
        QStringLiteral("1|2"), QStringLiteral("2")};
    QCommandLineOption model{
        QStringLiteral("model"),
        QStringLiteral("Model name the printer reports; a house model also brings its resolution and defaults."),
        QStringLiteral("NAME"), QStringLiteral("VX-420T")};
    QCommandLineOption record{QStringLiteral("record"),
                              QStringLiteral("Append every received frame to FILE as a hex line."),
                              QStringLiteral("FILE")};
    QCommandLineOption fault{
        QStringLiteral("fault"),
        QStringLiteral("none, no-reply, delay:MS, short, garbage, disconnect-after:N, fragments, junk, huge:N, "
                       "busy, refuse-files, lost-ack, refuse-start, lose-ack, lose-ack:N, bad-checksum or "
                       "bad-checksum:N."),
        QStringLiteral("FAULT"), QStringLiteral("none")};
    QCommandLineOption lineEnd{QStringLiteral("crlf"), QStringLiteral("End every text reply with CR LF.")};
    QCommandLineOption quiet{QStringLiteral("quiet"), QStringLiteral("Do not trace frames on stderr.")};
    QCommandLineOption status{QStringLiteral("status"),
                              QStringLiteral("Status bytes to report, in hex: 12,40,00 (the rest are 00)."),
                              QStringLiteral("HEX,HEX,HEX")};
    QCommandLineOption trickle{
        QStringLiteral("trickle"),
        QStringLiteral("Never go quiet: one byte every MS milliseconds, the last reply over and over."),
        QStringLiteral("MS")};
    QCommandLineOption updateService{
        QStringLiteral("update-service"),
        QStringLiteral("Serve the firmware list on HOST:PORT (port 0 picks a free port)."),
        QStringLiteral("HOST:PORT")};
    QCommandLineOption updateFolder{
        QStringLiteral("update-folder"),
        QStringLiteral("Folder of firmware images MODEL_VERSION.bin the list offers (default: ./firmware)."),
        QStringLiteral("DIR"), QStringLiteral("firmware")};
    QCommandLineOption split{
        QStringLiteral("split"),
        QStringLiteral("Send every reply in two pieces, the second MS milliseconds later."),
        QStringLiteral("MS")};
};

// A pause in milliseconds: a whole number from 1 to one minute.
bool parsePauseMs(const QString &text, int &ms)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // Zero, negative, non-numeric and values above 60000 are all refused, and ms is left unchanged
    // on failure.
    if (!ok || value < 1 || value > 60000)
        return false;
    ms = value;
    return true;
}

// "HOST:PORT", ":PORT" or "PORT"; a missing host means 127.0.0.1.
bool parseListen(const QString &text, SimConfig &config)
{
    // The last colon splits host from port, so "::1:9100" keeps "::1" as host. Without a colon,
    // colon is -1 and mid(0) takes the whole text as the port.
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    const QString host = colon < 0 ? QString() : text.left(colon);
    bool ok = false;
    // An empty port, as in "host:", fails toUInt and is refused. Port 0 is accepted.
    const uint port = text.mid(colon + 1).toUInt(&ok);
    if (!ok || port > 65535)
        return false;
    config.tcpHost = host.isEmpty() || host == QLatin1String("localhost") ? QStringLiteral("127.0.0.1") : host;
    config.tcpPort = quint16(port);
    return true;
}

bool applyValues(const QCommandLineParser &parser, const Options &o, SimConfig &config, QString &message)
{
    config.tcp = parser.isSet(o.listen);
    if (config.tcp && !parseListen(parser.value(o.listen), config)) {
        message = QStringLiteral("bad --listen value: %1").arg(parser.value(o.listen));
        return false;
    }
    config.pty = parser.isSet(o.pty);
    if (parser.isSet(o.baud)) {
        // The rate must be one of these exactly. A non-numeric value converts to 0 and is refused
        // the same way.
        static const QList<int> rates{1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400};
        config.ptyBaud = parser.value(o.baud).toInt();
        if (!rates.contains(config.ptyBaud)) {
            message = QStringLiteral("bad --baud value: %1").arg(parser.value(o.baud));
            return false;
        }
    }
    // When neither endpoint was asked for, TCP on port 9100 is chosen. tcpHost is left as the
    // config already had it.
    if (!config.tcp && !config.pty) { // nothing asked: the printer's usual raw port
        config.tcp = true;
        config.tcpPort = 9100;
    }
    config.model = parser.value(o.model).toUtf8();
    const std::optional<SimHouseModel> house = findHouseModel(config.model);
    // The value is checked even when the option is absent, which is safe because of its default
    // "2".
    const QString generation = parser.value(o.generation);
    if (generation != QLatin1String("1") && generation != QLatin1String("2")) {
        message = QStringLiteral("bad --generation value: %1").arg(generation);
        return false;
    }
    // A house model decides the generation only without an explicit --generation. For example
    // --model naming a house model of generation 1 gives 1, while adding --generation 2 gives 2.
    // An unknown model falls back to the option's value.
    config.generation = !parser.isSet(o.generation) && house ? house->generation : generation.toInt();
    config.recordFile = parser.value(o.record);
    const std::optional<SimFault> fault = parseFault(parser.value(o.fault));
    if (!fault) {
        message = QStringLiteral("bad --fault value: %1").arg(parser.value(o.fault));
        return false;
    }
    config.fault = *fault;
    config.trace = !parser.isSet(o.quiet);
    // trickleMs and splitPauseMs are written only when their option is given and valid, so
    // otherwise they keep the values the config already had.
    if (parser.isSet(o.trickle) && !parsePauseMs(parser.value(o.trickle), config.pacing.trickleMs)) {
        message = QStringLiteral("bad --trickle value: %1").arg(parser.value(o.trickle));
        return false;
    }
    if (parser.isSet(o.split) && !parsePauseMs(parser.value(o.split), config.pacing.splitPauseMs)) {
        message = QStringLiteral("bad --split value: %1").arg(parser.value(o.split));
        return false;
    }
    config.lineEnd = parser.isSet(o.lineEnd);
    // These two options are read unconditionally: the service address is empty when not given, and
    // the folder defaults to "firmware".
    config.updateService = parser.value(o.updateService);
    config.updateFolder = parser.value(o.updateFolder);
    // Without --status, config.status keeps its incoming value.
    if (parser.isSet(o.status)) {
        const std::optional<QByteArray> status = parseStatusBytes(parser.value(o.status));
        if (!status) {
            message = QStringLiteral("bad --status value: %1").arg(parser.value(o.status));
            return false;
        }
        config.status = *status;
    }
    return true;
}

} // namespace

std::optional<QByteArray> parseStatusBytes(const QString &text)
{
    // Empty parts are kept so that "12,,00" fails on the empty piece instead of silently shifting
    // the later bytes. An empty text also fails the same way.
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.isEmpty() || parts.size() > 5)
        return std::nullopt;
    QByteArray bytes;
    for (const QString &part : parts) {
        bool ok = false;
        // Each part is hexadecimal without a prefix and may carry spaces, for example " 4f" gives
        // 0x4F. Anything above FF is refused.
        const uint value = part.trimmed().toUInt(&ok, 16);
        if (!ok || value > 0xFF)
            return std::nullopt;
        bytes.append(char(value));
    }
    // Padded with zero bytes to five: "12,40,00" gives 12 40 00 00 00.
    return bytes.leftJustified(5, '\0');
}

SimOptionsResult parseSimOptions(const QStringList &args, SimConfig &config, QString &message)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Virtual label printer for the Vexel utility."));
    // The help option is added first so that --help is recognised even next to other options.
    const QCommandLineOption help = parser.addHelpOption();
    const Options o;
    parser.addOptions({o.listen, o.pty, o.generation, o.model, o.record, o.fault, o.quiet, o.status});
    parser.addOptions({o.trickle, o.split, o.baud, o.updateService, o.updateFolder});
    parser.addOption(o.lineEnd);
    // parse expects the program name as the first argument. Unknown options and options missing a
    // value end here with the parser's own message.
    if (!parser.parse(args)) {
        message = parser.errorText();
        return SimOptionsResult::Error;
    }
    if (parser.isSet(help)) {
        message = parser.helpText();
        return SimOptionsResult::Help;
    }
    // The simulator takes no positional arguments, so the first one is reported.
    if (!parser.positionalArguments().isEmpty()) {
        message = QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().first());
        return SimOptionsResult::Error;
    }
    return applyValues(parser, o, config, message) ? SimOptionsResult::Run : SimOptionsResult::Error;
}

} // namespace vexel::sim
