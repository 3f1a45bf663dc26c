/*
 * Converts between the engine's end points and the kernel's address layouts by viewing one zeroed
 * sockaddr_storage as sockaddr_in or sockaddr_in6. From picks the layout by address family and
 * sets the length that the system calls need; ToEndPoint goes by ss_family alone and does not look
 * at the length.
 */
#include "engine/net/SocketAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>

namespace Engine {

SocketAddress SocketAddress::From(const IPEndPoint& endPoint) {
    SocketAddress address;
    const auto bytes = endPoint.address.bytes();
    if (endPoint.address.family() == AddressFamily::IPv4) {
        auto* v4 = reinterpret_cast<sockaddr_in*>(&address.storage);
        v4->sin_family = AF_INET;
        // The port changes to network byte order: 8080 is 0x1F90 and is stored as the bytes 1F 90.
        // The address bytes are copied unchanged, as they are already in that order.
        v4->sin_port = htons(endPoint.port);
        std::memcpy(&v4->sin_addr, bytes.data(), 4);
        address.length = sizeof(sockaddr_in);
    } else {
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&address.storage);
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(endPoint.port);
        std::memcpy(&v6->sin6_addr, bytes.data(), 16);
        address.length = sizeof(sockaddr_in6);
    }
    return address;
}

std::optional<IPEndPoint> SocketAddress::ToEndPoint() const {
    if (storage.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&storage);
        IPEndPoint endPoint;
        endPoint.address = IPAddress(std::span(reinterpret_cast<const std::uint8_t*>(&v4->sin_addr), 4));
        endPoint.port = ntohs(v4->sin_port);
        return endPoint;
    }
    if (storage.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&storage);
        IPEndPoint endPoint;
        endPoint.address = IPAddress(std::span(reinterpret_cast<const std::uint8_t*>(&v6->sin6_addr), 16));
        endPoint.port = ntohs(v6->sin6_port);
        return endPoint;
    }
    return std::nullopt;
}

}  // namespace Engine
