// vexel-cli rtc, rfid, var, display-language and options: the accessory tools of the
// parameter page, the test page and the system page. Every input is judged before the
// port is opened (exit 2, nothing sent); a printer failure exits 1 and names the port.
#include "CliCommands.h"
#include "CliProfileFolder.h"

#include "lang/LangFile.h"
#include "model/FeatureTable.h"
#include "model/ModelNames.h"
#include "model/ValueContext.h"
#include "model/ValueList.h"
#include "model/ValueListCatalog.h"
#include "model/ValueLists.h"
#include "protocol/CommandLayer.h"
#include "tools/DisplayLanguage.h"
#include "tools/IntelligentVars.h"
#include "tools/PrinterClock.h"
#include "tools/RfidTest.h"
#include "tools/SystemOptions.h"

#include <QTimeZone>

namespace {

// Adds the port setting given by --port to the printer's message through the Cli_Err_AtPort text,
// so every printer failure of these tools exits 1 and names the port.
int printerFailure(CliContext &ctx, const PrinterError &error)
{
    return ctx.failText(ExitPrinter,
                        ToolMessage(QStringLiteral("Cli_Err_AtPort"), {error.message, ctx.options.port}));
}

int outcome(CliContext &ctx, const JobResult &result)
{
    // A JobResult tests true only when it holds a failure, so an empty result means exit 0.
    return result ? printerFailure(ctx, *result) : ExitOk;
}

/// The printer named by --model, its frame family probed once the port is open.
std::optional<ToolPrinter> namedPrinter(CliContext &ctx, int &code)
{
    // Without --model, code is set to exit 2 by ctx.fail and no printer is returned. On success
    // code is left alone, so callers preset it before calling.
    if (ctx.options.model.isEmpty()) {
        code = ctx.fail(ExitUsage, QStringLiteral("Cli_Err_NeedModel"));
        return std::nullopt;
    }
    const QString base = NamesOfShownModel(ctx.options.model).basName;
    // The feature table is pointed at the base model before any exchange, so the calls that follow
    // are answered for that model.
    SetFTNCurrentModel(base);
    return ToolPrinter{base, 0};
}

// Accepts exactly "get", or "set" with one more word; anything else exits 2 without a message.
int runRtc(CliContext &ctx, const QStringList &args)
{
    // Both directions use this computer's zone, so a clock that is read and then set back keeps
    // the same local time.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const bool get = args == QStringList{QStringLiteral("get")};
    const bool set = args.size() == 2 && args.at(0) == QLatin1String("set");
    if (!get && !set)
        return ExitUsage;
    std::optional<QDateTime> moment;
    if (set) {
        // "--now" takes the computer's current time; any other text goes through MomentOfText in
        // the system zone.
        moment = args.at(1) == QLatin1String("--now") ? QDateTime::currentDateTime()
                                                      : MomentOfText(args.at(1), zone);
        // The time text is judged before --model is checked, so a bad moment exits 2 even when no
        // model is given.
        if (!moment)
            return ctx.fail(ExitUsage, QStringLiteral("Lang_All_00210007_11"));
    }
    int code = ExitUsage;
    const std::optional<ToolPrinter> printer = namedPrinter(ctx, code);
    if (!printer)
        return code;
    if (set)
        return outcome(ctx, WritePrinterClock(Cmd(), *printer, *moment, zone));
    QDateTime read;
    // The read moment comes back through read and is printed with TextOfMoment in the same zone as
    // the write uses.
    if (JobResult fault = ReadPrinterClock(Cmd(), *printer, zone, read))
        return printerFailure(ctx, *fault);
    ctx.out << TextOfMoment(read, zone) << Qt::endl;
    return ExitOk;
}

int rfidTag(CliContext &ctx, const QStringList &args)
{
    // args.at(0) is "read". Length and area are optional: "rfid read" reads RfidReadLengthHigh
    // from EPC (area 0), and "rfid read 12 tid" reads 12 from TID (area 1).
    const QString length = args.value(1, QString::number(RfidReadLengthHigh));
    const QString area = args.value(2, QStringLiteral("epc"));
    // More than three words, or an area other than epc or tid, exits 2 before the length is looked
    // at.
    if (args.size() > 3 || (area != QLatin1String("epc") && area != QLatin1String("tid")))
        return ExitUsage;
    // The length text is judged by RfidReadLengthFault first, so toInt only sees text that passed
    // that check.
    if (const QString fault = RfidReadLengthFault(length); !fault.isEmpty())
        return ctx.failText(ExitUsage, fault);
    QString tag;
    if (JobResult fault = ReadRfidTag(Cmd(), length.toInt(), area == QLatin1String("epc") ? 0 : 1, tag))
        return printerFailure(ctx, *fault);
    ctx.out << tag << Qt::endl;
    return ExitOk;
}

/// Without a value the setting is printed; "power" is the read and the write power.
int rfidSetting(CliContext &ctx, const QStringList &args)
{
    QList<const RfidSetting *> settings;
    // "power" expands to the read and the write power. Any other name goes through
    // FindRfidSetting, and an unknown name leaves the list empty, which exits 2.
    if (args.at(0) == QLatin1String("power"))
        settings = {FindRfidSetting(QStringLiteral("read-power")),
                    FindRfidSetting(QStringLiteral("write-power"))};
    else if (const RfidSetting *one = FindRfidSetting(args.at(0)))
        settings = {one};
    if (settings.isEmpty() || args.size() > 2)
        return ExitUsage;
    // Every setting's value is checked before any is written, so a value refused for either power
    // sends nothing. A printer failure during the second write returns exit 1 with the first write
    // already done.
    if (args.size() == 2) {
        for (const RfidSetting *s : settings) {
            if (const QString fault = RfidValueFault(*s, args.at(1)); !fault.isEmpty())
                return ctx.failText(ExitUsage, fault);
        }
        for (const RfidSetting *s : settings) {
            if (JobResult fault = WriteRfidValue(Cmd(), *s, args.at(1)))
                return printerFailure(ctx, *fault);
        }
        return ExitOk;
    }
    for (const RfidSetting *s : settings) {
        QString value;
        if (JobResult fault = ReadRfidValue(Cmd(), *s, value))
            return printerFailure(ctx, *fault);
        // With two settings each line starts with the setting's name and a tab; a single setting
        // prints only its value.
        ctx.out << (settings.size() > 1 ? QLatin1String(s->name) + QLatin1Char('\t') : QString()) << value
                << Qt::endl;
    }
    return ExitOk;
}

int runRfid(CliContext &ctx, const QStringList &args)
{
    if (args.isEmpty())
        return ExitUsage;
    // "read" routes to the tag read whatever follows it. Only a lone "calibrate" calibrates, and
    // every other first word is treated as a setting name.
    if (args.at(0) == QLatin1String("read"))
        return rfidTag(ctx, args);
    if (args == QStringList{QStringLiteral("calibrate")})
        return outcome(ctx, CalibrateRfid(Cmd()));
    return rfidSetting(ctx, args);
}

std::optional<int> variableRow(const QString &text)
{
    bool ok = false;
    const int row = text.toInt(&ok);
    // The row must parse as an integer from 1 to IntelligentVarCount. "0", "x" or a number above
    // the count give nullopt, and the caller reports the text as a bad value.
    return ok && row >= 1 && row <= IntelligentVarCount ? std::optional<int>(row) : std::nullopt;
}

int runVar(CliContext &ctx, const QStringList &args)
{
    const bool get = args.size() == 2 && args.at(0) == QLatin1String("get");
    const bool set = args.size() == 3 && args.at(0) == QLatin1String("set");
    if (!get && !set)
        return ExitUsage;
    const std::optional<int> row = variableRow(args.at(1));
    if (!row)
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadValue"), args.at(1));
    if (set) {
        // The text to store is checked by IntelligentVarFault before anything is sent.
        if (const QString fault = IntelligentVarFault(args.at(2)); !fault.isEmpty())
            return ctx.failText(ExitUsage, fault);
        return outcome(ctx, WriteIntelligentVar(Cmd(), *row, args.at(2)));
    }
    QString text;
    bool got = false;
    // A read can fail in two ways: the exchange fails (a JobResult), or it succeeds without a
    // value (got stays false). In the second case ReadFailure(Cmd()) supplies the error to report.
    if (JobResult fault = ReadIntelligentVar(Cmd(), *row, text, got))
        return printerFailure(ctx, *fault);
    if (!got)
        return printerFailure(ctx, ReadFailure(Cmd()));
    ctx.out << text << Qt::endl;
    return ExitOk;
}

/// The display languages the model offers: "code<TAB>name" entries of the value table.
QStringList displayLanguages()
{
    ValueLists lists(LiveValueContext());
    QStringList list;
    // The entries are those the cmbDisplayLang combo would list. If the list comes back empty,
    // every code given to display-language is refused.
    BuildValueListByCombo(lists, QStringLiteral("cmbDisplayLang"), &list);
    return list;
}

int runDisplayLanguage(CliContext &ctx, const QStringList &args)
{
    if (args.size() > 1)
        return ExitUsage;
    // The printer and model are settled before the choices are built, so the feature table already
    // names the base model when the list is made.
    int code = ExitUsage;
    const std::optional<ToolPrinter> printer = namedPrinter(ctx, code);
    if (!printer)
        return code;
    const QStringList choices = displayLanguages();
    // Finds the whole "code<TAB>name" entry whose code equals the wanted text, or nothing.
    auto named = [&choices](const QString &wanted) {
        const auto it = std::find_if(choices.begin(), choices.end(),
                                     [&wanted](const QString &entry) { return EntryCode(entry) == wanted; });
        return it == choices.end() ? std::optional<QString>() : std::optional<QString>(*it);
    };
    if (args.size() == 1) {
        // A code must be one the model offers; the bare code, not the whole entry, is written.
        if (!named(args.at(0)))
            return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadValue"), args.at(0));
        return outcome(ctx, WriteDisplayLanguage(Cmd(), *printer, args.at(0)));
    }
    QString current;
    if (JobResult fault = ReadDisplayLanguage(Cmd(), *printer, current))
        return printerFailure(ctx, *fault);
    // The code read back is shown as its full entry when the model offers it, else as the raw
    // code.
    ctx.out << named(current).value_or(current) << Qt::endl;
    return ExitOk;
}

int runOptions(CliContext &ctx, const QStringList &args)
{
    const bool get = args.size() == 2 && args.at(0) == QLatin1String("get");
    const bool set = args.size() == 3 && args.at(0) == QLatin1String("set");
    if (!get && !set)
        return ExitUsage;
    // These options live in the profile folder, not in the printer; runOptions exchanges nothing
    // with the port.
    const SystemOptionRow *row = FindSystemOption(args.at(1));
    if (!row)
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadValue"), args.at(1));
    // --model is required only for rows marked perPrinter; other keys run without it.
    if (row->perPrinter && ctx.options.model.isEmpty())
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_NeedModel"));
    // The base name is set even when --model is empty, so the feature table always follows this
    // invocation.
    const QString model = NamesOfShownModel(ctx.options.model).basName;
    SetFTNCurrentModel(model);
    const QString folder = CliProfileFolder();
    if (folder.isEmpty())
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_NoProfileFolder"));
    // The store is keyed by the shown model name as given, not by its base name.
    const SystemOptions options(folder, ctx.options.model);
    if (get) {
        ctx.out << options.Read(*row) << Qt::endl;
        return ExitOk;
    }
    // A new value must be a code of the row's own combo list, for the model just set.
    ValueLists lists(LiveValueContext());
    QStringList choices;
    BuildValueListByCombo(lists, QString::fromLatin1(row->combo), &choices);
    if (std::none_of(choices.begin(), choices.end(),
                     [&args](const QString &entry) { return EntryCode(entry) == args.at(2); }))
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadValue"), args.at(2));
    // A write that the store refuses exits 1 and names the folder.
    if (!options.Write(*row, args.at(2)))
        return ctx.fail(ExitPrinter, QStringLiteral("Cli_Err_OptionsNotWritten"), folder);
    return ExitOk;
}

} // namespace

const QList<CliCommand> &ToolCommands()
{
    // Built once on first call and shared by reference. main joins it with the other tables for
    // the command lookup and the usage text.
    static const QList<CliCommand> commands = {
        {"rtc",
         "rtc get | rtc set --now|\"YYYY-MM-DD HH:MM:SS\"   the printer's clock, in this computer's zone "
         "(needs --model)",
         runRtc},
        {"rfid",
         "rfid read [LENGTH] [epc|tid] | rfid power|read-power|write-power|offset [N] | rfid calibrate",
         runRfid},
        {"var",
         "var get N | var set N TEXT      intelligent variable N (1 to 5): up to 16 letters and digits",
         runVar},
        {"display-language", "display-language [CODE]      the printer's display language (needs --model)",
         runDisplayLanguage},
        {"options",
         "options get KEY | options set KEY CODE   system options: check-firmware-at-start, "
         "check-firmware-on-change, dpl-module-style, auto-language (the last two need --model)",
         runOptions},
    };
    return commands;
}
