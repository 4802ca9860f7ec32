/*
 * Maps each option row to the one store that keeps it. SystemOptions holds the profile folder and
 * model and opens a fresh store on each Read or Write, so nothing is cached between calls. Rows
 * marked perPrinter go to UserSettings under the model; the others go to SysPmStore.
 */
#include "tools/SystemOptions.h"

#include "model/SysPmStore.h"
#include "model/UserSettings.h"

const QList<SystemOptionRow> &SystemOptionRows()
{
    // The table is static, so the pointers FindSystemOption hands out stay valid. The last field
    // of each row picks its store.
    static const QList<SystemOptionRow> rows = {
        {"check-firmware-at-start", "cmbCheckPrtFwVerWhenRun", "CheckPrtFwVerWhenRun", false},
        {"check-firmware-on-change", "cmbCheckPrtFwVerWhenSelPrt", "CheckPrtFwVerWhenSelPrt", false},
        {"dpl-module-style", "cmbDplModuleStyleA", "DplModuleStyleA_Para1", true},
        {"auto-language", "cmbProtocolType_Auto_Support", "ProtocolType_Auto_Support_Para1", true},
    };
    return rows;
}

const SystemOptionRow *FindSystemOption(const QString &name)
{
    for (const SystemOptionRow &row : SystemOptionRows()) {
        // The match is exact and case-sensitive against the command-line word.
        if (name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}

SystemOptions::SystemOptions(const QString &profileFolder, const QString &model)
    : m_folder(profileFolder), m_model(model)
{
}

QString SystemOptions::Read(const SystemOptionRow &row) const
{
    const QString key = QString::fromLatin1(row.key);
    // Read and Write pick the store by the same test with the same key, so a row is always read
    // from where it was written.
    return row.perPrinter ? UserSettings(m_folder).Read(m_model, key) : SysPmStore(m_folder).read(key);
}

bool SystemOptions::Write(const SystemOptionRow &row, const QString &code) const
{
    const QString key = QString::fromLatin1(row.key);
    return row.perPrinter ? UserSettings(m_folder).Write(m_model, key, code)
                          : SysPmStore(m_folder).write(key, code);
}
