#pragma once
// Writing the parameter page to the printer (btnSet): the input check, then on one
// open port the unlock, every group writer in a fixed order (each row only when its
// write flag is checked, in the frame family of the model), the save, the restart and
// the confirmation. Results of single writes are not examined: a printer that
// refuses one value still gets the others.
//
// Nothing here touches a widget; the caller shows the check's message or the
// confirmation. It runs on the printer thread.

#include "params/InputCheck.h"
#include "params/ParamPage.h"

#include <QString>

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

enum class WriteStart { Written, CheckFailed, PortFailed, NoAnswer };

struct WriteOutcome {
    WriteStart start = WriteStart::Written;
    QString message; ///< the check's message, or the confirmation after a write
};

/// btnSetClick's whole sequence. The port is closed at its end on every path.
WriteOutcome WriteAllParameters(CommandLayer &cmd, ParamPage &page, WriteHooks hooks = {});

class ParamWriter
{
public:
    ParamWriter(CommandLayer &cmd, ParamPage &page, WriteHooks hooks);
    ~ParamWriter();

    /// Steps 3 to 11 on the open port: unlock, the groups, save.
    void WriteGroups();

private:
    QString tr(const char *key) const;
    void log(const QString &line) const;
    bool flagged(const char *control);
    bool text() const { return m_page.env.textFrames(); }
    ParamRow &row(const char *control);
    /// The table code of what the combo shows; empty and `found` false when it is not
    /// in its table.
    QString code(const char *control, bool *found = nullptr) const;

    // Single writes; each logs what it sends.
    void setValue(const char *key, const QString &value, bool exact = false);
    void keyByte(quint16 key, int value);
    void keyWord(quint16 key, int value);
    void keyDword(quint16 key, quint32 value);
    void keyText(quint16 key, const QString &value);
    void keyBlock(quint16 key, const QByteArray &block);
    /// A number-valued item: the text as it is, or the number in its kind.
    void number(const char *key, quint16 keyNo, int kind, const QString &value);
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
    void writeAddress(const char *control, const char *key, quint16 keyNo);
    void writeDeviceSwitch(const char *control, int which);

    CommandLayer &m_cmd;
    ParamPage &m_page;
    WriteHooks m_hooks;
    std::unique_ptr<TDevPrt> m_device;
};
