#include "link/WireSecrets.h"

#include <QMutex>

namespace
{

// Per thread: the printer thread's scoped secrets never mask another thread's trace.
thread_local QList<QByteArray> liveSecrets;
thread_local bool maskingReplies = false;

// Values seen on the ports, for every thread's log lines. Shorter values are still
// starred inside frames, by position; searched for in free text they would star every
// matching digit of a time stamp or a hex dump.
constexpr int SeenLimit = 16;
constexpr int MinSeenLength = 4;
QMutex seenLock;
QList<QString> seenSecrets;

constexpr char StarByte = '*';
const QByteArray SetVal = QByteArrayLiteral("setval");
const QByteArray GetVal = QByteArrayLiteral("getval");
const QByteArray SetKey = QByteArrayLiteral("setkey\r\n");
const QByteArray GetKey = QByteArrayLiteral("getkey\r\n");

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

/// The content of a word in a text frame: [begin, end), and where the frame goes on.
struct Word {
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype next = 0;
};

/// A quoted word up to its closing quote, or a bare one up to a blank (`bareToLineEnd`:
/// up to the line end, as a value may hold blanks).
Word wordAt(const QByteArray &bytes, qsizetype at, bool bareToLineEnd)
{
    while (at < bytes.size() && isBlank(bytes.at(at)))
        ++at;
    Word word;
    const bool quoted = at < bytes.size() && bytes.at(at) == '"';
    word.begin = quoted ? at + 1 : at;
    qsizetype end = word.begin;
    while (end < bytes.size() && !isLineEnd(bytes.at(end)) &&
           !(quoted ? bytes.at(end) == '"' : (!bareToLineEnd && isBlank(bytes.at(end)))))
        ++end;
    word.end = end;
    word.next = (quoted && end < bytes.size() && bytes.at(end) == '"') ? end + 1 : end;
    return word;
}

void starRange(SecretScan &scan, const QByteArray &bytes, qsizetype begin, qsizetype end)
{
    if (end <= begin)
        return;
    scan.values.append(bytes.mid(begin, end - begin));
    for (qsizetype i = begin; i < end; ++i)
        scan.shown[i] = StarByte;
}

void scanTextFrames(const QByteArray &bytes, SecretScan &scan)
{
    for (const QByteArray &verb : {SetVal, GetVal}) {
        for (qsizetype at = bytes.indexOf(verb); at >= 0; at = bytes.indexOf(verb, at + verb.size())) {
            const Word key = wordAt(bytes, at + verb.size(), false);
            if (!SecretTextKeys().contains(bytes.mid(key.begin, key.end - key.begin)))
                continue;
            scan.asksForSecret = true;
            if (verb == SetVal) {
                const Word value = wordAt(bytes, key.next, true);
                starRange(scan, bytes, value.begin, value.end);
            }
        }
    }
}

// Key-number frames: the verb, CR LF, then zone, key number (low byte first), length
// and, in a setkey, the value of that length.
void scanKeyFrames(const QByteArray &bytes, SecretScan &scan)
{
    for (const QByteArray &verb : {SetKey, GetKey}) {
        for (qsizetype at = bytes.indexOf(verb); at >= 0; at = bytes.indexOf(verb, at + verb.size())) {
            const qsizetype head = at + verb.size();
            if (head + 3 >= bytes.size())
                continue;
            const auto key = quint16(quint8(bytes.at(head + 1)) | quint8(bytes.at(head + 2)) << 8);
            if (!SecretKeyNumbers().contains(key))
                continue;
            scan.asksForSecret = true;
            if (verb == SetKey) {
                const qsizetype begin = head + 4;
                starRange(scan, bytes, begin, qMin(begin + quint8(bytes.at(head + 3)), bytes.size()));
            }
        }
    }
}

/// A value as a log line would show it: without padding, line end and quotes.
QByteArray cleanValue(QByteArray value)
{
    value = value.left(value.indexOf('\0') < 0 ? value.size() : value.indexOf('\0')).trimmed();
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    return value;
}

void rememberSeen(const QByteArray &raw)
{
    const QByteArray value = cleanValue(raw);
    if (value.size() < MinSeenLength)
        return;
    QMutexLocker lock(&seenLock);
    for (const QString &form : {QString::fromLatin1(value), QString::fromLocal8Bit(value)}) {
        if (seenSecrets.contains(form))
            continue;
        seenSecrets.append(form);
        if (seenSecrets.size() > SeenLimit)
            seenSecrets.removeFirst();
    }
}

QByteArray maskScoped(QByteArray bytes)
{
    for (const QByteArray &secret : std::as_const(liveSecrets))
        bytes.replace(secret, QByteArray(secret.size(), StarByte));
    return bytes;
}

QString replaceAll(QString line, const QString &secret)
{
    return secret.isEmpty() ? line : line.replace(secret, SecretStars());
}

} // namespace

const QList<QByteArray> &SecretTextKeys()
{
    static const QList<QByteArray> keys = {"wlan_key", "bt_pwd", "lcd_pwd"};
    return keys;
}

const QList<quint16> &SecretKeyNumbers()
{
    // 105 the Bluetooth PIN; 123 and 125 the Wi-Fi key in access-point and station mode.
    static const QList<quint16> numbers = {105, 123, 125};
    return numbers;
}

SecretScan ScanForSecrets(const QByteArray &bytes)
{
    SecretScan scan;
    scan.shown = bytes; // shared until a secret is starred
    scanTextFrames(bytes, scan);
    scanKeyFrames(bytes, scan);
    return scan;
}

QByteArray WireSecretWatch::Written(const QByteArray &bytes)
{
    const SecretScan scan = ScanForSecrets(bytes);
    for (const QByteArray &value : scan.values)
        rememberSeen(value);
    m_replyIsSecret = scan.asksForSecret;
    return maskScoped(scan.shown);
}

QByteArray WireSecretWatch::Read(const QByteArray &bytes)
{
    if (!m_replyIsSecret)
        return MaskReadSecrets(bytes);
    rememberSeen(bytes);
    return QByteArray(bytes.size(), StarByte);
}

WireSecretScope::WireSecretScope(const QList<QByteArray> &values, bool maskReplies)
    : m_valueCount(liveSecrets.size()), m_previousMaskReplies(maskingReplies)
{
    for (const QByteArray &value : values) {
        if (!value.isEmpty())
            liveSecrets.append(value);
    }
    maskingReplies = maskingReplies || maskReplies;
}

WireSecretScope::~WireSecretScope()
{
    liveSecrets.resize(m_valueCount);
    maskingReplies = m_previousMaskReplies;
}

QByteArray MaskWrittenSecrets(const QByteArray &bytes)
{
    return maskScoped(ScanForSecrets(bytes).shown);
}

QByteArray MaskReadSecrets(const QByteArray &bytes)
{
    return maskingReplies ? QByteArray(bytes.size(), StarByte) : bytes;
}

QString MaskSecrets(const QString &line)
{
    QString masked = line;
    for (const QByteArray &secret : std::as_const(liveSecrets))
        masked = replaceAll(masked, QString::fromLatin1(secret));
    QMutexLocker lock(&seenLock);
    for (const QString &secret : std::as_const(seenSecrets))
        masked = replaceAll(masked, secret);
    return masked;
}

void ForgetSeenSecrets()
{
    QMutexLocker lock(&seenLock);
    seenSecrets.clear();
}
