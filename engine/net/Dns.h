// Name look-up on the engine's network worker. The completion runs on the
// worker thread. Names under the reserved top-level domain "invalid" fail at
// once without asking the system's resolver, and an address written as text
// is its own answer.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/IPAddress.h"

namespace Engine {

struct DnsResult {
    std::string hostName;
    /// Every address found, each once, in the resolver's order.
    std::vector<IPAddress> addresses;
    /// Empty on success.
    std::string error;

    bool ok() const { return error.empty() && !addresses.empty(); }
};

class Dns {
public:
    using Completion = std::function<void(const DnsResult&)>;

    /// Looks the name up on the worker and calls `done` there.
    static void GetHostAddressesAsync(std::string hostName, Completion done);
    /// The same on the calling thread (blocks).
    static DnsResult GetHostAddresses(const std::string& hostName);

    /// True for names that can never resolve: empty, too long, or under
    /// the reserved top-level domain "invalid".
    static bool IsUnresolvableName(std::string_view hostName);
};

}  // namespace Engine
