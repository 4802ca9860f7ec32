#pragma once
// Choosing the brand profile from the pair ("ToolType", "OemCo") of "Option.ini".

#include "model/OemClass.h"

#include <memory>

/// The tool type of every profile of ours.
inline const QString HouseToolType = QStringLiteral("Vexel");

/// The profile for a pair: the first match of the profile table (the house profiles,
/// then the brand files), compared exactly; no match gives the neutral TOemClass.
std::unique_ptr<TOemClass> CreateProfile(const QString &toolType, const QString &companyKey, const OemEnv &env);

/// Creates the profile in `slot` once per run (a later call changes nothing), stores
/// the pair in it and runs InitProfile. Returns the profile in `slot`.
TOemClass &SelectProfile(std::unique_ptr<TOemClass> &slot, const QString &toolType, const QString &companyKey,
                         const OemEnv &env);

/// Every (tool type, company key) pair that selects a profile, in table order (the
/// debug "config" chooser offers them).
QList<QPair<QString, QString>> ProfileKeys();
