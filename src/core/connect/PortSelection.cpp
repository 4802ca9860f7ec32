/*
 * Maps between the four port type ids, their list captions and setting texts, and keeps one
 * setting text per type. It chooses a base model's interface list from its feature entry and model
 * group. PortTypeIdOf inverts PortTypeCaption by trying ids 1 to 4, and PortTypeOfSetting reuses
 * it on the setting's leading word.
 */
#include "connect/PortSelection.h"

#include "link/PortSetting.h"
#include "model/FeatureTable.h"
#include "model/ModelGroups.h"

QString PortTypeCaption(int typeId)
{
    switch (typeId) {
    case PortTypeUsb:
        return QStringLiteral("USB");
    case PortTypeCom:
        return QStringLiteral("COM");
    case PortTypeLpt:
        return QStringLiteral("LPT");
    case PortTypeEth:
        return QStringLiteral("ETH");
    default:
        return QString();
    }
}

int PortTypeIdOf(const QString &caption)
{
    for (int id = PortTypeUsb; id <= PortTypeEth; ++id) {
        if (caption == PortTypeCaption(id))
            return id;
    }
    return PortTypeNone;
}

int PortTypeOfSetting(const QString &setting)
{
    const QString prefix = PortSettingPrefix(setting);
    // The network word "NET" differs from its caption "ETH", hence the special case; any other
    // word must equal a caption exactly.
    return prefix == QLatin1String("NET") ? int(PortTypeEth) : PortTypeIdOf(prefix);
}

QString PortSettingTexts::DefaultOf(int typeId)
{
    switch (typeId) {
    case PortTypeUsb:
        return QStringLiteral("USB");
    case PortTypeCom:
        return QStringLiteral("COM,BAUDRATE_9600");
    case PortTypeLpt:
        return QStringLiteral("LPT1");
    case PortTypeEth:
        return QStringLiteral("NET,192.168.0.33");
    default:
        return QString();
    }
}

// Any id outside 2 to 4, including 0, returns the USB text, so a write through an unknown id lands
// in UsbSetting.
QString &PortSettingTexts::of(int typeId)
{
    switch (typeId) {
    case PortTypeCom:
        return SerialSetting;
    case PortTypeLpt:
        return ParallelSetting;
    case PortTypeEth:
        return NetworkSetting;
    default:
        return UsbSetting;
    }
}

// This is the const twin of the mapping above; the two switches must stay alike.
QString PortSettingTexts::of(int typeId) const
{
    switch (typeId) {
    case PortTypeCom:
        return SerialSetting;
    case PortTypeLpt:
        return ParallelSetting;
    case PortTypeEth:
        return NetworkSetting;
    default:
        return UsbSetting;
    }
}

QStringList PortTypesForModel(const QString &baseModel)
{
    // The feature check comes first, so a model with FTNNo_PortType1 gets only USB even when it is
    // in the reduced group.
    if (FTNCheckModel(QStringLiteral("FTNNo_PortType1"), baseModel))
        return {PortTypeCaption(PortTypeUsb)};
    if (InModelList(baseModel, ModelGroupReduced()))
        return {PortTypeCaption(PortTypeUsb), PortTypeCaption(PortTypeCom), PortTypeCaption(PortTypeEth)};
    return {PortTypeCaption(PortTypeUsb), PortTypeCaption(PortTypeCom), PortTypeCaption(PortTypeLpt),
            PortTypeCaption(PortTypeEth)};
}
