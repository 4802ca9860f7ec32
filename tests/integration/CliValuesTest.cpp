// vexel-cli values for every house model, and the virtual printer as every house
// model, against the product data.
#include "SimProcess.h"

#include "lang/LangFile.h"
#include "model/FeatureTable.h"
#include "model/HouseModels.h"
#include "model/ModelGroups.h"
#include "model/ModelNames.h"
#include "model/ValueList.h"
#include "model/ValueListCatalog.h"

#include <gtest/gtest.h>

namespace {

// Splits output into lines, dropping empty ones, including the one after a trailing newline.
QStringList lines(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Runs values without a port, so the lists come from the model data alone; the language defaults
// to 1033.
CliResult values(const QString &model, const QString &combo, const QStringList &extra = {},
                 const QString &lang = QStringLiteral("1033"))
{
    return RunCli(QStringList{QStringLiteral("--model"), model, QStringLiteral("--lang"), lang,
                              QStringLiteral("values"), combo} + extra);
}

/// The codes core builds in-process for a base model on the text path.
QStringList expectedCodes(const QString &base, const QString &combo, int generation)
{
    // Sets the current model for the whole process, so each call must set it again before building
    // a list for another model.
    SetFTNCurrentModel(base);
    ValueContext context = LiveValueContext();
    context.protocolGeneration = generation;
    // Auto-language is forced off, matching what the CLI shows when no user choice has been
    // stored.
    context.autoLanguageByDefault = [] { return false; };
    ValueLists lists(context);
    QStringList list;
    // BuildValueListByCombo must succeed; on failure the test is marked failed and the codes
    // gathered so far are returned.
    EXPECT_TRUE(BuildValueListByCombo(lists, combo, &list));
    QStringList codes;
    for (const QString &entry : list)
        codes.append(EntryCode(entry));
    return codes;
}

// Keeps only each entry's code, so lists can be compared whatever language their display text is
// in.
QStringList codesOf(const QStringList &output)
{
    QStringList codes;
    for (const QString &line : output)
        codes.append(EntryCode(line));
    return codes;
}

/// The first house model with the feature, or empty.
QString modelWith(const QString &key)
{
    // Goes by the order of HouseModels(), so the same model is picked on every run; an empty
    // result makes the caller's ASSERT fail.
    for (const HouseModel &model : HouseModels()) {
        if (FTNCheckModel(key, model.name))
            return model.name;
    }
    return QString();
}

} // namespace

TEST(CliValues, EveryHouseModelGetsTheCoreListsOnBothPaths)
{
    const QStringList combos{QStringLiteral("cmbPaperSensor"), QStringLiteral("cmbProtocol"),
                             QStringLiteral("cmbZMediaPowerUp")};
    // Each model is checked on both generations for three combos, comparing the CLI's codes with
    // those core builds in-process.
    for (const HouseModel &model : HouseModels()) {
        if (model.name == AutoLanguageDefaultModel())
            continue; // its language list depends on the user's choice, tested below
        for (const QString &combo : combos) {
            for (const int generation : {1, 2}) {
                const CliResult r = values(model.name, combo, {QStringLiteral("--generation"),
                                                               QString::number(generation)});
                ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
                EXPECT_EQ(codesOf(lines(r.out)), expectedCodes(model.name, combo, generation))
                    << model.name.toStdString() << " " << combo.toStdString() << " " << generation;
            }
        }
    }
}

TEST(CliValues, EveryLanguageShowsEveryChoiceUnderTheSameCodes)
{
    const QString plain = HouseModels().first().name;
    // The reduced group is a comma-separated list; its first name stands for the group.
    const QString reduced = ModelGroupReduced().split(QLatin1Char(','), Qt::SkipEmptyParts).first();
    for (const QString &combo : ValueListComboNames()) {
        // The reduced model's own lists are empty for every other model.
        const bool reducedOnly = combo == QLatin1String("cmbPrintMode") || combo == QLatin1String("cmbRiband");
        const QString model = reducedOnly ? reduced : plain;
        const CliResult english = values(model, combo);
        ASSERT_EQ(english.exitCode, 0) << combo.toStdString();
        // In every known language the codes must match the default-language run exactly and no
        // entry may show empty text.
        for (const QString &lcid : KnownLangIDs()) {
            const CliResult shown = values(model, combo, {}, lcid);
            ASSERT_EQ(shown.exitCode, 0) << combo.toStdString() << " " << lcid.toStdString();
            EXPECT_EQ(codesOf(lines(shown.out)), codesOf(lines(english.out)))
                << combo.toStdString() << " " << lcid.toStdString();
            for (const QString &line : lines(shown.out)) {
                EXPECT_FALSE(EntryDisplay(line).isEmpty())
                    << combo.toStdString() << " " << lcid.toStdString() << ": " << line.toStdString();
            }
        }
    }
    // Entries print as code=text: the same code "auto" with Chinese text under 2052 and English
    // text under the default language.
    EXPECT_EQ(lines(values(plain, QStringLiteral("cmbSensorSelect"), {}, QStringLiteral("2052")).out).first(),
              QStringLiteral("auto=自动"));
    EXPECT_EQ(lines(values(plain, QStringLiteral("cmbSensorSelect")).out).first(), QStringLiteral("auto=Automatic"));
}

TEST(CliValues, ModelRulesShowThroughTheCli)
{
    const QString ribbonModel = modelWith(QStringLiteral("FTNNo_IsRibbon_Cmb1"));
    ASSERT_FALSE(ribbonModel.isEmpty());
    // The chosen model must be neither key-parameter nor no-text, so its default list comes from
    // the text path.
    ASSERT_FALSE(InModelList(ribbonModel, ModelGroupKeyParams()) ||
                 InModelList(ribbonModel, ModelGroupNoTextParams()));
    // On the text path the ribbon list has the single entry on=ON; on generation 1 it has two
    // numbered entries.
    EXPECT_EQ(values(ribbonModel, QStringLiteral("cmbRibbon")).out, QStringLiteral("on=ON\n"));
    EXPECT_EQ(values(ribbonModel, QStringLiteral("cmbRibbon"),
                     {QStringLiteral("--generation"), QStringLiteral("1")})
                  .out,
              QStringLiteral("1=ON\n0=OFF\n"));

    // The first model of the key-parameter lead group, whose power-up list has codes 1 and 0 and
    // whose protocol list has 2=ZPL.
    const QString lead = ModelGroupKeyParamsLead().split(QLatin1Char(','), Qt::SkipEmptyParts).first();
    EXPECT_EQ(codesOf(lines(values(lead, QStringLiteral("cmbZMediaPowerUp")).out)),
              (QStringList{QStringLiteral("1"), QStringLiteral("0")}));
    EXPECT_TRUE(lines(values(lead, QStringLiteral("cmbProtocol")).out).contains(QStringLiteral("2=ZPL")));

    // A plain desktop printer on the key path numbers ZPL 1, unlike the key group.
    const QString plain = QStringLiteral("VX-D100T");
    // Preconditions: the plain model is outside the key-parameter group and has neither of the two
    // feature flags, so its key-path numbering is the plain one.
    ASSERT_FALSE(InModelList(plain, ModelGroupKeyParams()) ||
                 FTNCheckModel(QStringLiteral("FTNNo_ZljType1"), plain) ||
                 FTNCheckModel(QStringLiteral("FTNNo_ZljType2"), plain));
    EXPECT_TRUE(lines(values(plain, QStringLiteral("cmbProtocol"),
                             {QStringLiteral("--generation"), QStringLiteral("1")})
                          .out)
                    .contains(QStringLiteral("1=ZPL")));

    // The model that chooses its language automatically until the user says otherwise.
    const QString autoModel = AutoLanguageDefaultModel();
    // The feature is checked against the model's base name, while the list below is built for the
    // shown name.
    ASSERT_TRUE(FTNCheckModel(QStringLiteral("FTNNo_ProtocolType_Auto_Support__01_IsY"),
                              NamesOfShownModel(autoModel).basName));
    EXPECT_TRUE(
        lines(values(autoModel, QStringLiteral("cmbProtocol")).out).contains(QStringLiteral("AUTO=AUTO*")));
    const QString otherAuto = QStringLiteral("VX-I430T");
    ASSERT_TRUE(FTNCheckModel(QStringLiteral("FTNNo_ProtocolType_Auto_Support__01_IsY"), otherAuto));
    // Having the auto-protocol feature is not enough; this model's list must not show AUTO at all.
    EXPECT_FALSE(values(otherAuto, QStringLiteral("cmbProtocol")).out.contains(QStringLiteral("AUTO")));
}

TEST(CliValues, BadUseExitsTwo)
{
    // Without --model values cannot pick a list and exits 2.
    EXPECT_EQ(RunCli({QStringLiteral("values"), QStringLiteral("cmbRibbon")}).exitCode, 2);
    const CliResult unknown = values(QStringLiteral("VX-D100T"), QStringLiteral("cmbNoSuchThing"));
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("cmbNoSuchThing")));
    // Generation 3 is refused, and so is --generation with no value after it.
    EXPECT_EQ(values(QStringLiteral("VX-D100T"), QStringLiteral("cmbRibbon"),
                     {QStringLiteral("--generation"), QStringLiteral("3")}).exitCode, 2);
    EXPECT_EQ(
        values(QStringLiteral("VX-D100T"), QStringLiteral("cmbRibbon"), {QStringLiteral("--generation")})
            .exitCode,
        2);
}

