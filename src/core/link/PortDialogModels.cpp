/*
 * Holds the choices of the serial, parallel and network port dialogs and turns the chosen list
 * indexes or fields into port settings. SerialDialogModel joins the COM name and its line settings
 * with commas, LptDialogModel picks an LPT name, and NetDialogModel parses and rebuilds a
 * "NET,address,port" setting. Index lookups go through itemAt, which yields an empty string when
 * the index is out of range.
 */
#include "link/PortDialogModels.h"

#include "base/IniStore.h"

#include <algorithm>

namespace
{

QString itemAt(const QStringList &items, int index)
{
    return index >= 0 && index < items.size() ? items.at(index) : QString();
}

QString parityLetter(const QString &parity)
{
    if (parity == QLatin1String("None"))
        return QStringLiteral("n");
    // Any text other than None or Odd, the empty string included, becomes "e"; flowLetter likewise
    // turns everything but None and RTS/CTS into "x".
    return parity == QLatin1String("Odd") ? QStringLiteral("o") : QStringLiteral("e");
}

QString flowLetter(const QString &flow)
{
    if (flow == QLatin1String("None"))
        return QStringLiteral("n");
    return flow == QLatin1String("RTS/CTS") ? QStringLiteral("c") : QStringLiteral("x");
}

} // namespace

bool CheckImportNumber(int keyCode)
{
    // Lets through the digits 0 to 9 and the key codes 8, 13 and 127, and nothing else.
    return keyCode == 8 || keyCode == 13 || keyCode == 127 || (keyCode >= '0' && keyCode <= '9');
}

const QStringList &SerialDialogModel::ComNumbers()
{
    static const QStringList items = [] {
        QStringList list;
        for (int n = 1; n <= 18; ++n)
            list.append(QStringLiteral("COM%1").arg(n));
        return list;
    }();
    return items;
}

const QStringList &SerialDialogModel::BaudRates()
{
    static const QStringList items = {
        QStringLiteral("1200"),  QStringLiteral("4800"),  QStringLiteral("9600"),  QStringLiteral("19200"),
        QStringLiteral("38400"), QStringLiteral("57600"), QStringLiteral("115200")};
    return items;
}

const QStringList &SerialDialogModel::DataBits()
{
    static const QStringList items = {QStringLiteral("7"), QStringLiteral("8")};
    return items;
}

const QStringList &SerialDialogModel::Parities()
{
    static const QStringList items = {QStringLiteral("None"), QStringLiteral("Odd"), QStringLiteral("Even")};
    return items;
}

const QStringList &SerialDialogModel::StopBits()
{
    static const QStringList items = {QStringLiteral("1"), QStringLiteral("2")};
    return items;
}

const QStringList &SerialDialogModel::FlowControls()
{
    static const QStringList items = {QStringLiteral("None"), QStringLiteral("RTS/CTS"),
                                      QStringLiteral("Xon/Xoff")};
    return items;
}

QString SerialDialogModel::BuildSetting() const
{
    QString setting = itemAt(ComNumbers(), comNo).remove(QLatin1Char(':'));
    // Parts whose index is out of range are left out, instead of leaving an empty field between
    // commas.
    const auto append = [&setting](const QString &part) {
        if (!part.isEmpty())
            setting += QLatin1Char(',') + part;
    };
    // With comNo 2, baudRate 2, parity 0, dataBits 1, stopBits 0 and flowControl 1, the setting is
    // "COM3,9600,n,8,1,c".
    append(itemAt(BaudRates(), baudRate));
    const QString parityText = itemAt(Parities(), parity);
    append(parityText.isEmpty() ? QString() : parityLetter(parityText));
    append(itemAt(DataBits(), dataBits));
    append(itemAt(StopBits(), stopBits));
    const QString flowText = itemAt(FlowControls(), flowControl);
    append(flowText.isEmpty() ? QString() : flowLetter(flowText));
    return setting;
}

QString SerialDialogModel::SystemDefaults() const
{
    // Always five fields without the COM name, such as "9600,n,8,1,c" for the indexes above;
    // unlike BuildSetting, it leaves no part out.
    return QStringList{itemAt(BaudRates(), baudRate), parityLetter(itemAt(Parities(), parity)),
                       itemAt(DataBits(), dataBits), itemAt(StopBits(), stopBits),
                       flowLetter(itemAt(FlowControls(), flowControl))}
        .join(QLatin1Char(','));
}

// Stores SystemDefaults with "Ports" and the selected COM name, such as COM3, as its place in the
// store.
void SerialDialogModel::StoreSystemDefaults(IniStore &store) const
{
    // A failed write is silent: the dialog goes on with the setting it built.
    store.writeText(QStringLiteral("Ports"), itemAt(ComNumbers(), comNo), SystemDefaults());
}

const QStringList &LptDialogModel::Ports()
{
    static const QStringList items = {QStringLiteral("LPT1"), QStringLiteral("LPT2"), QStringLiteral("LPT3"),
                                      QStringLiteral("LPT4")};
    return items;
}

QString LptDialogModel::BuildSetting() const
{
    // An out-of-range port index gives an empty setting.
    return itemAt(Ports(), port).trimmed();
}

bool NetDialogModel::LoadSetting(const QString &setting)
{
    const QStringList parts = setting.trimmed().split(QLatin1Char(','));
    // Takes two or three comma-separated parts, the first being NET in any case; anything else
    // leaves ip and port untouched and returns false.
    if (parts.size() < 2 || parts.size() > 3 ||
        parts.first().trimmed().compare(QLatin1String("NET"), Qt::CaseInsensitive) != 0)
        return false;
    const QStringList address = parts.at(1).trimmed().split(QLatin1Char('.'));
    const auto numeric = [](const QString &text) {
        bool ok = false;
        text.toUInt(&ok);
        return ok && !text.isEmpty();
    };
    // Each of exactly four dot-separated parts must read as an unsigned number.
    if (address.size() != 4 || !std::all_of(address.begin(), address.end(), numeric))
        return false;
    const QString portText = parts.size() == 3 ? parts.at(2).trimmed() : QStringLiteral("9100");
    if (!numeric(portText))
        return false;
    for (int i = 0; i < 4; ++i)
        ip[i] = address.at(i);
    port = portText;
    return true;
}

QString NetDialogModel::BuildSetting() const
{
    return QStringLiteral("NET,") + QStringList{ip[0], ip[1], ip[2], ip[3]}.join(QLatin1Char('.')) +
           QLatin1Char(',') + port.trimmed();
}
