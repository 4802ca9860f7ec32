#pragma once
// What the fuzz targets share: the bytes libFuzzer hands over, taken apart into the
// choices and reply chunks a target needs, and the one Qt application a process gets.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size) : m_data(reinterpret_cast<const char *>(data)), m_size(size)
    {
    }

    bool atEnd() const { return m_pos >= m_size; }
    /// The next byte, 0 once the input is used up.
    quint8 byte() { return atEnd() ? 0 : quint8(m_data[m_pos++]); }
    /// A chunk whose length is the next byte: how a printer's reply arrives in pieces.
    QByteArray chunk()
    {
        const size_t length = qMin<size_t>(byte(), m_size - qMin(m_pos, m_size));
        QByteArray bytes(m_data + m_pos, qsizetype(length));
        m_pos += length;
        return bytes;
    }
    /// Everything not taken yet.
    QByteArray rest()
    {
        QByteArray bytes(m_data + m_pos, qsizetype(m_size - qMin(m_pos, m_size)));
        m_pos = m_size;
        return bytes;
    }

private:
    const char *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

/// A scratch folder that lives as long as the process, for targets that read files.
inline const QString &FuzzFolder()
{
    static QTemporaryDir dir;
    static const QString path = dir.path() + QLatin1Char('/');
    return path;
}

/// Writes `bytes` as the file `name` in the scratch folder and returns its path.
inline QString WriteFuzzFile(const QString &name, const QByteArray &bytes)
{
    const QString path = FuzzFolder() + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

/// One application object for the process, as the programs have (resources, codecs).
template <typename App = QCoreApplication> void EnsureFuzzApp()
{
    static int argc = 1;
    static char name[] = "vexel-fuzz";
    static char *argv[] = {name, nullptr};
    static std::unique_ptr<App> app = std::make_unique<App>(argc, argv);
}
