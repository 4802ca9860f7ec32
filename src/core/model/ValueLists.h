#pragma once
// The printer value tables: per parameter the list of choices (code "=" display),
// built for the connected model and the parameter path it uses. Text-path codes are
// words ("on", "gap", "TSPL"); key-path codes are decimal digits.
//
// Every builder clears the list it is handed and fills it; handed no list it does
// nothing. The paper-sensor and sensor-select builders record where particular codes
// stand (the position markers the parameter page works with).

#include "model/ValueContext.h"

#include <QStringList>

/// Mode of the paper-sensor and sensor-select builders.
inline constexpr int ForConnectedModel = 2;

struct PaperSensorMarkers {
    int gap = -1, blackMark = -1, continuous = -1, fourth = -1;
};
struct SensorSelectMarkers {
    int automatic = -1, transmissive = -1, reflective = -1;
};
/// Where the DHCP list keeps its entries.
inline constexpr int DhcpOnMarker = 0, DhcpOffMarker = 1;

enum class PrinterLanguage { Tspl, Epl, Zpl, Dpl, Automatic };

/// The post-print action choices of the connected model: codes and their shown
/// texts, side by side.
struct PostPrintActions {
    QStringList codes;
    QStringList displays;
};

class ValueLists
{
public:
    explicit ValueLists(ValueContext context = {}) : m_context(std::move(context)) {}

    const ValueContext &context() const { return m_context; }
    void setContext(ValueContext context) { m_context = std::move(context); }
    bool usesKeyParams() const { return UsesKeyParams(m_context); }

    /// `word` on the text path, `digit` on the key path.
    QString pickCode(const QString &word, const QString &digit) const;

    // ---- code getters: the code of one entry on the path in use ----------------------
    QString CodeOn() const { return pick("on", "1"); }
    QString CodeOff() const { return pick("off", "0"); }
    QString CodeGap() const { return pick("gap", "2"); }
    QString CodeBlackMark() const { return pick("black_mark", "1"); }
    QString CodeContinuous() const { return pick("continuous", "0"); }
    /// The fourth kind of paper sensing: no word of its own on the text path.
    QString CodeFourthSensor() const { return pick("", "2"); }
    QString CodeSensorAuto() const { return pick("auto", "0"); }
    QString CodeTransmissive() const { return pick("transmissive", "1"); }
    QString CodeReflective() const { return pick("reflective", "2"); }
    QString CodeFeed() const { return pick("feed", "1"); }
    QString CodeCalibration() const { return pick("calibration", "2"); }
    QString CodeNone() const { return pick("none", "0"); }
    QString CodeYes() const { return pick("YES", "1"); }
    QString CodeNo() const { return pick("NO", "0"); }
    QString CodeWifiAp() const { return pick("AP", "1"); }
    QString CodeWifiSta() const { return pick("STA", "2"); }

    // ---- media and printing --------------------------------------------------------
    void BuildRibbon(QStringList *list) const;
    void BuildMediaPowerUp(QStringList *list) const;
    void BuildHeadClose(QStringList *list) const;
    void BuildPaperSensor(QStringList *list, int mode);
    void BuildSensorSelect(QStringList *list, int mode);
    void BuildZPrintMode(QStringList *list) const;
    void BuildReducedPrintMode(QStringList *list) const;
    void BuildReducedRibbon(QStringList *list) const;
    void BuildDplControlCodes(QStringList *list) const;
    void BuildReprintAfterError(QStringList *list) const;

    // ---- printer language ------------------------------------------------------------
    void BuildPrinterLanguage(QStringList *list) const;
    QString PrinterLanguageCode(PrinterLanguage language) const;

    // ---- interfaces and network --------------------------------------------------------
    void BuildParity(QStringList *list) const;
    void BuildStopBits(QStringList *list) const;
    void BuildFlowControl(QStringList *list) const;
    void BuildBtSimplePairing(QStringList *list) const;
    void BuildDhcp(QStringList *list) const;
    void BuildWlanKeyRequire(QStringList *list) const;
    /// One list each for the Ethernet, Wi-Fi and Bluetooth switches.
    void BuildInterfaceSwitch(QStringList *list) const;
    void BuildWlanModeSwitch(QStringList *list) const;
    void BuildWlanWorkMode(QStringList *list) const;

    // ---- texts, code pages, system options --------------------------------------------
    void BuildDisplayLanguage(QStringList *list) const;
    void BuildCharSet(QStringList *list) const;
    void BuildFileLoadMethod(QStringList *list) const;
    void BuildCodePage(QStringList *list) const;
    /// The lists of the system options page: (a) three choices, (b) two, (c) the
    /// automatic-language choice with an empty default code, (d) yes before no.
    void BuildSysOptionsA(QStringList *list) const;
    void BuildSysOptionsB(QStringList *list) const;
    void BuildSysOptionsC(QStringList *list) const;
    void BuildSysOptionsD(QStringList *list) const;

    // ---- post-print actions and code index tables ----------------------------------------
    PostPrintActions BuildPostPrintActions() const;
    /// The rotary-cutter text of the current language.
    QString RotaryCutterText() const;
    /// Text-path code table `index` (0 to 9) used when reading; empty when unknown.
    QStringList CodeIndexTable(int index) const;

    PaperSensorMarkers paperSensorMarkers;
    SensorSelectMarkers sensorSelectMarkers;

private:
    QString pick(const char *word, const char *digit) const
    {
        return pickCode(QString::fromLatin1(word), QString::fromLatin1(digit));
    }
    bool leavesOutCalibration() const;
    void buildFeedActions(QStringList *list) const;
    void appendPaperSensorEntry(QStringList &list, const QString &code, const char *displayKey,
                                int PaperSensorMarkers::*marker);

    ValueContext m_context;
};
