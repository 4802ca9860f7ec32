// The model page set-up: choices and visibility of every row, tab and button for the
// connected model, in the order the page has always applied them.
#include "params/ParamPage.h"

#include "model/ModelGroups.h"
#include "model/ModelLists.h"
#include "params/DynamicRows.h"

namespace
{

// Turns a fixed list of Latin-1 literals into combo texts that have no value list behind them.
QStringList texts(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list.append(QLatin1String(item));
    return list;
}

} // namespace

// Records the value list even when the page has no such row, so code lookups still see it.
// Refilling the combo would lose the selection, so the previously shown text is chosen again when
// the new list has it.
void ParamPage::fillFromList(const QString &control, const QStringList &list)
{
    valueLists.insert(control, list);
    if (ParamRow *r = row(control)) {
        const QString before = r->combo.currentText();
        FillComboFromValueList(&r->combo, list);
        SelectComboByText(&r->combo, before);
    }
}

// The comparison has to run before `env` is overwritten, because it checks the new environment
// against the old one. A change of model or generation clears the read and typed marks, so values
// from the old printer are not written to the new one.
void ParamPage::SetUpForModel(const PageEnv &environment)
{
    // Values read from another model, or typed for it, are not this printer's.
    if (environment.shownModel != env.shownModel || environment.generation() != env.generation())
        ForgetValueSources();
    env = environment;
    // A fresh set-up starts with Set disabled; KeepValuesOf restores it afterwards when the model
    // stays the same.
    buttons.setEnabled = false;
    // The list builder's context must be set before buildChoices, and `secondList` before
    // setRowVisibility and setTabs, because those steps read them.
    lists.setContext(env.values);
    secondList = env.isSecondList();
    buildChoices();
    setRowVisibility();
    setTabs();
    setButtons();
    // Runs after buildChoices and setRowVisibility: it needs the control-code list and selection,
    // and it overrides the visibility that setRowVisibility leaves on the dynamic rows.
    RelayDplRows();
    ShowFlagsForMode(); // what the user checked stays as it was
    units.noConversion = env.has("FTNNo_ZdzccdType1");
}

void ParamPage::ForgetValueSources()
{
    for (ParamRow &r : rows)
        r.readOk = r.edited = false;
}

