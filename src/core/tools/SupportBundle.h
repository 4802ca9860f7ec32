#pragma once
// The support bundle: one .tar.gz a user can send when something went wrong. It holds
// the flight recorder's files, the debug log, the settings files (secrets starred) and
// a summary: program and Qt versions, model, port setting and firmware version.

#include <QString>
#include <QStringList>

struct SupportFacts {
    QString model; // empty: not known
    QString portSetting;
    QString firmwareVersion; // empty: not known
    QString recorderFolder;  // the flight recorder's files
    QString debugLogFolder;  // the debug log's files; empty outside debug mode
    /// Settings files, and folders whose .ini files are all settings.
    QStringList settingsPlaces;
};

/// The settings the program keeps: the options and default files of the program
/// folder, the user data folder, and the brand profile's folder when known.
QStringList SettingsPlaces(const QString &programFolder, const QString &userDataFolder,
                           const QString &profileFolder = QString());

/// The summary file's text; unknown facts read "unknown".
QString SupportSummary(const SupportFacts &facts);

/// A settings file's text with the value of every secret key starred.
QByteArray StarSettingsSecrets(const QByteArray &ini);

/// Writes the bundle to `path` (replacing it whole, never half). False with `error` set
/// when it cannot be written.
bool WriteSupportBundle(const QString &path, const SupportFacts &facts, QString *error);

/// "vexel-support-<date>-<time>.tar.gz", the name offered for a new bundle.
QString DefaultSupportBundleName();
