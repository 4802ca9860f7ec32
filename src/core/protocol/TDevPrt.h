#pragma once
// The device object: a second, object-shaped path to the printer for the connect
// sequence, the network and Bluetooth switches, the firmware and font-library
// workers and the accessory tools. It keeps its own copy of the transport handle,
// the port setting and an open flag, independent of the command layer's PortIsOpen;
// key-number frames still go through the command layer's key operations.
//
// Nothing is locked: the workers that use it keep to one exchange at a time.

#include "link/Transport.h"
#include "base/UserMessages.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>

class CommandLayer;

/// What the device object needs to know about the model it talks to.
struct DevPrtModelInfo {
    /// The feature check for the current model ("FTNNo_eth_Switch_CmdType2").
    std::function<bool(const QString &key)> feature;
    /// True when the current model always takes key-number frames
    /// (ModelGroupKeyParams or ModelGroupNoTextParams).
    std::function<bool()> keyParamsModel;
};

class TDevPrt
{
public:
    /// `keyLayer` carries ProtocolGeneration and the key-number operations.
    TDevPrt(CommandLayer &keyLayer, DevPrtModelInfo model);
    virtual ~TDevPrt() = default;
    TDevPrt(const TDevPrt &) = delete;
    TDevPrt &operator=(const TDevPrt &) = delete;

    // ---- state ------------------------------------------------------------------
    TransportHandle Handle = nullptr;
    bool ObjectCreated = false;
    int NoHandleCode = ::NoHandleResult; // what an open without a handle gives
    bool DeviceIsOpen = false;
    int LastResult = 0;
    QString PortSetting = QStringLiteral("USB");
    int PortType = 0;

    /// Where error boxes go; null shows nothing.
    UserMessages *Messages = nullptr;
    /// Text lookup by language key (LangText in the program).
    std::function<QString(const QString &key)> Text;
    /// The debug log; null while DebugMode is off.
    std::function<void(const QString &line)> DebugLog;
    /// The pause between a write and its read; tests record it instead.
    std::function<void(int ms)> Sleep;

    // ---- port and raw operations --------------------------------------------------
    bool OpenDevice(bool showBox = true);
    bool OpenDevice(QString &errorText);
    void CloseDevice(bool showBox = true);
    void CloseDevice(QString &errorText);
    int SendFrame(const QByteArray &bytes, bool log = true);
    int Read(char *buffer, int capacity, int &count);
    int ReadEOF(char *buffer, int capacity, int &count);
    /// The wait before a reply, timed as the command layer times its own.
    void Pause(const QString &caller = QString());
    /// Reads away stray input; false when the line did not go quiet in time.
    bool Drain();

    QString QueryValue(const QByteArray &key, int &count);
    int StoreValue(const QByteArray &key, const QString &value);
    bool SendAction(const QByteArray &action, bool log = true);

    quint32 Crc32Of(quint32 start, const char *bytes, int count) const;
    static QByteArray VKeyName(int n);
    /// The complete action frame of "ota" and value frame of "pack_length".
    static QByteArray OtaFrameText();
    static QByteArray PackLengthFrameText();

    /// True when the named operations below use key-number frames.
    bool UsesKeyFrames() const;

    // ---- named operations: 1 success, -1 failure (readers); 1 / 0 (writers) -------
    int ReadBtSvcMask(bool openClose, QString &value);
    int WriteBtSvcMask(bool openClose, const QString &value);
    int ReadBtVersion(bool openClose, QString &value);
    int ReadPaperWidth(bool openClose, QString &value);
    int WriteDisplayLanguage(bool openClose, const QString &value);
    int ReadEthSwitch(bool openClose, QString &value);
    int WriteEthSwitch(bool openClose, const QString &value);
    int ReadWlanSwitch(bool openClose, QString &value);
    int WriteWlanSwitch(bool openClose, const QString &value);
    int ReadWlanKeyRequire(bool openClose, QString &value);
    int WriteWlanKeyRequire(bool openClose, const QString &value);
    int ReadBtSwitch(bool openClose, QString &value);
    int WriteBtSwitch(bool openClose, const QString &value);
    int ReadBtSimplePairing(bool openClose, QString &value);
    int WriteBtSimplePairing(bool openClose, const QString &value);
    int EnterBtUpdateMode(bool openClose);
    int ResetBtParameters(bool openClose);
    int FormatFileSystem(bool openClose);
    int RestartPrinter(bool openClose);
    int EnterFirmwareUpdate(bool openClose, bool log = true);

private:
    QString text(const char *key) const;
    void showError(const QString &text) const;
    int openResult();
    // One named operation bracketed by OpenDevice/CloseDevice when `openClose`.
    int bracketed(bool openClose, int failure, const std::function<int()> &body);
    int readText(bool openClose, const QByteArray &key, QString &value, bool upper = false);
    int writeText(bool openClose, const QByteArray &key, const QString &value, bool trim = false);
    int readKeyByte(bool openClose, quint16 key, QString &value);
    int writeKeyByte(bool openClose, quint16 key, const QString &value);
    int action(bool openClose, const QByteArray &name, bool log = true);

    CommandLayer &m_keys;
    DevPrtModelInfo m_model;
    int m_pendingReplyWaitMs = 0; // quick timing: the pause the next read waits on top
    std::array<quint32, 256> m_crcTable{};
};
