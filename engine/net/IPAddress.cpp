/*
 * Converts addresses between text, raw network-order bytes and the value type, leaving the text
 * formats to inet_pton and inet_ntop.
 */
#include "engine/net/IPAddress.h"

#include <arpa/inet.h>

#include <algorithm>

namespace Engine {

IPAddress::IPAddress(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != 4 && bytes.size() != 16) return;
    m_Family = bytes.size() == 4 ? AddressFamily::IPv4 : AddressFamily::IPv6;
    // An IPv4 address fills the first four bytes and the other twelve stay zero, which the
    // defaulted comparison over the whole array relies on.
    std::copy(bytes.begin(), bytes.end(), m_Bytes.begin());
}

std::optional<IPAddress> IPAddress::Parse(std::string_view text) {
    // Brackets come from the end point notation: "[::1]" is parsed as "::1".
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
    if (text.empty() || text.size() > 64) return std::nullopt;
    // inet_pton needs a terminated string, which a string_view does not promise.
    const std::string owned(text);
    std::array<std::uint8_t, 16> bytes{};
    if (inet_pton(AF_INET, owned.c_str(), bytes.data()) == 1) return IPAddress(std::span(bytes.data(), 4));
    if (inet_pton(AF_INET6, owned.c_str(), bytes.data()) == 1) return IPAddress(std::span(bytes.data(), 16));
    return std::nullopt;
}

IPAddress IPAddress::Loopback() {
    const std::uint8_t bytes[4] = {127, 0, 0, 1};
    return IPAddress(bytes);
}

IPAddress IPAddress::IPv6Loopback() {
    std::uint8_t bytes[16] = {};
    bytes[15] = 1;
    return IPAddress(bytes);
}

std::span<const std::uint8_t> IPAddress::bytes() const {
    return std::span(m_Bytes.data(), m_Family == AddressFamily::IPv4 ? 4 : 16);
}

bool IPAddress::IsLoopback() const {
    if (m_Family == AddressFamily::IPv4) return m_Bytes[0] == 127;
    return *this == IPv6Loopback();
}

std::string IPAddress::ToString() const {
    char text[INET6_ADDRSTRLEN] = {};
    const int family = m_Family == AddressFamily::IPv4 ? AF_INET : AF_INET6;
    if (inet_ntop(family, m_Bytes.data(), text, sizeof text) == nullptr) return {};
    return text;
}

std::string IPEndPoint::ToString() const {
    const std::string host = address.ToString();
    // The brackets separate the port from the address's own colons.
    if (address.family() == AddressFamily::IPv6) return "[" + host + "]:" + std::to_string(port);
    return host + ":" + std::to_string(port);
}

}  // namespace Engine
