#pragma once
// The fault matrix: every operation family of vexel-cli against the virtual printer in
// every fault it can show, and against ports that do not open. The table says which
// cells exist and how each must end; the runner runs a family's cells side by side.

#include <QString>
#include <QStringList>

#include <optional>

namespace faultmatrix
{

/// Files a family's command line may name, made once per family run.
struct FamilyFiles {
    QString picture;   // an image for a download, large enough for many packets
    QString paramFile; // a parameter file saved from a well-behaved printer, one value changed
    QString firmware;  // an image for the matrix's model, a new version
};

struct Family {
    const char *name;
    QStringList (*command)(const FamilyFiles &files); // the command and its arguments
    bool longExchange;                                // many frames: a disconnect can come mid-transfer
    bool packets; // a download in acknowledged packets: an acknowledgement can be lost
    bool image;   // sends an image: the printer can refuse it
};

/// How a port can fail to open before the printer is ever reached.
enum class PortFailure { None, Missing, PermissionDenied, DeviceBusy };

struct Fault {
    const char *name;
    // The printer's fault (vexel-printer-sim --fault); "mid-transfer" is worked out per
    // family from the bytes a well-behaved run sends.
    const char *simFault;
    PortFailure port = PortFailure::None;
};

enum class Outcome {
    Fails, // exit 1, a message naming the port, nothing half-printed as a result
    Same,  // exit 0 and exactly what a well-behaved printer gives
    Shown, // exit 0 and the bytes that came shown (the console shows what arrives)
    // Not yet caught: exit 0 with the distorted value taken for a good one. Also passes
    // once the command fails as it should; still bounded, no crash, the port closed.
    Gap,
};

const QList<Family> &Families();
const QList<Fault> &Faults();
/// The cell's expected outcome; empty where the fault does not apply to the family.
std::optional<Outcome> Expected(const Family &family, const Fault &fault);
QString OutcomeText(Outcome outcome);

/// The word that stands for the disconnect after half the bytes of a run.
inline constexpr const char *MidTransfer = "mid-transfer";

} // namespace faultmatrix