void ParamPage::buildChoices()
{
    // One list is reused for every Build call and handed to fillFromList after each one.
    QStringList list;
    lists.BuildReprintAfterError(&list);
    fillFromList(QStringLiteral("cmbReprintAfterError"), list);
    lists.BuildPaperSensor(&list, ForConnectedModel);
    fillFromList(QStringLiteral("cmbPaperSensor"), list);
    lists.BuildSensorSelect(&list, ForConnectedModel);
    fillFromList(QStringLiteral("cmbSensorSelect"), list);
    lists.BuildMediaPowerUp(&list);
    fillFromList(QStringLiteral("cmbZMediaPowerUp"), list);
    lists.BuildHeadClose(&list);
    fillFromList(QStringLiteral("cmbZHeadClose"), list);

    // Generation-1 models and the key-parameter group take parity and flow control from value
    // lists. Other models get fixed texts, and their value lists are removed so that no earlier
    // table lingers for SelectByCode or SelectedCode.
    const bool keyTables = env.generation() == 1 || env.in("ModelGroupKeyParams");
    if (keyTables) {
        lists.BuildParity(&list);
        fillFromList(QStringLiteral("cbbParity"), list);
        lists.BuildFlowControl(&list);
        fillFromList(QStringLiteral("cmbFlowControl"), list);
    } else {
        valueLists.remove(QStringLiteral("cbbParity"));
        valueLists.remove(QStringLiteral("cmbFlowControl"));
        FillComboFromTexts(&row("cbbParity")->combo, texts({"None", "Odd", "Even"}));
        QStringList flow = texts({"RTS/CTS", "XON/XOFF"});
        // A model with this feature gets a third flow choice, "NONE", after the two fixed ones.
        if (env.has("FTNNo_FlowControl_ValuesType1"))
            flow.append(QStringLiteral("NONE"));
        FillComboFromTexts(&row("cmbFlowControl")->combo, flow);
    }
    lists.BuildStopBits(&list);
    fillFromList(QStringLiteral("cbbStopBits"), list);
    FillComboFromTexts(&row("cbbBaudRate")->combo, texts({"9600", "19200", "38400", "57600", "115200"}));
    FillComboFromTexts(&row("cbbDataBits")->combo, texts({"7", "8"}));

    lists.BuildRibbon(&list);
    fillFromList(QStringLiteral("cmbRibbon"), list);
    lists.BuildReducedPrintMode(&list);
    fillFromList(QStringLiteral("cmbPrintMode"), list);
    lists.BuildReducedRibbon(&list);
    fillFromList(QStringLiteral("cmbRiband"), list);

    // Text-frame models outside the key-parameter groups name the print mode by its
    // post-print action word; the others by the print-mode digits.
    if (env.generation() != 1 && !env.in("ModelGroupKeyParams") && !env.in("ModelGroupNoTextParams")) {
        const PostPrintActions actions = lists.BuildPostPrintActions();
        list.clear();
        for (int i = 0; i < actions.codes.size() && i < actions.displays.size(); ++i)
            list.append(MakeEntry(actions.codes.at(i), actions.displays.at(i)));
    } else {
        lists.BuildZPrintMode(&list);
    }
    fillFromList(QStringLiteral("cmbZPrintMode"), list);
    lists.BuildPrinterLanguage(&list);
    fillFromList(QStringLiteral("cmbProtocol"), list);
    lists.BuildWlanWorkMode(&list);
    fillFromList(QStringLiteral("cmbWifiMode"), list);
    lists.BuildDhcp(&list);
    fillFromList(QStringLiteral("cmbWifiDhcp"), list);
    // Both DHCP boxes get the same list, and the three interface switches below share one list as
    // well.
    fillFromList(QStringLiteral("cmbDHCP"), list);
    lists.BuildDplControlCodes(&list);
    fillFromList(QStringLiteral("cmbDControlCodes"), list);
    lists.BuildCodePage(&list);
    fillFromList(QStringLiteral("cmbCodepage"), list);
    lists.BuildInterfaceSwitch(&list);
    fillFromList(QStringLiteral("cmbNetSwitch"), list);
    fillFromList(QStringLiteral("cmbWSwitch"), list);
    fillFromList(QStringLiteral("cmbBtSwitch"), list);
    lists.BuildBtSimplePairing(&list);
    fillFromList(QStringLiteral("cmbBtSimplePairing"), list);
    lists.BuildWlanKeyRequire(&list);
    fillFromList(QStringLiteral("cmbWifiAP_PwdNeeded"), list);

    QStringList volumes = texts({"0", "1", "2", "3"});
    FillComboFromTexts(&row("cmbBuzzerVolume")->combo, volumes);
    QStringList heat;
    // From -50 to 50 in steps of 5: 21 items, with "0" at index 10.
    for (int v = -50; v <= 50; v += 5)
        heat.append(QString::number(v));
    FillComboFromTexts(&row("cmbHeatAdj")->combo, heat);
}

