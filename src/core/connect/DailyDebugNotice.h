#pragma once
// In debug mode the first connection of each day names the model the printer gave, so
// that a technician sees at once which printer answers. The day of the last notice is
// kept in the connect records ("PrtInfo.ini", section "__Is1").

#include <QDate>
#include <QString>

#include <optional>

class IniStore;

/// The notice's text when today's has not been given yet ("__:从设备读取到的机型:"
/// followed by the name the printer gave), and today kept as given; nothing when it
/// was given today already.
std::optional<QString> DailyDebugNotice(IniStore &records, const QDate &today);
