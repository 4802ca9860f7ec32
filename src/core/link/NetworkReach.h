#pragma once
// Whether a network printer's address takes a connection, and if not, how it refuses:
// a refusal (the host is there, nothing listens on the port), silence (nothing answers
// within the time-out: a wrong address, a printer switched off, a firewall) or no route.

#include <QString>

enum class NetworkReachResult { Connected, Refused, NoAnswer, Unreachable, BadAddress };

struct NetworkReach {
    NetworkReachResult result = NetworkReachResult::BadAddress;
    QString endpoint; // "a.b.c.d:port"
    QString systemError;
};

/// Connects to the address of a "NET,..." setting and closes again at once.
NetworkReach CheckNetworkReach(const QString &setting, int timeoutMs);
