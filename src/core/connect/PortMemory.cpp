/*
 * Reads and writes a model's remembered port in one section of the system-parameter store. Each
 * key is the model name with a suffix appended, so model "X" gives "X_LastPortTypeId".
 * WriteLastPortType sets two values and then saves them together, while WriteLastPrtPort writes
 * its one value directly.
 */
#include "connect/PortMemory.h"

#include "base/IniStore.h"
#include "model/SysPmStore.h"

namespace
{

const QString Section = QString::fromLatin1(SysPmLastPortSection);

QString key(const QString &model, const char *suffix)
{
    return model + QLatin1String(suffix);
}

} // namespace

StoredPort ReadStoredPort(const IniStore &sysPm, const QString &model)
{
    StoredPort stored;
    bool ok = false;
    const int id = sysPm.readText(Section, key(model, "_LastPortTypeId")).trimmed().toInt(&ok);
    // A missing, non-numeric or out-of-range type returns type 0 without reading the setting, so
    // no setting is restored without its type.
    if (!ok || id < 1 || id > 4)
        return stored;
    stored.typeId = id;
    stored.setting = sysPm.readText(Section, key(model, "_LastPrtPort"));
    return stored;
}

void WriteLastPortType(IniStore &sysPm, const QString &model, int typeId)
{
    sysPm.setText(Section, key(model, "_LastPrt"), model);
    sysPm.setText(Section, key(model, "_LastPortTypeId"), QString::number(typeId));
    sysPm.save();
}

void WriteLastPrtPort(IniStore &sysPm, const QString &model, const QString &setting)
{
    sysPm.writeText(Section, key(model, "_LastPrtPort"), setting);
}
