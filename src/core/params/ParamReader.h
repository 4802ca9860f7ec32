#pragma once
// Reading every parameter of the connected printer into the parameter page: the
// resolution first, then each group of items in a fixed order, each item with the
// frame family of the model, a failed item adding one line to the read report and
// never stopping the read. The port is opened by the caller, kept open for the whole
// read and closed once at the end.
//
// Nothing here touches a widget: the rows of the page are filled, the caller shows
// them. Progress is reported through a callback so that a worker can queue it.

#include "params/ParamPage.h"

#include <QList>
#include <QString>

#include <functional>

class CommandLayer;

/// Maximum of the progress bar; not the exact number of items.
inline constexpr int ReadProgressMax = 45;

struct ReadItem {
    QString tab;
    QString control;
    bool ok = false;
};

struct ReadResult {
    bool portOpened = false;
    bool dpiRead = false;
    bool ok = false;            ///< every item read (a failure adds a report line)
    bool cancelled = false;     ///< the user stopped the read; the items left were not read
    QString dpi;                ///< PrinterDpi
    QString report;             ///< ReadReport: caption + read-error text + CR LF per failed item
    QList<ReadItem> items;      ///< in reading order
};

struct ReadHooks {
    /// ReadProgress after each increment.
    std::function<void(int)> progress;
    /// Debug-log lines.
    std::function<void(const QString &)> log;
    /// Text lookup by language key (LangText).
    std::function<QString(const QString &)> text;
    /// True once the user cancelled: the items left are not read.
    std::function<bool()> cancelled;
};

class ParamReader
{
public:
    ParamReader(CommandLayer &cmd, ParamPage &page, ReadHooks hooks = {});

    /// The read worker's sequence. Ends with the port closed. Shows no box: the
    /// caller shows "_Err_ReadData" when !dpiRead and the report when !ok.
    ReadResult Run();

private:
    QString tr(const char *key) const;
    void log(const QString &line) const;
    void step();
    /// The per-item pattern: count, read, on failure a report line.
    bool item(ControlName control, const std::function<bool()> &read, bool reportFailure = true);
    /// The whole item for a row that needs nothing special: read by the table, shown
    /// by its conversion. `keyNo` replaces the table's number (access-point mode).
    bool readRow(ControlName control, quint16 keyNo = 0);
    /// The row's value by the table: the reply to its text key in text frames, else
    /// its key number read in its kind, as text.
    bool readValue(ControlName control, QString &value, quint16 keyNo = 0);
    /// A value read into the row by the row's conversion.
    void show(ControlName control, const QString &value);

    // Reads of one item; each true on success.
    bool textValue(const char *key, QString &reply);
    bool keyByte(quint16 key, int &value);
    bool keyWord(quint16 key, int &value, bool isSigned = false);
    bool keyDword(quint16 key, quint32 &value);
    bool keyText(quint16 key, int length, QString &text);
    bool keyBlock(quint16 key, int length, QByteArray &block);

    bool readDpi();
    bool readBasic();
    bool readCompact();
    bool readDpl();
    bool readRs232();
    bool readBluetooth();
    bool readEthernet();
    bool readWifi();
    bool readZpl();
    bool readCodePage();
    bool readRibbon();
    bool readPrintMode();
    bool readPrinterLanguage();
    bool readBuzzer();
    bool readSpeed();
    bool readReprintAfterError();
    bool readHeatAdjustment();
    bool readSerialChoice(ControlName control, bool once);
    bool readBtName();
    bool readWifiName(bool ap);
    bool readSecret(ControlName control, quint16 keyNo = 0);
    bool readAddress(ControlName control, quint16 keyNo = 0);
    /// The failure text of an address the printer did not give, naming the field.
    QString addressFailure(ControlName control) const;
    bool readMac(ControlName control);
    bool readDeviceSwitch(ControlName control, int which);
    void dhcpChange(ControlName dhcp, std::initializer_list<ControlName> boxes);

    CommandLayer &m_cmd;
    ParamPage &m_page;
    ReadHooks m_hooks;
    ReadResult m_result;
    int m_progress = 0;
    bool m_groupOk = true;
    /// The report line of the item under way when it has a failure text of its own
    /// (a network address, the paper width); empty: caption and read-error text.
    QString m_failureLine;
};
