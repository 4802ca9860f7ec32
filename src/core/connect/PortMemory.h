#pragma once
// The port each model was last reached by, kept per model in section
// "SysPm_LastPrtPort" of the system-parameter store: model "_LastPrt" (the model name),
// model "_LastPortTypeId" (the type as decimal text) and model "_LastPrtPort" (the
// setting text last confirmed for it). The model name is the text of the model box.

#include <QString>

class IniStore;

struct StoredPort {
    int typeId = 0;  // 1 to 4; 0 when missing or outside that range
    QString setting; // "_LastPrtPort"; meaningful only with a valid type
};

StoredPort ReadStoredPort(const IniStore &sysPm, const QString &model);
/// Writes model "_LastPrt" and model "_LastPortTypeId".
void WriteLastPortType(IniStore &sysPm, const QString &model, int typeId);
/// Writes model "_LastPrtPort".
void WriteLastPrtPort(IniStore &sysPm, const QString &model, const QString &setting);
