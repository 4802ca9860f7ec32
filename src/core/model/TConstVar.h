#pragma once
// Constant code words shared by every page: switch words, post-print actions,
// Wi-Fi modes and the small numbers the value tables use. One process-wide
// instance, created second at start-up.

#include <QString>

class TConstVar
{
public:
    TConstVar() = default;
    virtual ~TConstVar() = default;
    TConstVar(const TConstVar &) = delete;
    TConstVar &operator=(const TConstVar &) = delete;

    // Switch words; the three further on/off pairs hold the same words.
    const QString On = QStringLiteral("on");
    const QString Off = QStringLiteral("off");
    const QString On2 = On, Off2 = Off, On3 = On, Off3 = Off, On4 = On, Off4 = Off;

    // Post-print actions.
    const QString Tear = QStringLiteral("tear");
    const QString Peel = QStringLiteral("peel");
    const QString Cutter = QStringLiteral("cutter");
    const QString RollCutter = QStringLiteral("roll_cutter");
    const QString None = QStringLiteral("none");

    // Wi-Fi modes and yes / no.
    const QString WifiSta = QStringLiteral("STA");
    const QString WifiAp = QStringLiteral("AP");
    const QString Yes = QStringLiteral("YES");
    const QString No = QStringLiteral("NO");

    // Numbers.
    const QString Seven = QStringLiteral("7");
    const QString Zero = QStringLiteral("0");
    const QString Three = QStringLiteral("3");
    const int True = 1;
    const int False = 0;
    const int Small0 = 0, Small1 = 1, Small2 = 2;
    const int RunA0 = 0, RunA1 = 1, RunA2 = 2, RunA3 = 3;
    const int RunB0 = 0, RunB1 = 1, RunB2 = 2, RunB3 = 3;

    // On / off on the key path.
    const QString KeyOn = QStringLiteral("1");
    const QString KeyOff = QStringLiteral("0");
    const QString KeyOn2 = KeyOn, KeyOff2 = KeyOff;

    /// "on" gives "on", "off" gives "off"; anything else comes back unchanged.
    QString MapSwitchWord(const QString &text) const;
};
