/*
 * Maps combo control names to the ValueLists builder that fills each one, in a table built once on
 * first use. ValueListComboNames returns the names in table order. BuildValueListByCombo runs the
 * builder of the first matching name. Several names share one builder: the three interface
 * switches, and the two firmware check combos. The paper-sensor and sensor-select builders are
 * non-const, so building those lists also updates the markers in the ValueLists passed in.
 */
#include "model/ValueListCatalog.h"

#include "model/ValueList.h"

#include <functional>

namespace {

using Builder = std::function<void(ValueLists &, QStringList *)>;

// combo is the exact control name to match; build fills a list from the given ValueLists.
struct CatalogEntry {
    const char *combo;
    Builder build;
};

// Wraps a const builder that takes only the list as a capture-free callable, with the member
// function fixed as a template argument.
template <void (ValueLists::*Fn)(QStringList *) const>
Builder plain()
{
    return [](ValueLists &lists, QStringList *list) { (lists.*Fn)(list); };
}

const QList<CatalogEntry> &catalog()
{
    // A function-local static is built once on first call, and C++ makes that initialisation
    // thread-safe.
    static const QList<CatalogEntry> entries = {
        {"cmbRibbon", plain<&ValueLists::BuildRibbon>()},
        {"cmbZMediaPowerUp", plain<&ValueLists::BuildMediaPowerUp>()},
        {"cmbZHeadClose", plain<&ValueLists::BuildHeadClose>()},
        {"cmbPaperSensor",
         [](ValueLists &l, QStringList *list) { l.BuildPaperSensor(list, ForConnectedModel); }},
        {"cmbSensorSelect",
         [](ValueLists &l, QStringList *list) { l.BuildSensorSelect(list, ForConnectedModel); }},
        {"cmbProtocol", plain<&ValueLists::BuildPrinterLanguage>()},
        {"cmbZPrintMode", plain<&ValueLists::BuildZPrintMode>()},
        {"cmbAction",
         [](ValueLists &l, QStringList *list) {
             // BuildPostPrintActions takes no list, so this entry checks for null and clears the
             // list itself.
             if (!list)
                 return;
             list->clear();
             const PostPrintActions actions = l.BuildPostPrintActions();
             // Pairs each code with the display at the same index, walking the length of the code
             // list.
             for (qsizetype i = 0; i < actions.codes.size(); ++i)
                 list->append(MakeEntry(actions.codes.at(i), actions.displays.at(i)));
         }},
        {"cbbParity", plain<&ValueLists::BuildParity>()},
        {"cbbStopBits", plain<&ValueLists::BuildStopBits>()},
        {"cbbFlowControl", plain<&ValueLists::BuildFlowControl>()},
        {"cmbPrintMode", plain<&ValueLists::BuildReducedPrintMode>()},
        {"cmbRiband", plain<&ValueLists::BuildReducedRibbon>()},
        {"cmbBtSimplePairing", plain<&ValueLists::BuildBtSimplePairing>()},
        {"cmbDHCP", plain<&ValueLists::BuildDhcp>()},
        {"cmbDisplayLang", plain<&ValueLists::BuildDisplayLanguage>()},
        {"cmbDControlCodes", plain<&ValueLists::BuildDplControlCodes>()},
        {"cmbCharSet", plain<&ValueLists::BuildCharSet>()},
        {"cmbFileLoadMethod", plain<&ValueLists::BuildFileLoadMethod>()},
        {"cmbCodepage", plain<&ValueLists::BuildCodePage>()},
        {"cmbReprintAfterError", plain<&ValueLists::BuildReprintAfterError>()},
        {"cmbWlanKeyRequire", plain<&ValueLists::BuildWlanKeyRequire>()},
        {"cmbEthSwitch", plain<&ValueLists::BuildInterfaceSwitch>()},
        {"cmbWlanSwitch", plain<&ValueLists::BuildInterfaceSwitch>()},
        {"cmbBtSwitch", plain<&ValueLists::BuildInterfaceSwitch>()},
        {"cmbWlanModeSwitch", plain<&ValueLists::BuildWlanModeSwitch>()},
        {"cmbWorkMode", plain<&ValueLists::BuildWlanWorkMode>()},
        {"cmbDplModuleStyleA", plain<&ValueLists::BuildSysOptionsA>()},
        {"cmbDplModuleSwitch", plain<&ValueLists::BuildSysOptionsB>()},
        {"cmbProtocolType_Auto_Support", plain<&ValueLists::BuildSysOptionsC>()},
        {"cmbCheckPrtFwVerWhenRun", plain<&ValueLists::BuildSysOptionsD>()},
        {"cmbCheckPrtFwVerWhenSelPrt", plain<&ValueLists::BuildSysOptionsD>()},
    };
    return entries;
}

} // namespace

QStringList ValueListComboNames()
{
    QStringList names;
    for (const CatalogEntry &entry : catalog())
        names.append(QString::fromLatin1(entry.combo));
    return names;
}

bool BuildValueListByCombo(ValueLists &lists, const QString &combo, QStringList *list)
{
    for (const CatalogEntry &entry : catalog()) {
        // The match is exact and case-sensitive; a known name returns true even when the builder
        // received a null list and changed nothing.
        if (combo == QLatin1String(entry.combo)) {
            entry.build(lists, list);
            return true;
        }
    }
    return false;
}
