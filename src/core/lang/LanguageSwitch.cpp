/*
 * Remembers the LCIDs behind the language box and applies a new choice: the store switches and
 * reloads, the hooks refresh the windows, and the choice is saved to Utility.ini.
 */
#include "lang/LanguageSwitch.h"

#include "base/IniStore.h"
#include "lang/TConstLangV.h"
#include "lang/TextLists.h"

int LanguageBoxState::Fill(const QString &lcidList, const QString &current)
{
    m_ids = SplitText(lcidList, QStringLiteral(","));
    m_last = int(m_ids.indexOf(current));
    return m_last;
}

bool LanguageBoxState::Choose(int index, TConstLangV &store, const QString &programFolder, const Hooks &hooks)
{
    // Re-choosing the last entry, an index out of range or an empty LCID (as from "2052,,1033")
    // changes nothing, and m_last is kept.
    if (index == m_last || index < 0 || index >= m_ids.size() || m_ids.at(index).isEmpty())
        return false;
    m_last = index;
    const QString id = m_ids.at(index);
    store.SetLangID(id);
    store.SyncLangLib();
    store.LoadTexts();
    if (hooks.applyTexts)
        hooks.applyTexts();
    if (hooks.reloadCommonTexts)
        hooks.reloadCommonTexts();
    IniStore(programFolder + QStringLiteral("Utility.ini"))
        .writeText(QStringLiteral("Utility"), QStringLiteral("LanguageID"), id);
    return true;
}
