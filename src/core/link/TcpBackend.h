#pragma once
// "NET,a.b.c.d[,port]": the printer's raw TCP port (9100 unless given). Small
// command frames go out at once (TCP_NODELAY) instead of waiting to be merged.

#include "link/FdLink.h"
#include "link/PortSetting.h"

#include <memory>

class TcpBackend final : public FdLink
{
public:
    TcpBackend(const NetPortSetting &setting, const TransportConfig &config);
    int open() override;

private:
    int connectSocket(int fd) const;
    QString endpoint() const; // "a.b.c.d:port", for the log

    NetPortSetting m_setting;
};

std::unique_ptr<TransportBackend> MakeTcpBackend(const QString &setting, const TransportConfig &config);
