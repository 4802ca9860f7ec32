/*
 * Applies the port group's rules to plain data: the per-type setting texts, the interface list,
 * the command layer, the device object and the system-parameter store. RestorePortItem picks the
 * list item on a model change, and ChangePortType works out what a new type selection shows and
 * remembers. ConfirmPortSetting commits a dialog's setting through ApplyPortSetting, which keeps
 * CurrentPortSetting and a present device object in step.
 */
#include "connect/PortChoice.h"

#include "protocol/CommandLayer.h"
#include "protocol/TDevPrt.h"

void ApplyPortSetting(CommandLayer &cmd, TDevPrt *device, int typeId, const QString &setting)
{
    cmd.CurrentPortSetting = setting;
    if (device) {
        device->PortSetting = setting;
        device->PortType = typeId;
    }
}

int RestorePortItem(const QStringList &items, const StoredPort &stored, PortSettingTexts &texts,
                    const QString &attachedNetwork)
{
    int typeId = stored.typeId;
    QString setting = stored.setting;
    // An attached network printer overrides the store only when the model's list offers ETH.
    const bool attached = !attachedNetwork.isEmpty() && items.contains(PortTypeCaption(PortTypeEth));
    if (attached) {
        // The printer attached for this run, whatever interface an earlier run left.
        typeId = PortTypeEth;
        setting = attachedNetwork;
    }
    // Example: with nothing stored and nothing attached, the type is 0, item 0 is chosen and the
    // texts stay untouched.
    if (typeId == PortTypeNone)
        return 0;
    if (setting.isEmpty())
        setting = PortSettingTexts::DefaultOf(typeId);
    // The USB text is never overwritten from the store.
    if (typeId != PortTypeUsb)
        texts.of(typeId) = setting;
    const qsizetype index = items.indexOf(PortTypeCaption(typeId));
    return index < 0 ? 0 : int(index);
}

PortTypeChange ChangePortType(const QStringList &items, int itemIndex, const QString &model,
                              const PortSettingTexts &texts, IniStore *sysPm)
{
    PortTypeChange change;
    const int typeId = PortTypeIdOf(items.value(itemIndex));
    // An item that is not a known caption is treated as USB, so the remembered type is never 0.
    change.typeId = typeId == PortTypeNone ? PortTypeUsb : typeId;
    if (sysPm)
        WriteLastPortType(*sysPm, model, change.typeId);
    // The first item disables the port button.
    change.portSetEnabled = itemIndex > 0;
    change.portSetCaptionKey = QStringLiteral("btnPortSet");
    change.setting = texts.of(change.typeId);
    if (change.typeId == PortTypeUsb) {
        change.portSetCaptionKey = QStringLiteral("Lang_AutoUSB");
        if (sysPm)
            WriteLastPrtPort(*sysPm, model, change.setting);
    }
    return change;
}

void ConfirmPortSetting(int typeId, const QString &setting, const QString &model, PortSettingTexts &texts,
                        CommandLayer &cmd, TDevPrt *device, IniStore *sysPm)
{
    texts.of(typeId) = setting;
    ApplyPortSetting(cmd, device, typeId, setting);
    if (sysPm)
        WriteLastPrtPort(*sysPm, model, setting);
    cmd.PortIsOpen = false;
}
