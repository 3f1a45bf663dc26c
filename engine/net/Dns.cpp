/*
 * Resolves host names to addresses through three steps of rising cost: text that is already an
 * address, names known to fail, then the blocking system resolver. The asynchronous call runs the
 * same blocking look-up on the network worker.
 */
#include "engine/net/Dns.h"

#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/net/NetworkWorker.h"
#include "engine/net/SocketAddress.h"

namespace Engine {

bool Dns::IsUnresolvableName(std::string_view hostName) {
    if (hostName.empty() || hostName.size() > 253) return true;
    // A fully qualified name may end in a dot, so "host.invalid." is judged as "host.invalid".
    if (hostName.back() == '.') hostName.remove_suffix(1);
    constexpr std::string_view kReserved = "invalid";
    if (hostName.size() < kReserved.size()) return false;
    const std::string_view last = hostName.substr(hostName.size() - kReserved.size());
    const bool reserved = std::equal(last.begin(), last.end(), kReserved.begin(),
                                     [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    // The suffix has to be a whole label: "invalid" and "a.invalid" match, while "notinvalid" does
    // not, as a 't' and no dot precedes its last seven characters.
    return reserved && (hostName.size() == kReserved.size() || hostName[hostName.size() - kReserved.size() - 1] == '.');
}

DnsResult Dns::GetHostAddresses(const std::string& hostName) {
    DnsResult result;
    result.hostName = hostName;
    if (auto literal = IPAddress::Parse(hostName)) {
        result.addresses.push_back(*literal);
        return result;
    }
    if (IsUnresolvableName(hostName)) {
        result.error = "the name '" + hostName + "' cannot be resolved";
        return result;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // With one socket type named, getaddrinfo does not repeat each address for stream, datagram
    // and raw sockets.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const int status = getaddrinfo(hostName.c_str(), nullptr, &hints, &found);
    if (status != 0) {
        result.error = gai_strerror(status);
        return result;
    }
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        SocketAddress address;
        // Guards the copy below against an entry larger than the storage.
        if (entry->ai_addrlen > sizeof address.storage) continue;
        std::memcpy(&address.storage, entry->ai_addr, entry->ai_addrlen);
        address.length = entry->ai_addrlen;
        auto endPoint = address.ToEndPoint();
        // The linear search drops duplicates while keeping the resolver's order, which a sort
        // would lose.
        if (endPoint &&
            std::find(result.addresses.begin(), result.addresses.end(), endPoint->address) == result.addresses.end())
            result.addresses.push_back(endPoint->address);
    }
    freeaddrinfo(found);
    if (result.addresses.empty()) result.error = "the name '" + hostName + "' has no address";
    return result;
}

void Dns::GetHostAddressesAsync(std::string hostName, Completion done) {
    // Both arguments are moved into the task, so it does not depend on the caller's variables when
    // it runs later.
    NetworkWorker::Instance().Post([hostName = std::move(hostName), done = std::move(done)] {
        const DnsResult result = GetHostAddresses(hostName);
        if (done) done(result);
    });
}

}  // namespace Engine
