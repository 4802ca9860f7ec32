#pragma once
// The byte mover shared by every built-in backend: one non-blocking POSIX descriptor
// (a socket, a tty, a printer device node) with the read and write rules of the
// transport. Plain descriptors rather than Qt sockets because the printer object is
// used from one thread after another, and a QObject belongs to one thread.
//
// Read: wait up to readTimeoutMs for the first byte (nothing: ReadTimedOut); then keep
// reading until the buffer is full (return at once) or the line has been quiet for
// quietGapMs. End of stream or a device error before any byte: ReadFailed.
// Write: everything or WriteFailed; a link that takes nothing for writeTimeoutMs has
// failed. No call ever spins: every wait is a poll() with a time-out.

#include "link/TransportBackend.h"

class FdLink : public TransportBackend
{
public:
    explicit FdLink(const TransportConfig &config);
    ~FdLink() override;
    FdLink(const FdLink &) = delete;
    FdLink &operator=(const FdLink &) = delete;

    void close() override;
    int write(const char *bytes, int count) override;
    int read(char *buffer, int capacity, int *count) override;
    int readWithin(char *buffer, int capacity, int *count, int firstByteMs) override;

    bool isOpen() const { return m_fd >= 0; }

protected:
    /// Takes over an open descriptor (closing any previous one) and makes it non-blocking.
    void adopt(int fd, bool isSocket);
    const TransportConfig &config() const { return m_config; }

private:
    long readSome(char *buffer, int length) const;
    long writeSome(const char *bytes, int length) const;

    TransportConfig m_config;
    int m_fd = -1;
    bool m_isSocket = false;
};

/// Opens a device node for reading and writing the way every backend wants it:
/// non-blocking, never our controlling terminal, not inherited by child processes.
/// -1 with errno set on failure.
int OpenDeviceNode(const QString &path);
