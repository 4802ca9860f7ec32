#pragma once
// The rows of the system-options window and the one place each is kept and read:
// the firmware-check switches in the system-parameter file (PrtConfig_SysPm.ini,
// section "SysPm"), the DPL module style and the automatic printer-language support
// in the per-printer store of the selected model, where the value lists read them.

#include <QList>
#include <QString>

struct SystemOptionRow {
    const char *name;  ///< the command line's word
    const char *combo; ///< the window's combo; its value list gives the codes
    const char *key;   ///< the stored key
    bool perPrinter;   ///< kept per model (else in the system-parameter file)
};
const QList<SystemOptionRow> &SystemOptionRows();
const SystemOptionRow *FindSystemOption(const QString &name);

class SystemOptions
{
public:
    /// `profileFolder`: the brand's per-user folder; `model`: the selected model.
    SystemOptions(const QString &profileFolder, const QString &model);

    QString Read(const SystemOptionRow &row) const;
    /// False when the file could not be written.
    bool Write(const SystemOptionRow &row, const QString &code) const;

private:
    QString m_folder;
    QString m_model;
};
