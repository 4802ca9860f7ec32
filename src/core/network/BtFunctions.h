#pragma once
// The Bluetooth function settings of the advanced window (simple pairing, multiple
// connections, random address, service mask, module version) and the Bluetooth
// module's actions (enter update mode, reset its settings). Each call is one action
// with the port opened at its start and closed at its end. Printer I/O: run these on
// the printer thread.

#include "params/PageEnv.h"

#include <QString>
#include <QStringList>

#include <functional>

class CommandLayer;

/// Rows of the window, each shown by its feature.
struct BtFunctionRow {
    const char *id;      ///< the row's control
    const char *key;     ///< "bt_simple_pairing"; empty for the device-object rows
    const char *feature; ///< "FTNNo_Bluetooth_0_SimplePairing"
};
const QList<BtFunctionRow> &BtFunctionRows();

/// What the window shows: per combo 0 (on), 1 (off) or -1 (nothing), the mask and the
/// module version.
struct BtFunctionValues {
    int simplePairing = -1;
    int multiconn = -1;
    int randomaddr = -1;
    QString svcmask;
    QString version;
};

struct BtResult {
    bool ok = true;
    QString error; ///< "Lang_Word_BreakDown" + the cause + the place's tag, as shown
};

/// The mask must have exactly 4 characters.
bool BtServiceMaskValid(const QString &mask);
/// The printer's answer as a combo position: on/enable 0, off/disable 1, else -1.
int BtSwitchIndex(const QString &reply);

class BtFunctions
{
public:
    BtFunctions(CommandLayer &cmd, PageEnv env, std::function<QString(const QString &)> text);

    bool shown(const char *rowId) const;
    /// btnGet of TfrmSet_Bt_1.
    BtResult Read(BtFunctionValues &values);
    /// btnSet of TfrmSet_Bt_1: the combos, the mask (checked first), then the restart.
    BtResult Write(const BtFunctionValues &values);

    BtResult ReadServiceMask(QString &mask);
    /// The mask frame's write; refused with "Lang_bt_svcmask_IsNotValid" before
    /// anything is sent when the mask is not 4 characters.
    BtResult WriteServiceMask(const QString &mask);
    BtResult ReadVersion(QString &version);
    /// Shows "Lang_EnterOTAUpdate" on success (the caller shows `BtResult::error` else).
    BtResult EnterUpdateMode();
    BtResult ResetSettings();

private:
    QString tr(const char *key) const;
    BtResult failure(const QString &cause, const char *tag) const;

    CommandLayer &m_cmd;
    PageEnv m_env;
    std::function<QString(const QString &)> m_text;
};
