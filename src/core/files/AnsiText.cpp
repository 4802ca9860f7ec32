#include "files/AnsiText.h"

#include <iconv.h>

#include <cerrno>

QByteArray AnsiCodePageOf(const QString &lcid)
{
    if (lcid == QLatin1String("2052"))
        return "GBK";
    if (lcid == QLatin1String("1028"))
        return "BIG5";
    if (lcid == QLatin1String("1041"))
        return "SHIFT_JIS";
    if (lcid == QLatin1String("1049"))
        return "CP1251";
    return "CP1252";
}

namespace
{

/// Bytes of the UTF-8 sequence that starts with `lead`.
int sequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

} // namespace

QByteArray ToAnsi(const QString &text, const QByteArray &codePage)
{
    QByteArray in = text.toUtf8();
    iconv_t cd = iconv_open(codePage.constData(), "UTF-8");
    if (cd == iconv_t(-1))
        return text.toLatin1();
    QByteArray out(in.size() * 2 + 4, '\0');
    char *src = in.data();
    size_t srcLeft = size_t(in.size());
    char *dst = out.data();
    size_t dstLeft = size_t(out.size());
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != size_t(-1))
            break;
        if (errno != EILSEQ || dstLeft == 0)
            break;
        // A character the code page lacks: a question mark, as the host's own
        // conversion writes it, and on with the next character.
        const size_t skip = qMin(size_t(sequenceLength(static_cast<unsigned char>(*src))), srcLeft);
        src += skip;
        srcLeft -= skip;
        *dst++ = '?';
        --dstLeft;
    }
    iconv_close(cd);
    out.truncate(out.size() - qsizetype(dstLeft));
    return out;
}
