#pragma once
// What every firmware job takes and leaves behind: the printer it talks to (model,
// texts, the version read) and the report the window or the CLI shows at the end.

#include "base/PrinterJob.h"

#include <QString>

#include <functional>

class CommandLayer;

struct FirmwarePrinter {
    /// The connected base model (feature checks, the image header's model).
    QString model;
    /// Text lookup by language key; the key itself when none is given.
    std::function<QString(const QString &key)> text = [](const QString &key) { return key; };
    /// Reads the firmware version over the open port; empty: no version is reported.
    std::function<bool(CommandLayer &cmd, QString &version)> readVersion;
    /// How long the printer may take to come back after an update.
    int returnLimitMs = 60000;
    /// The pause between two tries to reach the printer while it restarts.
    int returnStepMs = 500;
    /// The wait after the OTA update request (OtaDelay).
    int otaDelayMs = 6000;
};

struct FirmwareRequest {
    /// The image file, or the environment file's folder for the environment download.
    QString path;
    /// Sent although the image's header names another model (the user confirmed).
    bool force = false;
    /// OTA: 2 asks the printer to enter its update state first, 1 sends packets only.
    int otaMode = 2;
};

struct FirmwareReport {
    /// The closing message: success with "old → new" when the printer came back.
    QString message;
    QString oldVersion;
    QString newVersion;
    qint64 imageSize = 0;
};

/// The closing line of an update that came back: "{0} → {1}" filled.
QString VersionChangeText(const FirmwarePrinter &printer, const FirmwareReport &report);
