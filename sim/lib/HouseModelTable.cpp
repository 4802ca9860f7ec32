/*
 * Reads the compiled-in house models and model-group lists, and turns a model into the settings
 * and key texts it overrides. houseModels parses the resource once through parseHouseModels,
 * findHouseModel picks a record and flags it from the group list, and houseModelDefaults derives
 * resolution, widths and media settings for PrinterState to lay over its factory values.
 */
#include "HouseModelTable.h"

#include <QFile>

namespace vexel::sim {

namespace {

// Printable width of the media each kind of printer takes, in millimetres.
int printWidthMm(const QByteArray &kind)
{
    // Any other kind, including an empty or misspelt one, gets the wider media.
    return kind == "mobile" || kind == "receipt" ? 72 : 104;
}

// Dots across the head: the width at the resolution, up to whole bytes of dots.
int printWidthDots(int mm, int dpi)
{
    // Rounds mm × dpi / 25.4 up to a whole dot: 104 mm at 300 dpi gives 312253 / 254 = 1229 dots,
    // which the next line raises to 1232.
    const int dots = int((qint64(mm) * dpi * 10 + 253) / 254);
    return (dots + 7) / 8 * 8;
}

void applyLine(SimHouseModel &model, const QByteArray &key, const QByteArray &value)
{
    // Unknown keys are ignored; a Generation other than 1 counts as 2, and a Dpi that is missing,
    // not a number or not positive falls back to 203.
    if (key == "Kind")
        model.kind = value;
    else if (key == "Generation")
        model.generation = value.toInt() == 1 ? 1 : 2;
    else if (key == "Dpi")
        model.dpi = value.toInt() > 0 ? value.toInt() : 203;
    else if (key == "Firmware")
        model.firmware = value;
}

} // namespace

QList<SimHouseModel> parseHouseModels(const QByteArray &iniText)
{
    QList<SimHouseModel> models;
    for (const QByteArray &rawLine : iniText.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            SimHouseModel model;
            model.name = line.mid(1, line.size() - 2).trimmed();
            models.append(model);
            continue;
        }
        // Lines before the first section and lines opening with '=' are dropped; a repeated key
        // overwrites the earlier value.
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && !models.isEmpty())
            applyLine(models.last(), line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return models;
}

const QList<SimHouseModel> &houseModels()
{
    // Loaded once; a resource that cannot be opened leaves the list empty for the whole run.
    static const QList<SimHouseModel> models = [] {
        QFile file(QStringLiteral(":/sim/product/HouseModels.ini"));
        return file.open(QIODevice::ReadOnly) ? parseHouseModels(file.readAll()) : QList<SimHouseModel>();
    }();
    return models;
}

bool inModelGroup(const QByteArray &group, const QByteArray &name)
{
    static const QByteArray groups = [] {
        QFile file(QStringLiteral(":/sim/product/ModelGroups.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    for (const QByteArray &rawLine : groups.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        // Only the first line for the group counts, and a name matches only with commas on both
        // sides, so "G=,A,B," matches A but "G=A,B" does not.
        if (line.startsWith(group + '='))
            return line.mid(group.size() + 1).contains(',' + name + ',');
    }
    return false;
}

std::optional<SimHouseModel> findHouseModel(const QByteArray &name)
{
    // Iterates by copy so the group flag lands on the returned record, not the shared list; with
    // repeated names the first section wins.
    for (SimHouseModel model : houseModels()) {
        if (model.name == name) {
            model.addressesInBoxOrder = inModelGroup("ModelGroupKeyParams", name);
            return model;
        }
    }
    return std::nullopt;
}

HouseModelDefaults houseModelDefaults(const SimHouseModel &model, int generation)
{
    HouseModelDefaults d;
    const QByteArray dpi = QByteArray::number(model.dpi);
    d.values.insert("dpi", dpi);
    d.keyTexts.insert(253, dpi);
    if (generation == model.generation && !model.firmware.isEmpty())
        d.values.insert("printer_version", model.firmware);

    const int mm = printWidthMm(model.kind);
    const QByteArray dots = QByteArray::number(printWidthDots(mm, model.dpi));
    d.values.insert("paper_width", QByteArray::number(mm));
    d.values.insert("label_width", dots);
    d.values.insert("print_width", dots);
    d.keyTexts.insert(204, dots);

    // Mobile and receipt printers print direct thermal, receipts on continuous paper.
    if (model.kind == "mobile" || model.kind == "receipt") {
        d.values.insert("sw_ribbon", "off");
        d.keyTexts.insert(313, "0");
    }
    if (model.kind == "receipt")
        d.values.insert("media_sensor", "continuous");
    // Some firmware keeps the model name under "printer" and the printer name under
    // "model"; their printer name differs from the model, so a mix-up shows.
    if (inModelGroup("ModelGroupNameKeysSwapped", model.name)) {
        d.values.insert("printer", model.name);
        d.values.insert("model", model.name + " Printer");
    }
    return d;
}

} // namespace vexel::sim
