#pragma once
// What the serial, parallel and network dialogs hold between showings and the
// setting texts they build on confirm. The windows bind their controls to these.

#include <QString>
#include <QStringList>

class IniStore;

/// Only digits, backspace, enter and delete may be typed into the number fields.
bool CheckImportNumber(int keyCode);

struct SerialDialogModel {
    static const QStringList &ComNumbers();   // "COM1" .. "COM18"
    static const QStringList &BaudRates();    // "1200" .. "115200"
    static const QStringList &DataBits();     // "7", "8"
    static const QStringList &Parities();     // "None", "Odd", "Even"
    static const QStringList &StopBits();     // "1", "2"
    static const QStringList &FlowControls(); // "None", "RTS/CTS", "Xon/Xoff"

    // Item indices, kept from one showing to the next.
    int comNo = 0;
    int baudRate = 6;
    int dataBits = 1;
    int parity = 0;
    int stopBits = 0;
    int flowControl = 1;

    /// "COM1,115200,n,8,1,c"; a part whose list shows no text is left out with its comma.
    QString BuildSetting() const;
    /// The port's defaults as the system keeps them: "9600,n,8,1,n".
    QString SystemDefaults() const;
    /// Keeps the defaults in our own store, section "Ports", key the port name.
    void StoreSystemDefaults(IniStore &store) const;
};

struct LptDialogModel {
    static const QStringList &Ports(); // "LPT1" .. "LPT4"
    int port = 0;                      // back to LPT1 at every showing
    void ResetForShowing() { port = 0; }
    QString BuildSetting() const;
};

struct NetDialogModel {
    QString ip[4] = {QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("20"), QStringLiteral("222")};
    QString port = QStringLiteral("9100");
    /// "NET,10.0.20.222,9100".
    QString BuildSetting() const;
    /// Shows the setting in use ("NET,a.b.c.d[,port]"; 9100 when it names no port);
    /// false, and nothing changed, when it is no numeric network address.
    bool LoadSetting(const QString &setting);
};
