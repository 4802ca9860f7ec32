// Which language the program starts in.

#include "lang/LangChoice.h"

#include <gtest/gtest.h>

namespace {

// Each case goes through ChooseLanguage with 1033 and "English" as the default. The expected ids
// give the order: a recognised switch comes first, then the system code mapped into the core set,
// then the default. Debug mode turns even "-EN" into 2052.
TEST(LangChoice, CommandLineSystemLanguageAndCoreSetFallback)
{
    // The field what is only the failure message. firstArg goes through CmdLineLangID. systemCode
    // is a numeric language code, and 0 stands for none known.
    struct Case {
        const char *what;
        const char *firstArg;
        int systemCode;
        bool debug;
        const char *id;
    };
    const Case cases[] = {
        {"-EN wins over the system language", "-EN", 2052, false, "1033"},
        {"-CN", "-CN", 1033, false, "2052"},
        {"-TW", "-TW", 1033, false, "1028"},
        {"-ES", "-ES", 1033, false, "1034"},
        {"-JP is outside the core set", "-JP", 2052, false, "1033"},
        {"-RU is outside the core set", "-RU", 2052, false, "1033"},
        {"-PT is outside the core set", "-PT", 2052, false, "1033"},
        {"switches are exact", "-en", 2052, false, "2052"},
        {"-Factory is no language", "-Factory", 1028, false, "1028"},
        {"a Spanish variant maps to 1034", "", 2058, false, "1034"},
        {"another Spanish variant", "", 20490, false, "1034"},
        {"Hong Kong maps to traditional Chinese", "", 3076, false, "1028"},
        {"Macao maps to traditional Chinese", "", 5124, false, "1028"},
        {"Japanese system falls back", "", 1041, false, "1033"},
        {"Portugal maps to 1046, then falls back", "", 2070, false, "1033"},
        {"an unknown system language falls back", "", 0, false, "1033"},
        {"debug mode ends in simplified Chinese", "-EN", 1033, true, "2052"},
    };
    for (const Case &c : cases) {
        LangChoiceInput in;
        // An empty firstArg carries no switch, so in those cases the system code decides; "-en"
        // and "-Factory" behave the same way.
        in.cmdLineID = CmdLineLangID(QString::fromUtf8(c.firstArg));
        in.systemCode = c.systemCode;
        in.debugMode = c.debug;
        in.defaultID = QStringLiteral("1033");
        in.defaultName = QStringLiteral("English");
        EXPECT_EQ(ChooseLanguage(in).id, QLatin1String(c.id)) << c.what;
    }
}

// No cmdLineID is set here, so only the system code and debug mode decide. A fallback takes
// defaultName, a system match takes the language's own name, and debug mode changes the id to 2052
// but keeps the default name.
TEST(LangChoice, FallbackTakesTheDefaultNameAndDebugKeepsIt)
{
    LangChoiceInput in;
    in.systemCode = 1041;
    in.defaultID = QStringLiteral("1033");
    in.defaultName = QStringLiteral("Default");
    EXPECT_EQ(ChooseLanguage(in).name, QStringLiteral("Default"));
    in.systemCode = 2052;
    // The same input with 2052 gives the language's own name, not defaultName.
    EXPECT_EQ(ChooseLanguage(in).name, QStringLiteral("简体中文"));
    in.debugMode = true;
    const LangChoice debug = ChooseLanguage(in);
    EXPECT_EQ(debug.id, QStringLiteral("2052"));
    EXPECT_EQ(debug.name, QStringLiteral("Default"));
}

// These are the codes the table above feeds in as systemCode. The C locale gives 0, which the
// table's last fallback case maps to 1033.
TEST(LangChoice, SystemLocalesMapToTheirCodes)
{
    EXPECT_EQ(LocaleToLCID(QLocale(QLocale::Chinese, QLocale::China)), 2052);
    EXPECT_EQ(LocaleToLCID(QLocale(QLocale::Chinese, QLocale::Taiwan)), 1028);
    EXPECT_EQ(LocaleToLCID(QLocale(QLocale::Spanish, QLocale::Mexico)), 2058);
    EXPECT_EQ(LocaleToLCID(QLocale(QLocale::Portuguese, QLocale::Brazil)), 1046);
    EXPECT_EQ(LocaleToLCID(QLocale(QLocale::English, QLocale::UnitedStates)), 1033);
    EXPECT_EQ(LocaleToLCID(QLocale::c()), 0);
}

} // namespace
