// The page's rows, built from the parameter table in the order of the tabs and rows,
// with the name of each write flag (the compact page's flags are its plain check
// boxes; the dynamic DPL rows and the other-settings rows have none).
#include "params/ParamLabels.h"
#include "params/ParamPage.h"
#include "params/ParamTable.h"

const QStringList &ParamTabs()
{
    static const QStringList tabs = {
        QStringLiteral("tabComSet"),   QStringLiteral("tabComSet2"), QStringLiteral("tabZPL"),
        QStringLiteral("tabDPL"),      QStringLiteral("tabRS232"),   QStringLiteral("tabBT"),
        QStringLiteral("tabNet"),      QStringLiteral("tabWifi"),    QStringLiteral("tabIntelligentVar"),
        QStringLiteral("tabRfidTest"), QStringLiteral("tabOtherA"),
    };
    return tabs;
}

ParamPage::ParamPage()
{
    for (const ParamSpec &spec : ParamTable()) {
        ParamRow r;
        r.tab = QLatin1String(spec.tab);
        r.control = QLatin1String(spec.control);
        r.kind = spec.row;
        r.flagName = QLatin1String(spec.flag);
        if (const ParamLabel *label = FindParamLabel(r.control)) {
            r.labelName = QLatin1String(label->name);
            r.labelKey = QLatin1String(label->key);
            r.labelColon = label->colon;
        } else {
            r.labelName = r.labelKey = r.control; // the dynamic rows name their own
        }
        r.clearValue();
        rows.append(r);
        if (!r.flagName.isEmpty())
            flags.append(TTyp_RwFlag{r.flagName, true, false});
    }
    for (const QString &tab : ParamTabs())
        tabVisible.insert(tab, true);
    ResetFlags();
}

const ParamSpec *FindParamSpec(const QString &control)
{
    for (const ParamSpec &spec : ParamTable()) {
        if (control == QLatin1String(spec.control))
            return &spec;
    }
    return nullptr;
}

ParamRow *ParamPage::row(ControlName control)
{
    return &rows[control.index]; // the rows are the table's, in its order
}

const ParamRow *ParamPage::row(ControlName control) const
{
    return &rows[control.index];
}

ParamRow *ParamPage::row(QStringView control)
{
    for (ParamRow &r : rows) {
        if (r.control == control)
            return &r;
    }
    return nullptr;
}

const ParamRow *ParamPage::row(QStringView control) const
{
    return const_cast<ParamPage *>(this)->row(control);
}

TTyp_RwFlag *ParamPage::flag(const QString &name)
{
    for (TTyp_RwFlag &f : flags) {
        if (f.name == name)
            return &f;
    }
    return nullptr;
}

const TTyp_RwFlag *ParamPage::flag(const QString &name) const
{
    return const_cast<ParamPage *>(this)->flag(name);
}

bool ParamPage::RowShown(const ParamRow &r) const
{
    return r.visible && tabVisible.value(r.tab, false);
}

bool ParamPage::RowWritable(const QString &control) const
{
    const ParamRow *r = row(control);
    if (!r || !RowShown(*r) || !(r->edited || (r->readOk && !writeOnlyEdited)))
        return false;
    if (r->flagName.isEmpty())
        return true;
    const TTyp_RwFlag *f = flag(r->flagName);
    return f && f->checked;
}

void ParamPage::ResetFlags()
{
    for (TTyp_RwFlag &f : flags)
        f.checked = true;
    if (TTyp_RwFlag *mac = flag(QStringLiteral("chkRwFlag_EthMacAddr")))
        mac->checked = false;
    ShowFlagsForMode();
}

void ParamPage::ShowFlagsForMode()
{
    for (TTyp_RwFlag &f : flags) {
        // The compact page's boxes are ordinary check boxes beside their rows.
        f.shown = env.debugMode || !f.name.startsWith(QLatin1String("chkRwFlag_"));
    }
    if (TTyp_RwFlag *mac = flag(QStringLiteral("chkRwFlag_EthMacAddr")))
        mac->shown = env.factoryMode || env.debugMode;
}