void ParamPage::setRowVisibility()
{
    const bool lead = env.in("ModelGroupKeyParamsLead");
    const bool keyParams = env.in("ModelGroupKeyParams");
    row("txtZPrintWidth")->visible = env.generation() != 1;
    // These two ZPL rows are hidden for every model.
    row("txtZLabelTop")->visible = false;
    row("txtZLeftPosition")->visible = false;
    row("cmbBuzzerVolume")->enabled = env.has("FTNNo_Wmqyl_Set") || lead;
    row("cmbHeatAdj")->visible = !env.has("FTNNo_HeatAdj_SupportStyle__02_IsN");
    row("cmbReprintAfterError")->visible = env.has("FTNNo_ReprintAfterError_SupportStyle__01_IsY") &&
                                           !env.has("FTNNo_ReprintAfterError_SupportStyle__02_IsN");
    row("cmbRibbon")->visible = env.has("FTNNo_IsRibbon") || lead;
    row("txtTearOff")->visible = !env.has("FTNNo_TearOff_NotVisible");

    const bool serialDetails = env.has("FTNNo_DataBits");
    for (const ControlName c :
         {ControlName("cbbDataBits"), ControlName("cbbParity"), ControlName("cmbFlowControl")})
        row(c)->visible = serialDetails;
    // Stop bits need the serial-details feature and the second list together; the other three
    // serial rows need only the feature.
    row("cbbStopBits")->visible = serialDetails && secondList;

    row("cmbNetSwitch")->visible = env.has("FTNNo_eth_Switch_1") || keyParams;
    row("cmbWSwitch")->visible = env.has("FTNNo_wlan_Switch_1") || keyParams;
    row("cmbBtSwitch")->visible = env.has("FTNNo_Bluetooth_0_Switch_1") || keyParams;
    row("cmbWifiAP_PwdNeeded")->visible = env.has("FTNNo_wlan_key_require_1") || lead;
    row("txtWPWD")->visible = true;
    ParamRow *pairing = row("cmbBtSimplePairing");
    pairing->enabled = env.has("FTNNo_BtSimplePairing_SupportStyle__01_IsY") || lead;
    // A disabled pairing box also loses its selection (index -1), so it shows nothing instead of a
    // stale choice.
    if (!pairing->enabled)
        pairing->combo.index = -1;
    row("txtWMAC")->enabled = false;
    row("txtIP_MAC")->enabled = env.factoryMode;
    row("txtBT_MAC")->enabled = false;

    // Only the enabled state of the dynamic DPL rows is set here; RelayDplRows decides their
    // visibility.
    for (const DynamicRowSpec &d : DynamicRowSpecs())
        row(d.row)->enabled = env.has(d.feature);

    // Other settings: the resolution row unless the model is in the other-settings
    // list; the code-page row for that list and the key-parameter models.
    const bool otherList = InModelList(env.model, OtherSettingsModelList());
    ParamRow *dpi = row("cmbDpi");
    // Hidden for key-parameter models. Otherwise it is shown when the model is not in the
    // other-settings list, or when it is in the list and `realMarker` is set. It is never enabled,
    // because the resolution only shows what the printer reported.
    dpi->visible = !keyParams && (!otherList || env.realMarker);
    dpi->enabled = false;
    row("cmbCodepage")->visible = otherList || keyParams;
}

void ParamPage::setTabs()
{
    const bool lead = env.in("ModelGroupKeyParamsLead");
    const bool reduced = env.in("ModelGroupReduced");
    tabVisible[QStringLiteral("tabComSet")] = !reduced;
    tabVisible[QStringLiteral("tabComSet2")] = env.has("FTNNo_tabComSet2_0") || reduced;
    tabVisible[QStringLiteral("tabZPL")] =
        !(env.has("FTNNo_GetParaOfZpl_SupportStyle__02_IsN") || lead || reduced) && !secondList;
    tabVisible[QStringLiteral("tabDPL")] = !(env.has("FTNNo_tabDPL_0__N") || lead || reduced) && !secondList;
    tabVisible[QStringLiteral("tabRS232")] = !(env.has("FTNNo_Port_ComType1__N") || lead);
    tabVisible[QStringLiteral("tabBT")] = env.has("FTNNo_Bluetooth_0_tabBT") || lead;
    tabVisible[QStringLiteral("tabNet")] = !env.has("FTNNo_Port_ETHType1__N");
    tabVisible[QStringLiteral("tabWifi")] = !env.has("FTNNo_Port_WifiType1__N");
    tabVisible[QStringLiteral("tabIntelligentVar")] = env.has("FTNNo_IntelligentVar_Tab");
    tabVisible[QStringLiteral("tabRfidTest")] =
        env.has("FTNNo_RfidTest_SupportStyle__01_IsY") || InModelList(env.model, ModelGroupRfidTest());
    // Reduced models keep the other-settings tab only with `realMarker`.
    tabVisible[QStringLiteral("tabOtherA")] = !reduced || env.realMarker;
}

