// Internet addresses and end points of either family, as the sockets and the
// name look-up hand them around: parsed from and written as text, compared
// by value.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

enum class AddressFamily { IPv4 = 0, IPv6 = 1 };

class IPAddress {
public:
    /// 0.0.0.0.
    IPAddress() = default;
    /// From 4 (IPv4) or 16 (IPv6) bytes in network order; other sizes give 0.0.0.0.
    explicit IPAddress(std::span<const std::uint8_t> bytes);

    /// A dotted IPv4 address or an IPv6 address (brackets allowed); nothing for other text.
    static std::optional<IPAddress> Parse(std::string_view text);
    static IPAddress Loopback();      // 127.0.0.1
    static IPAddress IPv6Loopback();  // ::1

    AddressFamily family() const { return m_Family; }
    /// 4 or 16 bytes in network order.
    std::span<const std::uint8_t> bytes() const;
    bool IsLoopback() const;
    std::string ToString() const;

    bool operator==(const IPAddress& other) const = default;

private:
    AddressFamily m_Family = AddressFamily::IPv4;
    std::array<std::uint8_t, 16> m_Bytes{};
};

struct IPEndPoint {
    IPAddress address;
    std::uint16_t port = 0;

    /// "127.0.0.1:123" or "[::1]:123".
    std::string ToString() const;
    bool operator==(const IPEndPoint& other) const = default;
};

}  // namespace Engine
