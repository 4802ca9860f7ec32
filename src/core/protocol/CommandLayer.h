#pragma once
// The command layer between every feature and the transport: builds the frames of
// the printer's configuration protocol, sends them, reads and assembles replies,
// keeps the port open or closed around a command and records the last transport
// result. Text frames (getval, setval, do) address a setting by its quoted name;
// key-number frames (getkey, setkey) by a 16-bit number.
//
// One instance holds the process-wide state; Cmd() reaches it. Tests build their own.

#include "link/Transport.h"
#include "protocol/ReplyTiming.h"
#include "protocol/TextReplyCheck.h"
#include "base/UserMessages.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <initializer_list>

/// The 7 bytes that open every frame: ESC FS "& V1 ".
inline const QByteArray CommandPrefix = QByteArrayLiteral("\x1B\x1C\x26\x20\x56\x31\x20");

/// Results the command layer records in LastTransportResult beside the transport's own.
enum CommandResult : int {
    /// A text frame was not built: an operand held a byte that would break it.
    OperandRefused = -20,
    /// The line never went quiet: a drain or a read until idle ran out of time.
    LineNeverQuiet = -21,
    /// A text reply was refused: noise where a value belongs, or longer than any value.
    ReplyRefused = -22,
};

/// Value kinds of key-number frames.
enum KeyKind : int { KindByte = 1, KindWord = 2, KindDword = 3, KindText = 4, KindBlock = 5 };

class CommandLayer
{
public:
    CommandLayer();

    // ---- process-wide state ------------------------------------------------------
    TransportHandle Handle = nullptr;
    QString CurrentPortSetting = QStringLiteral("USB");
    bool PortIsOpen = false;
    int LastTransportResult = 0;
    int ProtocolGeneration = 0; // 0 no answer, 1 key-number frames, 2 text frames
    quint8 ParamZone = 1;       // 0 in factory mode

    /// Where error boxes go; null shows nothing.
    UserMessages *Messages = nullptr;
    CommonTexts Texts;
    /// The pause used between a write and its read; tests replace it to record pauses.
    std::function<void(int ms)> Sleep;
    /// Why the last text operation sent nothing (an operand that would break its frame);
    /// empty when it was framed.
    QString LastRefusal;
    /// How long a drain of stray input or a read until idle may take: a printer that
    /// never stops talking gets the read error after this, instead of holding the line.
    int IdleLimitMs = 2000;
    /// Why the last text read was refused (ReplyRefused); None when it was taken.
    TextReplyFault LastReplyFault = TextReplyFault::None;

    // ---- reply timing (safe to set from any thread) ------------------------------
    ReplyTiming Timing() const { return ReplyTiming(m_timing.load()); }
    void SetTiming(ReplyTiming timing) { m_timing = int(timing); }

    // ---- frames (pure) -----------------------------------------------------------
    static QByteArray GetValueFrame(const QByteArray &key);
    static QByteArray GetValueArgFrame(const QByteArray &key, const QByteArray &argument);
    static QByteArray SetValueFrame(const QByteArray &key, const QByteArray &value);
    static QByteArray DoActionFrame(const QByteArray &action);
    static QByteArray DoActionArgFrame(const QByteArray &action, const QByteArray &argument);
    static QByteArray DoActionArgsFrame(const QByteArray &a, const QByteArray &b, const QByteArray &c);
    static QByteArray DoActionList(const QByteArray &a, const QByteArray &b, const QByteArray &c);
    static QByteArray KeyFrameHead(bool set, quint8 zone, quint16 key, quint8 length);
    /// Reply bytes as text: each non-zero byte becomes the character of the same code.
    static QString ReplyText(const char *bytes, int count);
    /// A reply without the CR and LF the printer may end it with.
    static QString WithoutLineEnd(QString reply);
    /// Texts to 8-bit frame bytes (Latin-1 where it fits, else the local 8-bit code).
    static QByteArray ToFrameBytes(const QString &text);
    /// Why `operand` cannot go between the quotes of a text frame (a double quote, CR,
    /// LF or another control byte); empty when it can.
    static QString OperandFault(const QByteArray &operand);
    /// Why a key or action name (written with its own quotes) cannot go into a text
    /// frame (a control byte); empty when it can.
    static QString NameFault(const QByteArray &name);

    // ---- port helpers ------------------------------------------------------------
    bool EnsurePortOpen();
    bool EnsurePortOpenQuiet(bool show, QString *errorText = nullptr);
    void ClosePortChecked();
    void ClosePortQuiet();
    int ReopenPort();
    /// Reads away what the printer still had to say. False (LineNeverQuiet) when the
    /// line did not go quiet within IdleLimitMs.
    bool DrainInput();
    /// Milliseconds ReadPause sleeps for the current setting ("DL": downloads).
    int ReadPauseMs(const QString &caller = QString()) const;
    /// The same pause judged on another holder's port setting (the device object's).
    static int ReadPauseMsFor(const QString &setting, const QString &caller = QString());
    /// Compatible timing sleeps here; quick timing instead lets the next read wait
    /// this long more for its first byte.
    void ReadPause(const QString &caller = QString());
    bool OpenForKeyFrame();
    void CloseAndDestroy();
    /// Gathers `wanted` bytes in up to `tries` reads `interval` ms apart; result of the last read.
    int TimedRead(char *buffer, int wanted, int &got, int tries, int interval);