TEST(SimHouseModels, EveryHouseModelAnswersWithItsGenerationAndResolution)
{
    for (const HouseModel &model : HouseModels()) {
        // A fresh simulator per model, started only with that model's name.
        SimProcess sim;
        ASSERT_TRUE(sim.start({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                               QStringLiteral("--model"), model.name, QStringLiteral("--quiet")}))
            << model.name.toStdString();
        const QStringList port{QStringLiteral("--port"), sim.netSetting(), QStringLiteral("--model"),
                               model.name};
        const CliResult probe = RunCli(port + QStringList{QStringLiteral("probe")});
        // probe must print the model's generation, and getval dpi the model's resolution.
        EXPECT_EQ(probe.out.trimmed(), QString::number(model.generation)) << model.name.toStdString();
        const CliResult dpi = RunCli(port + QStringList{QStringLiteral("getval"), QStringLiteral("dpi")});
        EXPECT_EQ(dpi.out.trimmed(), QString::number(model.dpi)) << model.name.toStdString();
        // Some firmware keeps the model name under "printer" (and the printer name under "model").
        const bool swapped =
            ModelGroupNameKeysSwapped().contains(QLatin1Char(',') + model.name + QLatin1Char(','));
        const QString key = swapped ? QStringLiteral("printer") : QStringLiteral("model");
        const CliResult name = RunCli(port + QStringList{QStringLiteral("getval"), key});
        EXPECT_EQ(name.out.trimmed(), model.name);
    }
}
