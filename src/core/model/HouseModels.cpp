/*
 * Loads the house model records and the house printer-list texts from embedded product files, each
 * read once into a function-local static on first use. HouseModels builds one record per section
 * of HouseModels.ini, in section order. FindHouseModel scans those records for an exact name. The
 * list accessors read the "House" section of ModelNames.ini.
 */
#include "model/HouseModels.h"

#include "base/EmbeddedIni.h"

const QList<HouseModel> &HouseModels()
{
    static const QList<HouseModel> models = [] {
        const EmbeddedIni ini(QStringLiteral(":/product/HouseModels.ini"));
        QList<HouseModel> list;
        for (const QString &name : ini.sections()) {
            HouseModel m;
            m.name = name;
            m.kind = ini.value(name, QStringLiteral("Kind"));
            // A missing or non-numeric "Generation" or "Dpi" reads as 0 through toInt, which
            // replaces the struct defaults of 2 and 203.
            m.generation = ini.value(name, QStringLiteral("Generation")).toInt();
            m.dpi = ini.value(name, QStringLiteral("Dpi")).toInt();
            m.firmware = ini.value(name, QStringLiteral("Firmware"));
            list.append(m);
        }
        return list;
    }();
    return models;
}

const HouseModel *FindHouseModel(const QString &name)
{
    for (const HouseModel &m : HouseModels()) {
        // Exact, case-sensitive match; the first record with that name wins, and the returned
        // pointer refers into the static list, so it stays valid.
        if (m.name == name)
            return &m;
    }
    return nullptr;
}

namespace
{

const EmbeddedIni &namesIni()
{
    static const EmbeddedIni ini(QStringLiteral(":/product/ModelNames.ini"));
    return ini;
}

} // namespace

QString HousePrinterListText()
{
    return namesIni().value(QStringLiteral("House"), QStringLiteral("PrinterList"));
}

QStringList HousePrinterList()
{
    // Empty pieces are dropped, so a comma-framed text such as ",A,B," gives the two names "A" and
    // "B".
    return HousePrinterListText().split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QString HouseSecondList()
{
    return namesIni().value(QStringLiteral("House"), QStringLiteral("SecondList"));
}
