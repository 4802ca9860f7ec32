#include "base/TarGzArchive.h"

#include <zlib.h>

#include <cstring>

namespace
{

constexpr int Block = 512;

/// Writes `value` as a zero-padded octal field of `width` bytes (the last one NUL).
void PutOctal(char *field, int width, qint64 value)
{
    const QByteArray digits = QByteArray::number(value, 8).rightJustified(width - 1, '0');
    std::memcpy(field, digits.constData(), size_t(width - 1));
    field[width - 1] = '\0';
}

/// Splits a long name at a '/' into the header's prefix (155 bytes) and name (100)
/// fields; false when no split fits.
bool SplitName(const QByteArray &path, QByteArray &prefix, QByteArray &name)
{
    prefix.clear();
    name = path;
    if (path.size() < 100)
        return !path.isEmpty();
    for (qsizetype slash = path.indexOf('/'); slash >= 0; slash = path.indexOf('/', slash + 1)) {
        if (slash <= 155 && path.size() - slash - 1 < 100 && path.size() - slash - 1 > 0) {
            prefix = path.left(slash);
            name = path.mid(slash + 1);
            return true;
        }
    }
    return false;
}

bool PutHeader(QByteArray &tar, const ArchiveEntry &entry, qint64 mtime)
{
    QByteArray prefix, name;
    if (!SplitName(entry.name.toUtf8(), prefix, name))
        return false;
    char header[Block] = {};
    std::memcpy(header, name.constData(), size_t(name.size()));
    std::memcpy(header + 345, prefix.constData(), size_t(prefix.size()));
    PutOctal(header + 100, 8, 0644);
    PutOctal(header + 108, 8, 0);
    PutOctal(header + 116, 8, 0);
    PutOctal(header + 124, 12, entry.data.size());
    PutOctal(header + 136, 12, mtime);
    header[156] = '0';
    std::memcpy(header + 257, "ustar", 6);
    std::memcpy(header + 263, "00", 2);
    // The checksum is summed with its own field as blanks.
    std::memset(header + 148, ' ', 8);
    unsigned sum = 0;
    for (unsigned char c : header)
        sum += c;
    PutOctal(header + 148, 7, sum);
    header[155] = ' ';
    tar.append(header, Block);
    return true;
}

QByteArray Gzip(const QByteArray &plain)
{
    z_stream stream{};
    // 15 window bits plus 16: a gzip wrapper instead of zlib's own.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out(qsizetype(deflateBound(&stream, uLong(plain.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(plain.constData()));
    stream.avail_in = uInt(plain.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

} // namespace

QByteArray TarGzArchive(const QList<ArchiveEntry> &entries, const QDateTime &when)
{
    QByteArray tar;
    const qint64 mtime = qMax<qint64>(when.toSecsSinceEpoch(), 0);
    for (const ArchiveEntry &entry : entries) {
        if (!PutHeader(tar, entry, mtime))
            return {};
        tar.append(entry.data);
        tar.append(QByteArray((Block - entry.data.size() % Block) % Block, '\0'));
    }
    tar.append(QByteArray(2 * Block, '\0')); // the end: two empty blocks
    return Gzip(tar);
}
