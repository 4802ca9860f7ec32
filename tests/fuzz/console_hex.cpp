// What the console takes from the user's keyboard and files: hexadecimal input of
// every form, the switch between text and hexadecimal pages, and the field checks.
#include "FuzzInput.h"
#include "base/HexText.h"
#include "console/ConsoleText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const quint8 mode = in.byte();
    const QByteArray bytes = in.rest();
    const QString text = QString::fromUtf8(bytes);

    QString error;
    if (const auto parsed = ParseHexText(text, &error)) {
        // What was parsed formats back to the same bytes.
        if (ParseHexText(FormatHex(*parsed)) != *parsed)
            __builtin_trap();
    }
    FormatHexDump(bytes);
    PrintableText(bytes);

    if (const auto sent = CreateSendByteArray(text))
        HexReplyText(*sent);
    HexPageToText(text);
    HexPairsToText(text);
    TextToHexPage(text);
    TextPageBytes(WithFrameLineEnds(text), mode & 1);
    LoadedPageText(bytes, mode & 2, mode & 4);
    CheckSleepTime(text);
    CheckReadLength(text);
    return 0;
}
