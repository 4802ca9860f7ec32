#include "FaultMatrix.h"

#include <QList>

namespace faultmatrix
{

namespace
{

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// getval "dpi" as the console's hexadecimal input.
constexpr const char *DpiFrameHex = "1b,1c,26,20,56,31,20,67,65,74,76,61,6c,20,22,64,70,69,22,0d,0a";

} // namespace

const QList<Family> &Families()
{
    static const QList<Family> families = {
        // name, command, long exchange, packets, image
        {"probe", [](const FamilyFiles &) { return QStringList{S("probe")}; }, false, false, false},
        {"connect", [](const FamilyFiles &) { return QStringList{S("connect")}; }, false, false, false},
        {"read", [](const FamilyFiles &) { return QStringList{S("read-params")}; }, true, false, false},
        {"write",
         [](const FamilyFiles &) {
             return QStringList{S("write-params"), S("txtDensity=12")};
         },
         true, false, false},
        {"status", [](const FamilyFiles &) { return QStringList{S("status")}; }, false, false, false},
        {"info", [](const FamilyFiles &) { return QStringList{S("info")}; }, false, false, false},
        {"test-action",
         [](const FamilyFiles &) {
             return QStringList{S("test"), S("config-page")};
         },
         false, false, false},
        {"console",
         [](const FamilyFiles &) {
             return QStringList{S("console"), S("--hex"), S(DpiFrameHex), S("--read"), S("3")};
         },
         false, false, false},
        {"storage-list",
         [](const FamilyFiles &) {
             return QStringList{S("files"), S("list"), S("fonts")};
         },
         false, false, false},
        {"download",
         [](const FamilyFiles &f) {
             return QStringList{S("files"), S("download"), S("bitmaps"), f.picture};
         },
         true, true, true},
        {"firmware-update",
         [](const FamilyFiles &f) {
             return QStringList{S("firmware"), S("update"), f.firmware};
         },
         true, true, true},
        {"param-file-apply",
         [](const FamilyFiles &f) {
             return QStringList{S("apply"), f.paramFile};
         },
         true, false, false},
    };
    return families;
}

const QList<Fault> &Faults()
{
    static const QList<Fault> faults = {
        {"silence", "no-reply"},
        {"fragments", "fragments"},
        {"junk-before-reply", "junk"},
        {"short-reply", "short"},
        {"corrupt-reply", "garbage"},
        {"huge-reply", "huge:4194304"},
        {"lost-ack", "lost-ack"},
        {"late-reply", "delay:150"},
        {"disconnect-mid-exchange", "disconnect-after:12"},
        {"disconnect-mid-transfer", MidTransfer},
        {"busy", "busy"},
        {"refused-image", "refuse-files"},
        {"port-missing", nullptr, PortFailure::Missing},
        {"port-permission-denied", nullptr, PortFailure::PermissionDenied},
        {"port-device-busy", nullptr, PortFailure::DeviceBusy},
    };
    return faults;
}

namespace
{

// Cells that do not simply fail. A reply that comes slowly or in pieces within the
// time-out is a reply. A text reply with noise in it, or one that runs on past any value,
// is refused by the read itself; one cut short is refused where the value's shape tells
// (a resolution, a version, the status bytes). The probe looks only for the family mark
// in the version text, which a cut after it leaves in place, and a test action goes out
// once the probe has found the family. The console is a window on the line and shows
// what arrives.
struct Exception {
    const char *family; // nullptr: every family
    const char *fault;
    Outcome outcome;
};
constexpr Exception exceptions[] = {
    {nullptr, "fragments", Outcome::Same},
    {nullptr, "late-reply", Outcome::Same},
    {"console", "junk-before-reply", Outcome::Shown},
    {"console", "short-reply", Outcome::Shown},
    {"console", "corrupt-reply", Outcome::Shown},
    {"console", "huge-reply", Outcome::Shown},
    {"probe", "short-reply", Outcome::Same},
    {"test-action", "short-reply", Outcome::Same},
};

bool applies(const Family &family, const Fault &fault)
{
    const QLatin1String name(fault.name);
    if (name == QLatin1String("lost-ack"))
        return family.packets;
    if (name == QLatin1String("refused-image"))
        return family.image;
    if (name == QLatin1String("disconnect-mid-transfer"))
        return family.longExchange;
    return true;
}

} // namespace

std::optional<Outcome> Expected(const Family &family, const Fault &fault)
{
    if (!applies(family, fault))
        return std::nullopt;
    for (const Exception &e : exceptions) {
        const bool familyMatches = !e.family || QLatin1String(e.family) == QLatin1String(family.name);
        if (familyMatches && QLatin1String(e.fault) == QLatin1String(fault.name))
            return e.outcome;
    }
    return Outcome::Fails;
}

QString OutcomeText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Fails:
        return S("fails");
    case Outcome::Same:
        return S("same result");
    case Outcome::Shown:
        return S("shown");
    case Outcome::Gap:
        return S("gap");
    }
    return {};
}

} // namespace faultmatrix
