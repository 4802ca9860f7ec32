#pragma once
// The rules of the port group without its widgets: restoring a model's interface when
// the model changes, what a change of the interface type does, and what a confirmed
// port dialog changes. The main window binds its controls to these; tests run them
// on plain lists and stores.

#include "connect/PortMemory.h"
#include "connect/PortSelection.h"

#include <QString>
#include <QStringList>

class CommandLayer;
class IniStore;
class TDevPrt;

/// CurrentPortSetting and the device object's setting and type are always assigned together.
void ApplyPortSetting(CommandLayer &cmd, TDevPrt *device, int typeId, const QString &setting);

/// Restoring on a model change: the item of the interface list `items` to select for
/// what the model's memory holds. A stored type of 1 to 4 gives its type's text the
/// stored setting (or the type's default when none is stored) and selects its
/// caption; with no stored type, one outside 1 to 4 or a caption the list lacks, the
/// first item. `attachedNetwork` (a virtual printer given on the command line) stands
/// in for the network setting and is the interface of every model that offers one.
int RestorePortItem(const QStringList &items, const StoredPort &stored, PortSettingTexts &texts,
                    const QString &attachedNetwork = QString());

/// What the port group shows and uses after the interface type changed.
struct PortTypeChange {
    int typeId = PortTypeUsb;
    QString setting;             // the new CurrentPortSetting
    bool portSetEnabled = false; // btnPortSet
    QString portSetCaptionKey;   // "btnPortSet", or "Lang_AutoUSB" for USB
};

/// cbbPortTypeChange: writes model "_LastPrt" and "_LastPortTypeId" (`sysPm` null:
/// nothing is remembered), and for USB also "_LastPrtPort"; the other types keep
/// theirs until their dialog is confirmed.
PortTypeChange ChangePortType(const QStringList &items, int itemIndex, const QString &model,
                              const PortSettingTexts &texts, IniStore *sysPm);

/// A confirmed port dialog: the type's text, CurrentPortSetting, the device object's
/// copy and the model's "_LastPrtPort" take `setting`; PortIsOpen is cleared without
/// closing the port, so the next open uses the new setting.
void ConfirmPortSetting(int typeId, const QString &setting, const QString &model, PortSettingTexts &texts,
                        CommandLayer &cmd, TDevPrt *device, IniStore *sysPm);
