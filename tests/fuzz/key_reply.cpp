// Replies to key-number frames (getkey) of every value kind, short, long or garbled,
// and the values read from them: the download packet size and Bluetooth names.
#include "ReplyFuzzing.h"
#include "protocol/DownloadPackets.h"
#include "model/BtNameCodec.h"
#include "protocol/KeyNumbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const quint8 operation = in.byte();
    const int length = in.byte() - 8; // texts and blocks of any length, a few negative
    ReplyFuzzing fuzz;
    fuzz.queueReplies(in);
    CommandLayer &cmd = fuzz.cmd;

    bool ok = false;
    const bool openClose = operation & 0x80;
    QByteArray raw;
    switch (operation % 6) {
    case 0: {
        quint8 value = 0;
        cmd.GetKeyByte(KindByte, ok, openClose, KeyNo::ComBaud, value);
        break;
    }
    case 1: {
        int value = 0;
        cmd.GetKeyWord(KindWord, ok, openClose, KeyNo::ComBaud, value);
        break;
    }
    case 2: {
        int value = 0;
        cmd.GetKeyWordProbe(KindWord, ok, openClose, KeyNo::ComBaud, value);
        break;
    }
    case 3: {
        quint32 value = 0;
        cmd.GetKeyDword(KindDword, ok, openClose, KeyNo::EthIp, value, &raw);
        break;
    }
    case 4: {
        QString text;
        cmd.GetKeyText(KindText, ok, openClose, KeyNo::PrinterName, length, text);
        raw = CommandLayer::ToFrameBytes(text);
        break;
    }
    case 5:
        cmd.GetKeyBlock(KindBlock, ok, openClose, KeyNo::BtName, length, raw);
        break;
    }
    PacketSizeFromReply(raw);
    FormDecodeName(raw);
    return 0;
}
