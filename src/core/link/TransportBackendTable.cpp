// The table of transport backends, keyed by the leading word of the port setting.
// The built-in links are in it from the start; tests add and remove their own.

#include "link/TransportBackend.h"

#include "link/DeviceNodeBackend.h"
#include "link/PortSetting.h"
#include "link/SerialBackend.h"
#include "link/TcpBackend.h"

#include <QHash>

#include <mutex>

namespace {

class BackendTable
{
public:
    BackendTable()
    {
        m_factories.insert(QStringLiteral("NET"), MakeTcpBackend);
        m_factories.insert(QStringLiteral("COM"), MakeSerialBackend);
        m_factories.insert(QStringLiteral("USB"), MakeUsbBackend);
        m_factories.insert(QStringLiteral("LPT"), MakeLptBackend);
    }

    /// Installs `factory` and hands back the one it replaces (empty when none).
    TransportBackendFactory set(const QString &prefix, TransportBackendFactory factory)
    {
        std::lock_guard lock(m_mutex);
        const QString key = prefix.trimmed().toUpper();
        TransportBackendFactory previous = m_factories.value(key);
        m_factories.insert(key, std::move(factory));
        return previous;
    }

    void remove(const QString &prefix)
    {
        std::lock_guard lock(m_mutex);
        m_factories.remove(prefix.trimmed().toUpper());
    }

    /// A copy, so that the factory runs without the lock held.
    TransportBackendFactory find(const QString &prefix) const
    {
        std::lock_guard lock(m_mutex);
        return m_factories.value(prefix);
    }

private:
    mutable std::mutex m_mutex;
    QHash<QString, TransportBackendFactory> m_factories;
};

BackendTable &Table()
{
    static BackendTable table;
    return table;
}

} // namespace

TransportBackendFactory RegisterTransportBackend(const QString &prefix, TransportBackendFactory factory)
{
    if (!factory)
        return {};
    return Table().set(prefix, std::move(factory));
}

void UnregisterTransportBackend(const QString &prefix)
{
    Table().remove(prefix);
}

std::unique_ptr<TransportBackend> CreateTransportBackend(const QString &setting, const TransportConfig &config)
{
    const QString prefix = PortSettingPrefix(setting);
    if (prefix.isEmpty())
        return nullptr;
    const TransportBackendFactory factory = Table().find(prefix);
    return factory ? factory(setting, config) : nullptr;
}
