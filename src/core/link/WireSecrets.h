#pragma once
// Secrets that travel in frames (the Wi-Fi key, the Bluetooth PIN, the display
// password) must reach the printer but never a log. The link recognises them in the
// frames themselves, whoever sends them: the value of a setval or setkey of a secret
// key is starred wherever the frame is shown, and the reply to a getval or getkey of
// one is starred as a whole. Values seen that way are remembered, so that log lines
// built from them elsewhere (MaskSecrets) show stars too.
//
// A caller that knows more (a value about to be logged before it is sent) may add it
// for a while with a WireSecretScope on its thread.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

/// Bare text keys whose values are secrets, as the vocabulary spells them.
const QList<QByteArray> &SecretTextKeys();
/// Key numbers whose values are secrets (both the station and the access-point key).
const QList<quint16> &SecretKeyNumbers();

/// What one written buffer says about secrets.
struct SecretScan {
    QByteArray shown;           // the bytes with every secret value starred
    QList<QByteArray> values;   // the secret values found in it
    bool asksForSecret = false; // a getval/getkey (or setval/setkey) of a secret key
};

/// Looks for setval/getval and setkey/getkey of secret keys anywhere in `bytes`.
SecretScan ScanForSecrets(const QByteArray &bytes);

/// What one port has told: whether the replies now coming in answer a secret request.
/// Each printer object holds one; its reads and writes come one after another.
class WireSecretWatch
{
public:
    /// The written bytes as they may be shown; a secret request marks the replies up to
    /// the next write as secret.
    QByteArray Written(const QByteArray &bytes);
    /// The read bytes as they may be shown: all stars when they answer a secret request.
    QByteArray Read(const QByteArray &bytes);

private:
    bool m_replyIsSecret = false;
};

class WireSecretScope
{
public:
    /// `values`: the secrets as they go on the wire (empty ones are ignored).
    /// `maskReplies`: the replies read while the scope lives carry a secret.
    explicit WireSecretScope(const QList<QByteArray> &values, bool maskReplies = false);
    ~WireSecretScope();
    WireSecretScope(const WireSecretScope &) = delete;
    WireSecretScope &operator=(const WireSecretScope &) = delete;

private:
    qsizetype m_valueCount;
    bool m_previousMaskReplies;
};

/// Written bytes with the secret values of their frames and of the live scopes starred.
QByteArray MaskWrittenSecrets(const QByteArray &bytes);
/// Read bytes: all stars while a scope asks for it, else unchanged.
QByteArray MaskReadSecrets(const QByteArray &bytes);
/// A log line with every secret of the live scopes and every secret value seen on a
/// port replaced by stars.
QString MaskSecrets(const QString &line);
/// Forgets the secret values seen on the ports (tests).
void ForgetSeenSecrets();
/// The stars shown in place of a secret of any length.
inline QString SecretStars()
{
    return QStringLiteral("****");
}
