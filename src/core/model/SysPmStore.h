#pragma once
// The system-parameter store "PrtConfig_SysPm.ini" in the brand's per-user folder:
// the last selected printer, the firmware list service and when to consult it, and
// (in its own section) the per-model memory of the last port.

#include "base/IniStore.h"
#include "protocol/ReplyTiming.h"

#include <QString>

inline constexpr const char *SysPmFileName = "PrtConfig_SysPm.ini";
inline constexpr const char *SysPmSection = "SysPm";
inline constexpr const char *SysPmLastPortSection = "SysPm_LastPrtPort";

namespace SysPmKey {
inline const QString LastSelPrtName = QStringLiteral("LastSelPrtName");
inline const QString PFwVServiceUrlAddr = QStringLiteral("PFwVServiceUrlAddr");
inline const QString CheckPrtFwVerWhenRun = QStringLiteral("CheckPrtFwVerWhenRun");
inline const QString CheckPrtFwVerWhenSelPrt = QStringLiteral("CheckPrtFwVerWhenSelPrt");
/// Reply timing: "0" fixed pauses (compatible, also when missing), "1" as soon as the reply is in (quick).
inline const QString ReplyTiming = QStringLiteral("ReplyTiming");
} // namespace SysPmKey

/// The built-in address of the firmware list service.
inline const QString DefaultFirmwareListAddress =
    QStringLiteral("http://fw.vexel-printers.example/portal/Vexel/getList");

class SysPmStore
{
public:
    /// `folder`: the brand's per-user folder.
    explicit SysPmStore(const QString &folder);

    IniStore &ini() { return m_ini; }
    QString read(const QString &key) const;
    bool write(const QString &key, const QString &value);

    /// Writes every missing start-up key with its default: an empty last printer,
    /// the firmware list address, and "0" for both check switches. Keys already
    /// there keep their values. False when the file could not be written.
    bool EnsureStartDefaults(const QString &firmwareListAddress = DefaultFirmwareListAddress);

    /// The reply timing chosen in the system options; compatible unless set to quick.
    ::ReplyTiming replyTiming() const { return ReplyTimingOf(read(SysPmKey::ReplyTiming)); }
    bool setReplyTiming(::ReplyTiming timing)
    {
        return write(SysPmKey::ReplyTiming, ReplyTimingText(timing));
    }

private:
    IniStore m_ini;
};
