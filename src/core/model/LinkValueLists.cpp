// Value lists of the interfaces and the network: serial settings, Bluetooth simple
// pairing, DHCP, the interface switches and the Wi-Fi modes.
#include "model/ValueList.h"
#include "model/ValueLists.h"

namespace {
// Builds a QString from Latin-1 text, for the fixed codes and labels below.
QString lit(const char *text) { return QString::fromLatin1(text); }
} // namespace

// Key-number printers number the serial settings; the others keep the combo's own
// choices, so the list stays empty for them.
void ValueLists::BuildParity(QStringList *list) const
{
    // A null list is ignored. Every builder clears the list first, so a second call replaces the
    // entries instead of adding to them.
    if (!list)
        return;
    list->clear();
    // Entries are "code=label" texts; models that are neither key-number group members nor
    // generation 1 end with an empty list.
    if (m_context.in("ModelGroupKeyParams") || m_context.protocolGeneration == 1)
        *list << lit("0=None") << lit("1=Even") << lit("2=Odd");
}

void ValueLists::BuildStopBits(QStringList *list) const
{
    if (!list)
        return;
    list->clear();
    // Other models get bare "1" and "2" with no code part, where key-number models get "1=1" and
    // "2=2".
    if (m_context.in("ModelGroupKeyParams") || m_context.protocolGeneration == 1)
        *list << lit("1=1") << lit("2=2");
    else
        *list << lit("1") << lit("2");
}

void ValueLists::BuildFlowControl(QStringList *list) const
{
    if (!list)
        return;
    // Flow control is the same for every model: RTS/CTS first, then XON/XOFF.
    list->clear();
    *list << lit("4=RTS/CTS") << lit("1=XON/XOFF");
}

void ValueLists::BuildBtSimplePairing(QStringList *list) const
{
    if (!list)
        return;
    list->clear();
    // Code "0" carries the translated "open" word and "1" the "close" word.
    list->append(MakeEntry(lit("0"), m_context.tr("Lang_Word_Open2")));
    list->append(MakeEntry(lit("1"), m_context.tr("Lang_Word_Close2")));
}

void ValueLists::BuildDhcp(QStringList *list) const
{
    if (!list)
        return;
    list->clear();
    // The DHCP labels are the fixed texts ON and OFF, not translated.
    list->append(MakeEntry(CodeOn(), lit("ON")));
    list->append(MakeEntry(CodeOff(), lit("OFF")));
}

void ValueLists::BuildWlanKeyRequire(QStringList *list) const
{
    if (!list)
        return;
    list->clear();
    list->append(MakeEntry(CodeYes(), m_context.tr("Lang_Word_NeededY")));
    list->append(MakeEntry(CodeNo(), m_context.tr("Lang_Word_NeededN")));
}

void ValueLists::BuildInterfaceSwitch(QStringList *list) const
{
    if (!list)
        return;
    list->clear();
    // Uses the same on and off codes as DHCP, but with translated open and close labels.
    list->append(MakeEntry(CodeOn(), m_context.tr("Lang_Word_Open2")));
    list->append(MakeEntry(CodeOff(), m_context.tr("Lang_Word_Close2")));
}

void ValueLists::BuildWlanModeSwitch(QStringList *list) const
{
    if (!list)
        return;
    list->clear();
    list->append(MakeEntry(CodeOn(), lit("ON")));
    list->append(MakeEntry(CodeOff(), lit("OFF")));
}

void ValueLists::BuildWlanWorkMode(QStringList *list) const
{
    if (!list)
        return;
    list->clear();
    // Access-point mode is listed before station mode.
    list->append(MakeEntry(CodeWifiAp(), m_context.tr("cmbWorkMode1")));
    list->append(MakeEntry(CodeWifiSta(), m_context.tr("cmbWorkMode2")));
}
