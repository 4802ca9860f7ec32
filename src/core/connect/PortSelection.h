#pragma once
// The interface a printer model is reached by: the four interface types, the setting
// text kept for each while the program runs, and which types a model offers. The
// main window's port group, the port dialogs and the connect sequence share these.

#include <QString>
#include <QStringList>

/// 1 USB, 2 COM (serial), 3 LPT (parallel), 4 ETH (network).
enum PortTypeId : int {
    PortTypeNone = 0,
    PortTypeUsb = 1,
    PortTypeCom = 2,
    PortTypeLpt = 3,
    PortTypeEth = 4
};

/// The fixed caption of a type in the interface list ("USB", "COM", "LPT", "ETH");
/// empty outside 1 to 4.
QString PortTypeCaption(int typeId);
/// The type whose caption `caption` is; PortTypeNone for any other text.
int PortTypeIdOf(const QString &caption);
/// The type a setting text names by its leading word ("NET,..." is ETH).
int PortTypeOfSetting(const QString &setting);

/// The setting text of each type, kept for the whole run: what the type's dialog last
/// confirmed or a model's memory last restored.
struct PortSettingTexts {
    QString UsbSetting = DefaultOf(PortTypeUsb);
    QString SerialSetting = DefaultOf(PortTypeCom);
    QString ParallelSetting = DefaultOf(PortTypeLpt);
    QString NetworkSetting = DefaultOf(PortTypeEth);

    /// "USB", "COM,BAUDRATE_9600", "LPT1", "NET,192.168.0.33"; empty outside 1 to 4.
    static QString DefaultOf(int typeId);
    /// The text of a type; the USB text for anything outside 1 to 4.
    QString &of(int typeId);
    QString of(int typeId) const;
};

/// The interface list of a base model: only "USB" with the feature "FTNNo_PortType1",
/// "USB", "COM", "ETH" for the reduced model, else all four.
QStringList PortTypesForModel(const QString &baseModel);
