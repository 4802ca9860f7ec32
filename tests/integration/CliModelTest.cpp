// vexel-cli models, features and check answer from the product data, without a printer.
#include "SimProcess.h"

#include "model/FeatureTable.h"
#include "model/HouseModels.h"
#include "model/ModelGroups.h"
#include "model/ModelNames.h"

#include <gtest/gtest.h>

namespace
{

// Nothing listens here: the commands must not need the port.
const QStringList NoPrinter{QStringLiteral("--port"), QStringLiteral("NET,127.0.0.1,1")};

// Splitting with SkipEmptyParts drops the trailing newline and any blank line, so an output of
// "a\nb\n" compares as the two entries "a" and "b".
QStringList lines(const QString &out)
{
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The order is always the unreachable port, then the model, then the command, so every command
// here runs with a model but no working printer.
CliResult cliFor(const QString &model, const QStringList &command)
{
    return RunCli(NoPrinter + QStringList{QStringLiteral("--model"), model} + command);
}

} // namespace

// The expected `models` output comes from the same product data the program reads: one line per
// shown model in HousePrinterList order, holding the shown name, its base name and its
// comma-joined groups, separated by tabs.
TEST(CliModels, ListsEveryShownModelWithItsBaseAndGroupsInEveryLanguage)
{
    QStringList expected;
    for (const QString &shown : HousePrinterList()) {
        const QString base = NamesOfShownModel(shown, nullptr).basName;
        expected.append(shown + QLatin1Char('\t') + base + QLatin1Char('\t') +
                        ModelGroupsOf(base).join(QLatin1Char(',')));
    }
    // An empty product list would make an empty output pass, so the comparison is only meaningful
    // once this holds.
    ASSERT_FALSE(expected.isEmpty());
    // The same lines must come out for both language codes, so the listing may not depend on the
    // language.
    for (const char *lang : {"1033", "2052"}) {
        const CliResult r =
            RunCli(NoPrinter + QStringList{QStringLiteral("--lang"), QString::fromLatin1(lang),
                                           QStringLiteral("models")});
        ASSERT_EQ(r.exitCode, 0) << lang << r.err.toStdString();
        EXPECT_EQ(lines(r.out), expected) << lang;
    }
}

TEST(CliModels, FeaturesAreTheTableKeysThatHoldForTheBaseModel)
{
    // Each shown name must print exactly the feature keys of its base model, in the order
    // FTNKeysOf gives them.
    for (const QString &shown : HousePrinterList()) {
        const CliResult r = cliFor(shown, {QStringLiteral("features")});
        ASSERT_EQ(r.exitCode, 0) << qPrintable(shown) << r.err.toStdString();
        EXPECT_EQ(lines(r.out), FTNKeysOf(NamesOfShownModel(shown, nullptr).basName)) << qPrintable(shown);
    }
}

TEST(CliModels, CheckAnswersEveryKeyForAMemberAndANonMember)
{
    const QList<HouseModel> &models = HouseModels();
    // For each distinct key, the first house model for which the key holds fills `member` and the
    // first for which it does not fills `other`. Later models are ignored once a slot is filled.
    for (const QString &key : FTNDistinctKeys()) {
        QString member, other;
        for (const HouseModel &m : models) {
            // `slot` is a reference, so the assignment below fills whichever of the two strings
            // FTNCheckModel picked.
            QString &slot = FTNCheckModel(key, m.name) ? member : other;
            if (slot.isEmpty())
                slot = m.name;
        }
        for (const QString &model : {member, other}) {
            // A key that holds for every house model, or for none, leaves one slot empty, and that
            // run is skipped.
            if (model.isEmpty())
                continue;
            const CliResult r = cliFor(model, {QStringLiteral("check"), key});
            EXPECT_EQ(r.exitCode, 0) << qPrintable(key) << r.err.toStdString();
            EXPECT_EQ(r.out.trimmed(), model == member ? QStringLiteral("true") : QStringLiteral("false"))
                << qPrintable(key) << " " << qPrintable(model);
        }
    }
}

TEST(CliModels, CheckEdgeCases)
{
    struct Case {
        QStringList args;
        int exitCode;
        QString out;
    };
    // An unknown key is answered "false" with exit 0. A name that differs only in case, a missing
    // --model, a missing key and an extra word after `models` are all refused with exit 2 and an
    // empty stdout.
    const Case cases[] = {
        {{QStringLiteral("--model"), QStringLiteral("VX-I400T"), QStringLiteral("check"),
          QStringLiteral("FTNNo_Nope")},
         0,
         QStringLiteral("false")},
        // a shown name is checked as its base model
        {{QStringLiteral("--model"), QStringLiteral("VX-I400T Pro"), QStringLiteral("check"),
          QStringLiteral("FTNNo_HLCD")},
         0,
         QStringLiteral("true")},
        // names are matched exactly: this one is no house model
        {{QStringLiteral("--model"), QStringLiteral("vx-i400t"), QStringLiteral("check"),
          QStringLiteral("FTNNo_HLCD")},
         2,
         QString()},
        {{QStringLiteral("check"), QStringLiteral("FTNNo_HLCD")}, 2, QString()},
        {{QStringLiteral("features")}, 2, QString()},
        {{QStringLiteral("--model"), QStringLiteral("VX-I400T"), QStringLiteral("check")}, 2, QString()},
        {{QStringLiteral("models"), QStringLiteral("extra")}, 2, QString()},
    };
    for (const Case &c : cases) {
        // Cases without --model get only the port option, which is how the missing-model refusals
        // arise.
        const CliResult r = RunCli(NoPrinter + c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << qPrintable(c.args.join(QLatin1Char(' ')));
        EXPECT_EQ(r.out.trimmed(), c.out) << qPrintable(c.args.join(QLatin1Char(' ')));
    }
}
