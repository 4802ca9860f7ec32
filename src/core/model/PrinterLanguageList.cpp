// The printer-language list and its codes: which languages the connected model
// offers, in which order, and the code each one carries on the two parameter paths.
#include "model/ValueList.h"
#include "model/ValueLists.h"

namespace {

// Each language has a word code for models off the key-parameter path and two digit codes for
// models on it.
struct LanguageCodes {
    const char *word;
    const char *keyParamsDigit; // ModelGroupKeyParams
    const char *otherDigit;     // every other key-path printer
};

// Automatic, and any value outside the listed cases, falls through to "AUTO" with digit 0.
LanguageCodes codesOf(PrinterLanguage language)
{
    switch (language) {
    case PrinterLanguage::Tspl:
        return {"TSPL", "1", "4"};
    case PrinterLanguage::Epl:
        return {"EPL", "3", "2"};
    case PrinterLanguage::Zpl:
        return {"ZPL", "2", "1"};
    case PrinterLanguage::Dpl:
        return {"DPL", "4", "3"};
    case PrinterLanguage::Automatic:
        break;
    }
    return {"AUTO", "0", "0"};
}

// Matches by each entry's code as EntryCode gives it, not by its label.
bool hasCode(const QStringList &list, const QString &code)
{
    for (const QString &entry : list) {
        if (EntryCode(entry) == code)
            return true;
    }
    return false;
}

} // namespace

// For example, EPL gives "EPL" off the key path, "3" for ModelGroupKeyParams and "2" for every
// other key-path model.
QString ValueLists::PrinterLanguageCode(PrinterLanguage language) const
{
    const LanguageCodes codes = codesOf(language);
    if (!usesKeyParams())
        return QString::fromLatin1(codes.word);
    return QString::fromLatin1(m_context.in("ModelGroupKeyParams") ? codes.keyParamsDigit : codes.otherDigit);
}

void ValueLists::BuildPrinterLanguage(QStringList *list) const
{
    // A null list is ignored.
    if (!list)
        return;
    list->clear();
    // Both context callbacks are optional and are tested before they are called. An empty choice
    // is turned into "1" when automatic selection is the default.
    QString userChoice = m_context.userSetting
                             ? m_context.userSetting(QStringLiteral("ProtocolType_Auto_Support_Para1"))
                             : QString();
    if (userChoice.isEmpty() && m_context.autoLanguageByDefault && m_context.autoLanguageByDefault())
        userChoice = QStringLiteral("1");
    const bool autoSupport = m_context.has("FTNNo_ProtocolType_Auto_Support__01_IsY");
    const bool lead = m_context.in("ModelGroupKeyParamsLead");

    auto add = [&](PrinterLanguage language) {
        const QString code = PrinterLanguageCode(language);
        // The label is always the language word, even when the code is a digit.
        if (language != PrinterLanguage::Automatic) {
            list->append(MakeEntry(code, QString::fromLatin1(codesOf(language).word)));
            return;
        }
        // Offered unless the model makes it a user choice the user has not taken.
        if (autoSupport && userChoice != QLatin1String("1"))
            return;
        // The star marks an automatic entry that the model offers as a user choice.
        list->append(MakeEntry(code, autoSupport ? QStringLiteral("AUTO*") : QStringLiteral("AUTO")));
    };

    // The base list depends on the model's language type. Type 1 wins over type 2, and the third
    // branch runs only without the default-type flag and outside the lead group. In every other
    // case the list is empty before the extras are added.
    if (m_context.has("FTNNo_ZljType1")) {
        add(PrinterLanguage::Tspl);
        add(PrinterLanguage::Epl);
        add(PrinterLanguage::Zpl);
    } else if (m_context.has("FTNNo_ZljType2")) {
        add(PrinterLanguage::Zpl);
    } else if (!m_context.has("FTNNo_ZljType_UseDefTypeIsN") && !lead) {
        add(PrinterLanguage::Automatic);
        add(PrinterLanguage::Zpl);
        add(PrinterLanguage::Dpl);
        add(PrinterLanguage::Epl);
    }

    // Each extra is added when its flag is set. TSPL and ZPL are also added for the lead group.
    const struct {
        const char *key;
        bool orLead;
        PrinterLanguage language;
    } extras[] = {
        {"FTNNo_Zlj_Auto_GetAndSetIsY", false, PrinterLanguage::Automatic},
        {"FTNNo_Zlj_Tspl_GetAndSetIsY", true, PrinterLanguage::Tspl},
        {"FTNNo_Zlj_Epl_GetAndSetIsY", false, PrinterLanguage::Epl},
        {"FTNNo_Zlj_Zpl_GetAndSetIsY", true, PrinterLanguage::Zpl},
        {"FTNNo_Zlj_Dpl_GetAndSetIsY", false, PrinterLanguage::Dpl},
    };
    for (const auto &extra : extras) {
        // Duplicates are found by code, so a type-1 model with the ZPL flag keeps its single ZPL
        // entry. An extra Automatic can still be skipped inside add.
        if ((m_context.has(extra.key) || (extra.orLead && lead)) &&
            !hasCode(*list, PrinterLanguageCode(extra.language)))
            add(extra.language);
    }
}
