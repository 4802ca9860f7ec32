/*
 * Maps between Qt locales and Windows language codes through one ordered table and picks the
 * start-up language: the command-line code, else the mapped system code, checked against the core
 * list with the base file's default as fallback.
 */
#include "lang/LangChoice.h"

#include "lang/TextLists.h"

#include <array>

namespace {
struct LocaleCode {
    QLocale::Language language;
    QLocale::Territory territory; // AnyTerritory: every other territory of the language
    int lcid;
};

// The first row of a language whose territory matches wins; the AnyTerritory row ends it.
constexpr std::array<LocaleCode, 20> localeCodes = {{
    {QLocale::Chinese, QLocale::China, 2052},
    {QLocale::Chinese, QLocale::Taiwan, 1028},
    {QLocale::Chinese, QLocale::HongKong, 3076},
    {QLocale::Chinese, QLocale::Macao, 5124},
    {QLocale::Chinese, QLocale::Singapore, 4100},
    {QLocale::Chinese, QLocale::AnyTerritory, 2052},
    {QLocale::English, QLocale::UnitedKingdom, 2057},
    {QLocale::English, QLocale::AnyTerritory, 1033},
    {QLocale::Spanish, QLocale::Mexico, 2058},
    {QLocale::Spanish, QLocale::Argentina, 11274},
    {QLocale::Spanish, QLocale::AnyTerritory, 3082},
    {QLocale::French, QLocale::AnyTerritory, 1036},
    {QLocale::Japanese, QLocale::AnyTerritory, 1041},
    {QLocale::Russian, QLocale::AnyTerritory, 1049},
    {QLocale::Portuguese, QLocale::Portugal, 2070},
    {QLocale::Portuguese, QLocale::AnyTerritory, 1046},
    {QLocale::German, QLocale::AnyTerritory, 1031},
    {QLocale::Italian, QLocale::AnyTerritory, 1040},
    {QLocale::Korean, QLocale::AnyTerritory, 1042},
    {QLocale::Dutch, QLocale::AnyTerritory, 1043},
}};

// The first row carrying the code wins, so 2052 gives China rather than the Chinese AnyTerritory
// row. A Spanish code missing from the table, such as 1034, still gives Spain through
// MapSystemLangCode; anything else gives the C locale.
QLocale localeOf(int code)
{
    for (const LocaleCode &c : localeCodes) {
        if (c.lcid == code)
            return QLocale(c.language, c.territory);
    }
    if (MapSystemLangCode(code) == 1034)
        return QLocale(QLocale::Spanish, QLocale::Spain);
    return QLocale::c();
}
} // namespace

QString CmdLineLangID(const QString &firstArg)
{
    static const QList<QPair<QString, QString>> switches = {
        {QStringLiteral("-CN"), QStringLiteral("2052")}, {QStringLiteral("-EN"), QStringLiteral("1033")},
        {QStringLiteral("-TW"), QStringLiteral("1028")}, {QStringLiteral("-JP"), QStringLiteral("1041")},
        {QStringLiteral("-RU"), QStringLiteral("1049")}, {QStringLiteral("-PT"), QStringLiteral("1046")},
        {QStringLiteral("-ES"), QStringLiteral("1034")}};
    for (const auto &s : switches) {
        if (s.first == firstArg)
            return s.second;
    }
    return QString();
}

int MapSystemLangCode(int code)
{
    static const QList<int> spanish = {1034,  2058,  3082,  4106,  5130,  6154,  7178,  8202,  9226,  10250,
                                       11274, 12298, 13322, 14346, 15370, 16394, 17418, 18442, 19466, 20490};
    // The list is 1034 and every step of 1024 up to 20490; each maps to 1034, the code of the
    // "-ES" switch and of the core list.
    if (spanish.contains(code))
        return 1034;
    if (code == 2070)
        return 1046;
    if (code == 3076 || code == 5124)
        return 1028;
    return code;
}

int LocaleToLCID(const QLocale &locale)
{
    // Rows are tried in order, so a territory row must stand before its language's AnyTerritory
    // row: English in the UK gives 2057, English in Australia 1033.
    for (const LocaleCode &c : localeCodes) {
        if (c.language == locale.language()
            && (c.territory == QLocale::AnyTerritory || c.territory == locale.territory()))
            return c.lcid;
    }
    return 0;
}

QString LCIDDisplayName(int code)
{
    const QLocale locale = localeOf(code);
    // The C locale from localeOf marks an unknown code and becomes an empty name.
    return locale == QLocale::c() ? QString() : locale.nativeLanguageName();
}

LangChoice ChooseLanguage(const LangChoiceInput &in)
{
    const int mapped = MapSystemLangCode(in.systemCode);
    LangChoice choice;
    choice.id = in.cmdLineID.isEmpty() ? QString::number(mapped) : in.cmdLineID;
    // Debug mode overrides both codes with 1049, yet the name is still taken from the system code.
    if (in.debugMode)
        choice.id = QStringLiteral("1049");
    choice.name = LCIDDisplayName(mapped);
    // Membership is tested with commas on both sides, so a stray code such as "0" or
    // "10" never passes for one of the core languages.
    if (!InCommaList(choice.id, CoreLangIDs)) {
        // Anything outside the core list falls back: a Japanese system (1041) without a switch
        // gets the base file's default ID and name. In debug mode 1049 is not core either, so
        // debug always ends at 2052.
        choice.id = in.debugMode ? QStringLiteral("2052") : in.defaultID;
        choice.name = in.defaultName;
    }
    return choice;
}
