#pragma once
// Time-outs of the transport and the device paths behind "USB", "LPTn" and "COMn".
// Defaults come from the environment so that tests and technicians can point the
// links at pseudo-terminals without touching code:
//   VEXEL_READ_TIMEOUT_MS, VEXEL_QUIET_GAP_MS, VEXEL_CONNECT_TIMEOUT_MS, VEXEL_WRITE_TIMEOUT_MS
//   VEXEL_USB_DEVICE, VEXEL_LPT1_DEVICE .. VEXEL_LPT4_DEVICE, VEXEL_COM1_DEVICE .. VEXEL_COMn_DEVICE

#include <QMap>
#include <QString>

struct TransportConfig {
    int readTimeoutMs = 500;     // wait for the first byte of a reply
    int quietGapMs = 10;         // a reply is complete once the line is quiet this long
    int connectTimeoutMs = 3000; // TCP connect
    int writeTimeoutMs = 3000;   // a link that accepts nothing for this long has failed
    QString usbDevice;           // empty: the first /dev/usb/lp* present
    QMap<int, QString> lptDevices;  // LPTn -> path; missing: /dev/lp{n-1}
    QMap<int, QString> comDevices;  // COMn -> path; missing: n-th serial port listed, else /dev/ttyS{n-1}
    // Negative time-outs are taken as 0: a link never waits for ever.

    /// Defaults overridden by the environment variables above.
    static TransportConfig fromEnvironment();
};

/// The configuration a printer object takes when it opens a port; settable for the
/// whole process. Until it is set it is read from the environment on first use.
TransportConfig CurrentTransportConfig();
void SetTransportConfig(const TransportConfig &config);
/// Forgets a set configuration: the next use reads the environment again.
void ResetTransportConfig();
