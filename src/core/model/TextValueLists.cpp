// Value lists of texts and options: the printer's display language, character set,
// file load method, code pages and the lists of the system options page.
#include "model/ValueList.h"
#include "model/ValueLists.h"

namespace {

// Every literal in this file is plain ASCII, so Latin-1 conversion keeps it as written.
QString lit(const char *text) { return QString::fromLatin1(text); }

// Shown whole, code included, exactly as the printer's manual lists them.
const char *const CodePages[] = {
    "1=1 : U.S.A, Standard Europe : CP_437",
    "2=2 : Katakana : CP_KATAKANA",
    "3=3 : Arabic : CP_720",
    "4=4 : Greek : CP_737",
    "5=5 : 5 : P_755",
    "8=8 : Baltic : CP_775",
    "9=9 : Multilingual : P_850",
    "12=12 : Turkish : CP_853",
    "14=14 : Cyrillic : CP_855",
    "15=15 : 15 : CP_856",
    "16=16 : Turkish : CP_857",
    "17=17 : Euro : CP_858",
    "19=19 : PORTUGUESE : P_860",
    "21=21 : Hebrew : CP_862",
    "22=22 : Canadian/French : P_863",
    "23=23 : Arabic : CP_864",
    "24=24 : Nordic : P_865",
    "25=25 : Cyrillic #2, Russian : P_866",
    "36=36 : Latin2 : CP_1250",
    "37=37 : Cyrillic : P_1251",
    "38=38 : Latin : CP_1252",
    "39=39 : Greek : CP_1253",
    "40=40 : Turkish : CP_1254",
    "41=41 : Hebrew : CP_1255",
    "42=42 : Arabic : CP_1256",
    "43=43 : Baltic Rim : CP_1257",
    "44=44 : Vietnamese : CP_1258",
    "62=62 : Latin 1 : CP_ISO8859_1",
    "63=63 : Latin 2 : CP_ISO8859_2",
    "64=64 : Latin 3 : CP_ISO8859_3",
    "65=65 : Baltic : CP_ISO8859_4",
    "66=66 : Cyrillic : CP_ISO8859_5",
    "67=67 : Arabic : CP_ISO8859_6",
    "68=68 : Greek : CP_ISO8859_7",
    "69=69 : Hebrew : CP_ISO8859_8",
    "70=70 : Turkish : CP_ISO8859_9",
    "73=73 : Latin 9 : CP_ISO8859_15",
    "77=77 : Thai Character Code 11,  TIS11 : CP_THAI11",
    "82=82 : Thai Character Code 18,  TIS18 : CP_THAI18",
    "84=84 : 84 : P_MIK",
    "85=85 : 85 : CP_IRAN",
    "86=86 : 86 : CP_IRANII",
    "87=87 : 87 : CP_LATVIAN",
};

} // namespace

void ValueLists::BuildDisplayLanguage(QStringList *list) const
{
    if (!list)
        return;
    list->clear();
    // Without a globalText callback the three entries keep their codes but show empty texts.
    auto global = [this](const char *key) {
        return m_context.globalText ? m_context.globalText(lit(key)) : QString();
    };
    list->append(MakeEntry(lit("0"), global("Lang_Word_EN")));
    list->append(MakeEntry(lit("7"), global("Lang_Word_CN")));
    list->append(MakeEntry(lit("3"), global("Lang_Word_Fy")));
}

void ValueLists::BuildCharSet(QStringList *list) const
{
    if (!list)
        return;
    list->clear();
    // Only LCID "1046" switches both entries to the other pair of text keys; codes stay "0" and
    // "1" either way.
    const bool portuguese = m_context.langId == QLatin1String("1046");
    list->append(
        MakeEntry(lit("0"), m_context.tr(portuguese ? "btnCharSet_DoubleByte" : "Lang_All_00210274_12")));
    list->append(
        MakeEntry(lit("1"), m_context.tr(portuguese ? "btnCharSet_UTF8_Encoding" : "Lang_All_00210274_13")));
}

void ValueLists::BuildFileLoadMethod(QStringList *list) const
{
    if (!list)
        return;
    list->clear();
    const QString pattern = m_context.tr("Lang_All_00210275_51");
    // QString::replace works in place, so each entry needs its own copy of the pattern; with a
    // pattern "Method {[0]}" the list becomes "0=Method 1" and "1=Method 2:UTF-8".
    QString first = pattern;
    QString second = pattern;
    list->append(MakeEntry(lit("0"), first.replace(lit("{[0]}"), lit("1"))));
    list->append(MakeEntry(lit("1"), second.replace(lit("{[0]}"), lit("2")) + lit(":UTF-8")));
}

void ValueLists::BuildCodePage(QStringList *list) const
{
    if (!list)
        return;
    list->clear();
    // Entries are already in code "=" display form, so "1=1 : U.S.A, Standard Europe : CP_437" has
    // code "1" and shows everything after the first "=".
    for (const char *entry : CodePages)
        list->append(lit(entry));
}

void ValueLists::BuildSysOptionsA(QStringList *list) const
{
    if (!list)
        return;
    list->clear();
    // Lists A and C share the texts of codes "1" and "2", and A and B share the text of code "0".
    list->append(MakeEntry(lit("0"), m_context.tr("Lang_All_00210295_11")));
    list->append(MakeEntry(lit("1"), m_context.tr("Lang_All_00010004_11")));
    list->append(MakeEntry(lit("2"), m_context.tr("Lang_All_00010005_11")));
}

void ValueLists::BuildSysOptionsB(QStringList *list) const
{
    if (!list)
        return;
    list->clear();
    list->append(MakeEntry(lit("0"), m_context.tr("Lang_All_00210295_11")));
    list->append(MakeEntry(lit("1"), m_context.tr("Lang_All_00210352_12")));
}

void ValueLists::BuildSysOptionsC(QStringList *list) const
{
    if (!list)
        return;
    list->clear();
    // The first entry has an empty code, so DisplayToCode returns an empty string for it with
    // found true, which only the found flag tells apart from a miss.
    list->append(MakeEntry(QString(), m_context.tr("SysPara_ModelDefaultChoice")));
    list->append(MakeEntry(lit("1"), m_context.tr("Lang_All_00010004_11")));
    list->append(MakeEntry(lit("2"), m_context.tr("Lang_All_00010005_11")));
}

void ValueLists::BuildSysOptionsD(QStringList *list) const
{
    if (!list)
        return;
    list->clear();
    // Code "1" comes first, so combo index 0 means code "1" and index 1 means code "0".
    list->append(MakeEntry(lit("1"), m_context.tr("Lang_All_00010004_11")));
    list->append(MakeEntry(lit("0"), m_context.tr("Lang_All_00010005_11")));
}
