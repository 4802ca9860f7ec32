// Replies to text frames (getval, setval, do) in any pieces, and the texts read from
// them: storage lists, free space, the Bluetooth switch and the protocol probe.
#include "ReplyFuzzing.h"
#include "files/StorageSpace.h"
#include "network/BtFunctions.h"
#include "protocol/Vocabulary.h"

#include <QLocale>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const quint8 operation = in.byte();
    const quint8 number = in.byte();
    ReplyFuzzing fuzz;
    fuzz.queueReplies(in);
    CommandLayer &cmd = fuzz.cmd;

    int count = 0;
    QString text;
    QByteArray bytes;
    switch (operation % 11) {
    case 0:
        text = cmd.GetValue(Key::version, count);
        break;
    case 1:
        text = cmd.GetValueTwoChunks(Key::version, count);
        break;
    case 2:
        text = cmd.GetValueBytes(Key::dpi, count, bytes);
        break;
    case 3:
        text = cmd.GetValueOnce(Key::dpi, number);
        break;
    case 4:
        text = cmd.GetValueUntilIdle(Key::version, number);
        break;
    case 5:
        text = cmd.GetValueWithRetry(Key::dpi, number, number & 1);
        break;
    case 6:
        cmd.GetValueArg(Key::dpi, QByteArrayLiteral("1"), bytes, number);
        break;
    case 7:
        cmd.GetValueRaw(Key::dpi, bytes, number);
        break;
    case 8:
        cmd.GetValueRaw5(Key::dpi, bytes);
        break;
    case 9:
        cmd.SetValueAndRead(Key::dpi, QStringLiteral("203"), bytes, number);
        break;
    case 10:
        cmd.ProbeProtocol({bool(number & 1), bool(number & 2)});
        break;
    }
    text += CommandLayer::ReplyText(bytes.constData(), int(bytes.size()));

    // What the pages make of a reply text.
    SplitList(text);
    QString error;
    FormatThousands(CommandLayer::WithoutLineEnd(text), error, QLocale::c());
    BtSwitchIndex(text);
    return 0;
}
