/*
 * Runs the developer windows' exchanges against the command layer. Key reads and writes open the
 * port through QuietPort, which closes it quietly on every return, and the raw reads use
 * PortGuard. OpenPortTest opens the transport directly. Chunk reads go through readChunk, which
 * reads up to 128 bytes and trims the buffer to the count read.
 */
#include "console/DeveloperExchanges.h"

#include "protocol/PortGuard.h"
#include "protocol/Vocabulary.h"

namespace
{

constexpr int ChunkSize = 128;

/// Opens the command layer's port for one developer action and closes it quietly
/// (with the network printer's closing pause) on every way out.
class QuietPort
{
public:
    // The port is opened in the initializer; m_open records whether that call succeeded, so the
    // destructor closes only in that case.
    explicit QuietPort(CommandLayer &cmd) : m_cmd(cmd), m_open(cmd.EnsurePortOpen()) {}
    ~QuietPort()
    {
        if (m_open)
            m_cmd.ClosePortQuiet();
    }
    // Copying is removed so two guards never close the same port twice.
    QuietPort(const QuietPort &) = delete;
    QuietPort &operator=(const QuietPort &) = delete;
    bool isOpen() const { return m_open; }

private:
    CommandLayer &m_cmd;
    bool m_open;
};

QByteArray readChunk(CommandLayer &cmd)
{
    QByteArray chunk(ChunkSize, '\0');
    int count = 0;
    cmd.ReadEOF(chunk.data(), ChunkSize, count);
    // A negative count is taken as nothing read and gives an empty chunk.
    chunk.resize(qMax(count, 0));
    return chunk;
}

} // namespace

const QList<StrKeyEntry> &WifiStrKeys()
{
    // A function-local static built on the first call; StrKeyOf matches descriptions against these
    // exact strings.
    static const QList<StrKeyEntry> keys = {
        {Key::wlan_ssid, QStringLiteral("WIFI名称")},
        {Key::wlan_key, QStringLiteral("WIFI密码")},
        {Key::wlan_mod, QStringLiteral("WIFI - 工作模式 (R:AP,STA)(W:ap,sta)")},
        {Key::wlan_dhcp, QStringLiteral("WIFI - 自动获取IP (R:ON,OFF)(W:on,off)")},
        {Key::wlan_ip, QStringLiteral("WIFI - IP地址")},
        {Key::wlan_mask, QStringLiteral("WIFI - 子网掩码")},
        {Key::wlan_gateway, QStringLiteral("WIFI - 默认网关")},
        {Key::wlan_mac, QStringLiteral("WIFI - MAC地址")},
        {Key::wlan_switch, QStringLiteral("WIFI - WIFI开关")},
    };
    return keys;
}

std::optional<QByteArray> StrKeyOf(const QString &description)
{
    for (const StrKeyEntry &entry : WifiStrKeys()) {
        // Exact, case-sensitive match, and the first matching entry wins.
        if (entry.description == description)
            return entry.key;
    }
    return std::nullopt;
}

std::optional<QString> ReadStrKey(CommandLayer &cmd, const QByteArray &key)
{
    QuietPort port(cmd);
    if (!port.isOpen())
        return std::nullopt;
    int count = 0;
    return cmd.GetValue(key, count);
}

bool WriteStrKeyAndReset(CommandLayer &cmd, const std::optional<QByteArray> &key, const QString &value)
{
    QuietPort port(cmd);
    if (!port.isOpen())
        return false;
    // Without a key, the printer is still reset.
    if (key)
        cmd.SetValueExact(*key, value);
    // The action keeps the port open here, so the guard's quiet close ends the action.
    cmd.DoActionKeepOpen(Act::reset_printer);
    return true;
}

bool WriteStrKey(CommandLayer &cmd, const QByteArray &key, const QString &value)
{
    QuietPort port(cmd);
    if (!port.isOpen())
        return false;
    cmd.SetValueExact(key, value);
    return true;
}

QString OpenPortTest(CommandLayer &cmd, bool twoChunks)
{
    // Remembers whether the command layer's port was open before, so only a port opened during
    // this test is closed afterwards.
    const bool wasOpen = cmd.PortIsOpen;
    const bool rawOpen = PortOpen(cmd.Handle, QString::fromLatin1(OpenPortTestSetting)) == TransportOk;
    int count = 0;
    const QString reply =
        twoChunks ? cmd.GetValueTwoChunks(Key::version, count) : cmd.GetValue(Key::version, count);
    // Close whatever this test opened: its own port, or the one the command layer
    // opened when the test port would not take the frame.
    if (rawOpen)
        PortClose(cmd.Handle);
    if (!wasOpen && cmd.PortIsOpen)
        cmd.ClosePortQuiet();
    return reply;
}

std::optional<QByteArray> ReadOneChunk(CommandLayer &cmd)
{
    PortGuard port(cmd);
    if (!port.isOpen())
        return std::nullopt;
    return readChunk(cmd);
}

std::optional<QByteArray> DeleteLabelAndRead(CommandLayer &cmd, const QString &name)
{
    PortGuard port(cmd);
    if (!port.isOpen())
        return std::nullopt;
    // The name is turned into frame bytes and passed as the argument of the delete action on the
    // labels key.
    cmd.DoActionWithArgs(Act::delete_file, Key::labels, CommandLayer::ToFrameBytes(name));
    // The one-second pause comes before the single chunk read, so the printer's answer has time to
    // arrive.
    cmd.Sleep(1000);
    return readChunk(cmd);
}
