#pragma once
// Writing the parameter page to the printer (btnSet): the input check, then on one
// open port the unlock, every group writer in a fixed order (each row only when its
// write flag is checked, in the frame family of the model), the save, the restart and
// the confirmation. A printer that refuses one value still gets the others, as it
// does not answer a write; but a write that does not reach the printer at all (the
// link dropped) ends the sequence: nothing more is sent, nothing is saved, and the
// outcome names the settings that were not written.
//
// Nothing here touches a widget; the caller shows the check's message or the
// confirmation. It runs on the printer thread.

#include "params/InputCheck.h"
#include "params/ParamPage.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CommandLayer;
class TDevPrt;

struct WriteHooks {
    /// Text lookup by language key (LangText).
    LangLookup text;
    /// Debug-log lines; secrets arrive masked.
    std::function<void(const QString &)> log;
    /// Factory mode: keep the written settings for the model (parameter files).
    std::function<void(const ParamPage &)> saveFactorySettings;
};

enum class WriteStart { Written, CheckFailed, PortFailed, NoAnswer, WriteFailed };

struct WriteOutcome {
    WriteStart start = WriteStart::Written;
    QString message;        ///< the check's message, the confirmation, or what was not written
    QStringList notWritten; ///< WriteFailed: the rows (or actions) that did not go out, in order
};

/// The caption of a row's label without its colon, to name the row in a message;
/// the control name when the row has none.
QString RowCaption(const ParamPage &page, const QString &control, const LangLookup &text);
/// "Not written" with the captions of the rows (or the names of the actions).
QString NotWrittenMessage(const ParamPage &page, const QStringList &notWritten, const LangLookup &text);

/// btnSetClick's whole sequence. The port is closed at its end on every path.
WriteOutcome WriteAllParameters(CommandLayer &cmd, ParamPage &page, WriteHooks hooks = {});

class ParamWriter
{
public:
    ParamWriter(CommandLayer &cmd, ParamPage &page, WriteHooks hooks);
    ~ParamWriter();

    /// Steps 3 to 11 on the open port: unlock, the groups, save.
    void WriteGroups();
    /// The rows (or actions) that did not go out after a write failed; empty when
    /// every write reached the printer.
    const QStringList &NotWritten() const { return m_notWritten; }

private:
    QString tr(const char *key) const;
    void log(const QString &line) const;
    /// True when the row goes out with this write; it becomes the row being written.
    /// After a failed write the row is only noted as not written.
    bool writing(ControlName control);
    /// Notes the result of one single write (0: it reached the printer).
    void sent(int result);
    bool text() const { return m_page.env.textFrames(); }
    ParamRow &row(ControlName control);
    /// The table code of what the combo shows; empty and `found` false when it is not
    /// in its table.
    QString code(ControlName control, bool *found = nullptr) const;
    /// The row's value by the table: as text under its text key in text frames, else
    /// under its key number in its kind (`keyNo` replaces the table's number).
    void writeValue(ControlName control, const QString &value, quint16 keyNo = 0);
    /// The same, keeping the value's case in text frames (setval without lower-casing).
    void writeExact(ControlName control, const QString &value, quint16 keyNo = 0);

    // Single writes; each logs what it sends.
    void setValue(const char *key, const QString &value, bool exact = false);
    void keyByte(quint16 key, int value);
    void keyWord(quint16 key, int value);
    void keyDword(quint16 key, quint32 value);
    void keyText(quint16 key, const QString &value);
    void keyBlock(quint16 key, const QByteArray &block);
    /// The key-number frame of the row's kind.
    void writeKey(ControlName control, const QString &value, quint16 keyNo);
    /// A number in a key-number frame of the given kind; a text that is not a number
    /// cannot go out as one.
    void keyNumber(const char *key, quint16 keyNo, ValueKind kind, const QString &value);
    void action(const QByteArray &name);
    TDevPrt &device();

    void writeBasic();
    void writePrintMode();
    void writeCompact();
    void writeZpl();
    void writeDpl();
    void writeDynamicRows();
    void writeRs232();
    void writeBluetooth();
    void writeEthernet();
    void writeWifi();
    void writeCodePage();
    /// IP, mask or gateway: all four boxes filled, joined by "." or as 4 bytes.
    void writeAddress(ControlName control, quint16 keyNo = 0);
    void writeDeviceSwitch(ControlName control, int which);

    CommandLayer &m_cmd;
    ParamPage &m_page;
    WriteHooks m_hooks;
    std::unique_ptr<TDevPrt> m_device;
    QString m_current;     ///< the row being written
    bool m_failed = false; ///< a write did not reach the printer: the rest stays home
    QStringList m_notWritten;
};
