// The system's socket address of an end point and back, for the sockets of
// the network layer.
#pragma once

#include <sys/socket.h>

#include <optional>

#include "engine/net/IPAddress.h"

namespace Engine {

struct SocketAddress {
    sockaddr_storage storage{};
    socklen_t length = 0;

    static SocketAddress From(const IPEndPoint& endPoint);
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&storage); }
    sockaddr* get() { return reinterpret_cast<sockaddr*>(&storage); }
    /// Nothing for families other than IPv4 and IPv6.
    std::optional<IPEndPoint> ToEndPoint() const;
};

}  // namespace Engine
