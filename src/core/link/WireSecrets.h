#pragma once
// Secrets that travel in frames (the Wi-Fi key, the Bluetooth PIN) must reach the
// printer but never a log. While a WireSecretScope lives on a thread, the wire trace
// of that thread shows each of its values as stars in written frames and, when
// asked, every read reply as stars; log lines built by the caller go through
// MaskSecrets.

#include <QByteArray>
#include <QList>
#include <QString>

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

/// Written bytes with every secret of the live scopes replaced by as many '*'.
QByteArray MaskWrittenSecrets(const QByteArray &bytes);
/// Read bytes: all stars while a scope asks for it, else unchanged.
QByteArray MaskReadSecrets(const QByteArray &bytes);
/// A log line with every secret of the live scopes replaced by stars.
QString MaskSecrets(const QString &line);
/// The stars shown in place of a secret of any length.
inline QString SecretStars()
{
    return QStringLiteral("****");
}
