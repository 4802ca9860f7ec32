#pragma once
// A transport backend moves bytes over one kind of link. The printer object picks
// the backend from the port setting text through a table keyed by the setting's
// leading word ("NET", "COM", "USB", "LPT"); adding a link is adding a backend.

#include "link/TransportConfig.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class TransportBackend
{
public:
    virtual ~TransportBackend() = default;
    /// Opens the link; a TransportResult.
    virtual int open() = 0;
    virtual void close() = 0;
    /// Writes all bytes or fails; a TransportResult.
    virtual int write(const char *bytes, int count) = 0;
    /// One reply chunk under the rules of ReadData (first-byte time-out, quiet gap,
    /// return at once when full); a TransportResult.
    virtual int read(char *buffer, int capacity, int *count) = 0;
    /// As read(), but waiting `firstByteMs` for the first byte instead of the configured
    /// read time-out (quick reply timing). A backend without its own wait reads as read().
    virtual int readWithin(char *buffer, int capacity, int *count, int firstByteMs)
    {
        Q_UNUSED(firstByteMs)
        return read(buffer, capacity, count);
    }
};

/// Builds a backend for a setting text, or returns null when the text is malformed.
using TransportBackendFactory =
    std::function<std::unique_ptr<TransportBackend>(const QString &setting, const TransportConfig &)>;

/// Registers (or replaces) the backend for settings whose leading word (the letters
/// before the first digit, comma or other sign) is `prefix`, compared
/// case-insensitively. Tests use it to plug in scripted links. Returns the factory
/// it replaced (empty when none), so a test can put a built-in link back.
TransportBackendFactory RegisterTransportBackend(const QString &prefix, TransportBackendFactory factory);
void UnregisterTransportBackend(const QString &prefix);
/// The backend for `setting`, or null when no prefix matches or the text is malformed.
std::unique_ptr<TransportBackend> CreateTransportBackend(const QString &setting, const TransportConfig &config);