void ParamPage::setButtons()
{
    const bool reduced = env.in("ModelGroupReduced");
    buttons.rtcVisible = !(env.has("FTNNo_HLCD") || env.in("ModelGroupKeyParamsLead"));
    // In factory mode the More button depends only on the model not being reduced; outside it, on
    // the feature. Debug mode then forces it on in either case.
    if (env.factoryMode)
        buttons.moreVisible = !reduced;
    else
        buttons.moreVisible = env.has("FTNNo_btnMore_0");
    buttons.moreVisible = buttons.moreVisible || env.debugMode;
    buttons.resetPrinterItem = env.debugMode;
    buttons.advancedVisible = env.factoryMode && env.has("FTNNo_AdvancedSettings_0");
    buttons.productionVisible = env.factoryMode;
}

// False when the page has no such row, when `code` is not in the row's value list, or when the
// combo has no item with that display text.
bool ParamPage::SelectByCode(const QString &control, const QString &code, CodeCase mode)
{
    ParamRow *r = row(control);
    if (!r)
        return false;
    bool found = false;
    const QString display = CodeToDisplay(code, valueLists.value(control), mode, &found);
    return found && SelectComboByText(&r->combo, display);
}

QString ParamPage::SelectedCode(const QString &control) const
{
    const ParamRow *r = row(control);
    // Empty for an unknown row; the code is read back from the value list stored by fillFromList.
    return r ? DisplayToCode(r->combo.currentText(), valueLists.value(control)) : QString();
}

bool ParamPage::CustomControlCodesSelected() const
{
    const QStringList &table = valueLists.value(QStringLiteral("cmbDControlCodes"));
    bool found = false;
    // Returns false when the shown text is not in the table or the table is empty, which happens
    // before the first fill.
    QString code = DisplayToCode(row("cmbDControlCodes")->combo.currentText(), table, &found);
    if (!found || table.isEmpty())
        return false;
    // The custom code set is taken to be the last entry of the control-code table.
    const QString custom = EntryCode(table.last());
    const bool hasCustom = env.has("FTNNo_DplControlCodes_ValueSome__01_custom_IsY");
    // Models in the version-probe group report the custom set as code "4", so "4" is mapped to the
    // last entry's code before comparing. The feature must still be present for the result to be
    // true.
    if (env.in("ModelGroupVersionProbe") && code == QLatin1String("4"))
        code = custom;
    return hasCustom && code == custom;
}

void ParamPage::RelayDplRows()
{
    const bool custom = CustomControlCodesSelected();
    // All four rows are shown together or hidden together.
    for (const DynamicRowSpec &d : DynamicRowSpecs())
        row(d.row)->visible = custom;
}

void ParamPage::KeepValuesOf(const ParamPage &before)
{
    // Only rows that were read or typed before are carried over; the other rows keep what the new
    // set-up gave them.
    for (ParamRow &row : rows) {
        const ParamRow *old = before.row(QStringView(row.control));
        if (!old || (!old->readOk && !old->edited))
            continue;
        if (row.kind == RowKind::Combo) {
            // With the same item count the index is copied directly, which keeps the choice across
            // languages. With a different count the old text must match an item, or the whole row
            // is skipped, including its text and parts.
            if (old->combo.items.size() == row.combo.items.size())
                row.combo.index = old->combo.index;
            else if (!SelectComboByText(&row.combo, old->combo.currentText()))
                continue; // no such choice any more: the row stays unread
        }
        row.text = old->text;
        // Address boxes are copied only when the box count matches, so a changed row shape keeps
        // its fresh boxes.
        if (row.parts.size() == old->parts.size())
            row.parts = old->parts;
        row.readOk = old->readOk;
        row.edited = old->edited;
    }
    for (TTyp_RwFlag &flag : flags) {
        // Flags are matched by name; a flag that did not exist before keeps the checked state that
        // the set-up left.
        if (const TTyp_RwFlag *old = before.flag(flag.name))
            flag.checked = old->checked;
    }
    buttons.setEnabled = before.buttons.setEnabled;
}
