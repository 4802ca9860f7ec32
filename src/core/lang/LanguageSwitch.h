#pragma once
// The language box of the main window: the LCIDs behind its entries, the entry chosen
// last, and the switch to another language.

#include <QString>
#include <QStringList>

#include <functional>

class TConstLangV;

class LanguageBoxState
{
public:
    /// Sets the LCIDs of the entries (comma list) and selects the first entry whose
    /// LCID is `current`; -1 when none. That entry counts as chosen last.
    int Fill(const QString &lcidList, const QString &current);
    int LastIndex() const { return m_last; }
    QString IdAt(int index) const { return m_ids.value(index); }
    const QStringList &Ids() const { return m_ids; }

    struct Hooks {
        /// Re-applies every text of the main window (and the frames that keep copies).
        std::function<void()> applyTexts;
        /// Reloads the common texts of the command layer.
        std::function<void()> reloadCommonTexts;
    };

    /// The user chose entry `index`. Nothing happens when it is the entry chosen last
    /// or has no LCID. Else: the LCID becomes current, the store reloads, the hooks
    /// run and the LCID is written to "Utility.ini" ([Utility] LanguageID) in
    /// `programFolder`. True when the language changed.
    bool Choose(int index, TConstLangV &store, const QString &programFolder, const Hooks &hooks);

private:
    QStringList m_ids;
    int m_last = -1;
};
