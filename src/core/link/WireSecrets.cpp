#include "link/WireSecrets.h"

namespace
{

// Per thread: the printer thread's secrets never mask another thread's trace.
thread_local QList<QByteArray> liveSecrets;
thread_local bool maskingReplies = false;

} // namespace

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
    QByteArray masked = bytes;
    for (const QByteArray &secret : std::as_const(liveSecrets))
        masked.replace(secret, QByteArray(secret.size(), '*'));
    return masked;
}

QByteArray MaskReadSecrets(const QByteArray &bytes)
{
    return maskingReplies ? QByteArray(bytes.size(), '*') : bytes;
}

QString MaskSecrets(const QString &line)
{
    QString masked = line;
    for (const QByteArray &secret : std::as_const(liveSecrets))
        masked.replace(QString::fromLatin1(secret), SecretStars());
    return masked;
}
