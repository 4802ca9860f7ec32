#pragma once
// The connect records in "PrtInfo.ini": what the connect sequence was doing and how
// it went, written step by step and saved at once, so that a run that ends while the
// port is being opened leaves "UnKnown" behind for the next start to find.

#include <QDateTime>
#include <QString>

#include <functional>

class IniStore;

namespace ConnectRecordKey
{
inline const QString OpenPortSection = QStringLiteral("PrtInfo_OpenPort");
inline const QString OpenPortBeforeInfo = QStringLiteral("OpenPortBeforeInfo");
inline const QString OpenPortPrtPort = QStringLiteral("OpenPortPrtPort");
inline const QString OpenPortRes = QStringLiteral("OpenPortRes");
inline const QString OpenPortAfterInfo = QStringLiteral("OpenPortAfterInfo");
inline const QString OpenPortTime = QStringLiteral("OpenPortTime");
inline const QString PrtNameSection = QStringLiteral("PrtInfo_PrtName");
inline const QString GetPrtNameBeforeInfo = QStringLiteral("Get_PrtName_BeforeInfo");
inline const QString GetPrtNameRes = QStringLiteral("Get_PrtName_Res");
inline const QString GetPrtNameAfterInfo = QStringLiteral("Get_PrtName_AfterInfo");
inline const QString InfoSection = QStringLiteral("PrtInfo");
inline const QString PrinterName = QStringLiteral("PrinterName");
inline const QString PrtName = QStringLiteral("PrtName");
inline const QString PrtNameReadTime = QStringLiteral("PrtNameReadTime:");
inline const QString Dpi = QStringLiteral("DPI");
inline const QString DpiReadTime = QStringLiteral("DPIReadTime:");
inline const QString Unknown = QStringLiteral("UnKnown");
inline const QString Succ = QStringLiteral("Succ");
inline const QString Failed = QStringLiteral("Failed");
} // namespace ConnectRecordKey

class ConnectRecords
{
public:
    /// `now` empty: the wall clock.
    explicit ConnectRecords(IniStore &ini, std::function<QDateTime()> now = {});

    /// "yyyy-mm-dd hh:nn:ss-zzz" with the milliseconds after a dash.
    static QString Stamp(const QDateTime &time);

    /// Before the port is opened: the setting and "UnKnown".
    void BeforeOpen(const QString &setting);
    /// After the attempt: "Succ" or "Failed" with its time.
    void AfterOpen(bool opened);
    /// The name step: the model is the one chosen, the printer is not asked.
    void NameTaken();
    void Printer(const QString &model);
    /// The model name the printer itself gave, when it was asked.
    void PrinterNamed(const QString &reported);
    void Resolution(const QString &dpi);

private:
    QString info() const; // "Dt:" and the time
    QString time() const;
    void write(const QString &section, const QString &key, const QString &value);

    IniStore &m_ini;
    std::function<QDateTime()> m_now;
};
