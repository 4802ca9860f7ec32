// The acknowledgements of download packets, both wire formats: whatever arrives, only
// this packet's own answer may count as taken.
#include "FuzzInput.h"
#include "protocol/DownloadPackets.h"
#include "protocol/PacketAck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const QByteArray payload = in.chunk();
    const qint32 index = in.byte();
    const QByteArray ack = in.rest();

    JudgeFileAck(ack);
    PacketSizeFromReply(ack);
    const QByteArray packet = LegacyPacket(payload, 0, index);
    JudgeLegacyAck(packet, ack);
    JudgeLegacyAck(ack, ack);
    return 0;
}
