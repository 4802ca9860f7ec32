// The virtual printer as a house model: the product records it reads and what a
// model changes in its factory values.
#include "HouseModelTable.h"
#include "PrinterState.h"
#include "SimConfig.h"
#include "SimOptions.h"

#include <gtest/gtest.h>

using namespace vexel::sim;

namespace {
// Three records with a comment line, a blank line, CR LF line ends, spaces around an equals sign,
// and a last record that has a name and no fields, each of which the parser has to get past.
const QByteArray Records = "; comment\n"
                           "[VX-A300]\nKind=industrial\nGeneration=1\nDpi=300\nFirmware=V20.30\n\n"
                           "[VX-M72]\r\nKind = mobile\r\nGeneration=2\r\nDpi=203\r\nFirmware=2.14\r\n"
                           "[VX-Bare]\n";
} // namespace

TEST(HouseModelTest, RecordsAreReadInOrderWithTheirFields)
{
    const QList<SimHouseModel> models = parseHouseModels(Records);
    ASSERT_EQ(models.size(), 3);
    EXPECT_EQ(models[0].name, "VX-A300");
    EXPECT_EQ(models[0].kind, "industrial");
    EXPECT_EQ(models[0].generation, 1);
    EXPECT_EQ(models[0].dpi, 300);
    EXPECT_EQ(models[0].firmware, "V20.30");
    // The CR LF record with "Kind = mobile" still gives values without spaces or line ends.
    EXPECT_EQ(models[1].kind, "mobile");
    EXPECT_EQ(models[1].firmware, "2.14");
    // The bare record takes generation 2 and 203 dots per inch, the same values the generic
    // printer shows.
    EXPECT_EQ(models[2].generation, 2);
    EXPECT_EQ(models[2].dpi, 203);
}

TEST(HouseModelTest, AHouseModelAnswersWithItsResolutionWidthsAndFirmware)
{
    const QList<SimHouseModel> models = parseHouseModels(Records);
    // Built as generation 1, the model's own generation, so its firmware text is used.
    const PrinterState industrial(1, "VX-A300", models[0]);
    EXPECT_EQ(industrial.value("dpi"), QByteArray("300"));
    EXPECT_EQ(industrial.value("printer_version"), QByteArray("V20.30"));
    EXPECT_EQ(industrial.value("label_width"), QByteArray("1232"));
    // Key reads answer with raw bytes rather than text: two bytes for keys 253 and 204.
    EXPECT_EQ(industrial.keyValue(253), QByteArray("\x2c\x01", 2));
    EXPECT_EQ(industrial.keyValue(204), QByteArray("\xd0\x04", 2));
    EXPECT_EQ(industrial.value("model"), QByteArray("VX-A300"));

    const PrinterState mobile(2, "VX-M72", models[1]);
    EXPECT_EQ(mobile.value("label_width"), QByteArray("576"));
    EXPECT_EQ(mobile.value("paper_width"), QByteArray("72"));
    EXPECT_EQ(mobile.value("sw_ribbon"), QByteArray("off"));
    EXPECT_EQ(mobile.keyValue(313), QByteArray("\x00", 1));
}

TEST(HouseModelTest, FirmwareTextOnlyWhenRunningAsTheModelsGeneration)
{
    const SimHouseModel model = parseHouseModels(Records).first();
    // The record is for generation 1 but the printer runs as 2. The version falls back to the
    // generic text while dpi still comes from the model, and restoreDefaults goes back to the
    // model's 300, not to 203.
    PrinterState asText(2, "VX-A300", model);
    EXPECT_EQ(asText.value("printer_version"), QByteArray("V10.05.02"));
    EXPECT_EQ(asText.value("dpi"), QByteArray("300"));
    asText.setValue("dpi", "203");
    asText.restoreDefaults();
    EXPECT_EQ(asText.value("dpi"), QByteArray("300"));
}

TEST(HouseModelTest, AnUnknownModelKeepsTheGenericPrinter)
{
    // No record is passed and the name matches none compiled in, so no house model is attached.
    const PrinterState generic(2, "NOT-A-MODEL");
    EXPECT_FALSE(generic.houseModel().has_value());
    EXPECT_EQ(generic.value("dpi"), QByteArray("203"));
    EXPECT_EQ(generic.value("label_width"), QByteArray("832"));
}

// Every compiled-in house model starts the printer with its own generation unless
// the command line says otherwise.
TEST(HouseModelTest, TheModelChoosesTheGenerationUnlessGiven)
{
    for (const SimHouseModel &model : houseModels()) {
        SimConfig config;
        QString message;
        const QString name = QString::fromUtf8(model.name);
        ASSERT_EQ(parseSimOptions({QStringLiteral("sim"), QStringLiteral("--model"), name}, config, message),
                  SimOptionsResult::Run);
        EXPECT_EQ(config.generation, model.generation) << model.name.constData();
        // Only the generation and the model name from the command line go in; the record is not
        // passed, so the factory values must come from the name.
        const PrinterState state(config.generation, config.model);
        EXPECT_EQ(state.value("dpi"), QByteArray::number(model.dpi)) << model.name.constData();
        EXPECT_EQ(state.value("printer_version"), model.firmware) << model.name.constData();

        // Swaps the two generations: 1 gives 2 and 2 gives 1.
        const int other = 3 - model.generation;
        ASSERT_EQ(parseSimOptions({QStringLiteral("sim"), QStringLiteral("--model"), name,
                                   QStringLiteral("--generation"), QString::number(other)},
                                  config, message),
                  SimOptionsResult::Run);
        // An explicit --generation wins over the model's own.
        EXPECT_EQ(config.generation, other);
    }
}
