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
    bool item(const QString &control, const std::function<bool()> &read, bool reportFailure = true);

    // Reads of one item; each true on success.
    bool textValue(const char *key, QString &reply);
    bool keyByte(quint16 key, int &value);
    bool keyWord(quint16 key, int &value, bool isSigned = false);
    bool keyDword(quint16 key, quint32 &value);
    bool keyText(quint16 key, int length, QString &text);
    bool keyBlock(quint16 key, int length, QByteArray &block);
    /// A number-valued item: text frames give the reply, key frames the number.
    bool number(const char *key, quint16 keyNo, int kind, QString &value, bool isSigned = false);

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
    bool readAddress(const QString &control, const char *key, quint16 keyNo);
    bool readMac(const QString &control, const char *key, quint16 keyNo);
    bool readDeviceSwitch(const QString &control, int which);
    void dhcpChange(const QString &dhcpControl, const QStringList &boxes);

    CommandLayer &m_cmd;
    ParamPage &m_page;
    ReadHooks m_hooks;
    ReadResult m_result;
    int m_progress = 0;
    bool m_groupOk = true;
};