    // ---- raw transport calls that record LastTransportResult ---------------------
    int Write(const QByteArray &frame);
    int Read(char *buffer, int capacity, int &count);
    int ReadEOF(char *buffer, int capacity, int &count);

    // ---- text frames -------------------------------------------------------------
    QString GetValue(const QByteArray &key, int &count);
    QString GetValueTwoChunks(const QByteArray &key, int &count);
    QString GetValueBytes(const QByteArray &key, int &count, QByteArray &bytes);
    QString GetValueOnce(const QByteArray &key, int capacity = 128);
    QString GetValueUntilIdle(const QByteArray &key, int capacity = 128);
    QString GetValueWithRetry(const QByteArray &key, int capacity, bool secondForm = false);
    int GetValueArg(const QByteArray &key, const QByteArray &argument, QByteArray &buffer, int capacity);
    int GetValueRaw(const QByteArray &key, QByteArray &buffer, int n);
    /// The second form: a fixed 5 bytes, and the port is closed afterwards.
    int GetValueRaw5(const QByteArray &key, QByteArray &buffer);
    int SetValue(const QByteArray &key, const QString &value);
    int SetValueExact(const QByteArray &key, const QString &value);
    int SetValueAndRead(const QByteArray &key, const QString &value, QByteArray &buffer, int n);
    int DoAction(const QByteArray &action);
    int DoActionKeepOpen(const QByteArray &action);
    int DoActionWithArg(const QByteArray &action, const QByteArray &argument);
    int DoActionWithArgs(const QByteArray &a, const QByteArray &b, const QByteArray &c);

    // ---- key-number frames -------------------------------------------------------
    // Every operation sets ok false first; one given another kind than its own does
    // nothing. `openClose` opens the port before the frame and destroys the printer
    // object after it (no caller of the program sets it).
    int GetKeyByte(int kind, bool &ok, bool openClose, quint16 key, quint8 &value);
    int GetKeyWord(int kind, bool &ok, bool openClose, quint16 key, int &value);
    int GetKeyWordProbe(int kind, bool &ok, bool openClose, quint16 key, int &value);
    int GetKeyDword(int kind, bool &ok, bool openClose, quint16 key, quint32 &value,
                    QByteArray *raw = nullptr);
    int GetKeyText(int kind, bool &ok, bool openClose, quint16 key, int length, QString &text);
    int GetKeyBlock(int kind, bool &ok, bool openClose, quint16 key, int length, QByteArray &block);
    int SetKeyByte(int kind, bool &ok, quint16 key, quint8 value);
    int SetKeyWord(int kind, bool &ok, quint16 key, quint16 value);
    int SetKeyWord(int kind, bool &ok, quint16 key, const QByteArray &bytes);
    int SetKeyDword(int kind, bool &ok, quint16 key, quint32 value);
    int SetKeyDword(int kind, bool &ok, quint16 key, const QByteArray &bytes);
    int SetKeyText(int kind, bool &ok, quint16 key, const QString &text, int length, bool lowerCase = false);
    int SetKeyBlock(int kind, bool &ok, quint16 key, const QByteArray &block);
    int KeyDoAction(int kind, bool &ok, bool openClose, const QByteArray &action);

    // ---- protocol probe ----------------------------------------------------------
    /// How a model is probed; the model layer decides it (ProbeModelProtocol).
    struct ProbePlan {
        bool askVersion = false; ///< the version reply tells the frame family
        bool reduced = false;    ///< any answer at all means key-number frames
    };
    /// Decides the frame family; the caller stores it in ProtocolGeneration.
    int ProbeProtocol(const ProbePlan &plan);

private:
    void showError(const QString &text);
    /// The wait before a reply: slept (compatible) or added to the next read's
    /// first-byte wait (quick).
    void replyPause(int ms);
    /// Checks the names and free operands of a text frame; records why and returns
    /// false when one of them would break the frame.
    bool admitFrame(std::initializer_list<QByteArray> names, std::initializer_list<QByteArray> operands = {});
    int readChunk(char *buffer, int capacity, int &count);
    /// One reply chunk; `continuation`: a later chunk of a reply that has begun.
    QByteArray readReply(int capacity, int &count, bool &readOk, bool continuation = false);
    static bool filledRoom(const QByteArray &bytes, int capacity);
    /// How many bytes more the line brings within quiet gaps (past TextReplyLimitBytes
    /// when it does not stop); they are read away.
    qsizetype readRunOn();
    /// The reply as text when it can be a value; else records why (ReplyRefused,
    /// LastReplyFault), reads away the rest of the line, sets `count` to 0 and returns
    /// nothing. `filled`: the read used all its room, so the reply may go on; `runOn`:
    /// bytes that came beyond `bytes` already.
    QString admitReply(const QByteArray &bytes, bool filled, int &count, qsizetype runOn = 0);
    int writeKeyFrame(quint16 key, const QByteArray &value);
    int readKeyReply(int kind, bool openClose, quint16 key, int wanted, QByteArray &reply, int &count);

    std::atomic<int> m_timing{int(ReplyTiming::Compatible)};
    int m_pendingReplyWaitMs = 0; // quick timing: the pause the next read waits on top
};

/// The process-wide command layer.
CommandLayer &Cmd();
