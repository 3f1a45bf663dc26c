/*
 * Answers whether the machine has a network route, and of which kind, from the kernel's route
 * tables and the interface's device type. An answer is settled in order: the offline switch, then
 * the override, then the system's state, which is read at most once per frame. All of it lives in
 * one shared state that an application reset returns to its defaults. It looks at local
 * configuration and sends nothing, so a route does not prove that a remote host answers.
 */
#include "engine/net/InternetReachability.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

#include "engine/Application.h"
#include "engine/Time.h"

namespace Engine {

namespace {

// The mutex guards the override and the cached pair. `offline` is atomic, so it can be read and
// set without the lock.
struct ReachabilityState {
    std::mutex mutex;
    std::optional<NetworkReachability> overrideValue;
    std::atomic<bool> offline{false};
    int cachedFrame = -1;
    NetworkReachability cached = NetworkReachability::NotReachable;
};

ReachabilityState& ReachabilityStatics() {
    static ReachabilityState s_State;
    return s_State;
}

void ReachabilityInstallResetHook() {
    Application::AddResetHook("Engine.InternetReachability", [] {
        auto& state = ReachabilityStatics();
        std::lock_guard lock(state.mutex);
        state.overrideValue.reset();
        state.offline = false;
        // -1 marks the cache as stale, so the next query reads the system again and `cached` needs
        // no reset.
        state.cachedFrame = -1;
    });
}

/// A mobile-broadband device names itself in its uevent file ("DEVTYPE=wwan").
NetworkReachability ReachabilityOfInterface(const std::string& name) {
    std::ifstream uevent(std::filesystem::path("/sys/class/net") / name / "uevent");
    std::string line;
    // The whole line has to match. An interface without a readable uevent file, or without this
    // line, counts as local area.
    while (std::getline(uevent, line))
        if (line == "DEVTYPE=wwan") return NetworkReachability::ReachableViaCarrierDataNetwork;
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

/// The interface of the IPv4 default route (destination and mask 0, route up), or empty.
std::string DefaultRouteInterface(const char* routeFile) {
    std::ifstream routes(routeFile);
    std::string line;
    std::getline(routes, line);  // the column names
    while (std::getline(routes, line)) {
        std::istringstream fields(line);
        std::string name, destination, gateway, flags, refCount, use, metric, mask;
        // Columns are split on white space, and a line with fewer than eight is skipped.
        if (!(fields >> name >> destination >> gateway >> flags >> refCount >> use >> metric >> mask)) continue;
        // The flags are hexadecimal text: "0003" gives 3, whose lowest bit says that the route is
        // up.
        const unsigned long flagBits = std::strtoul(flags.c_str(), nullptr, 16);
        if (destination == "00000000" && mask == "00000000" && (flagBits & 0x1) != 0) return name;
    }
    return {};
}

/// The interface of the IPv6 default route (::/0 through a gateway, not the loopback), or empty.
std::string DefaultIpv6RouteInterface(const char* routeFile) {
    std::ifstream routes(routeFile);
    std::string line;
    while (std::getline(routes, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, source, sourcePrefix, nextHop, metric, refCount, use, flags, name;
        // The interface name is the tenth and last column here, where the IPv4 table has it first.
        if (!(fields >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >> refCount >> use >>
              flags >> name))
            continue;
        const unsigned long flagBits = std::strtoul(flags.c_str(), nullptr, 16);
        // RTF_UP and RTF_GATEWAY; RTF_REJECT marks the kernel's unreachable default.
        const bool usable = (flagBits & 0x1) != 0 && (flagBits & 0x2) != 0 && (flagBits & 0x200) == 0;
        // The destination is written as 32 hexadecimal digits without colons, so ::/0 is 32 zeros
        // with prefix "00". Flags of 0x3 pass the test above, while 0x203 is refused for its
        // reject bit.
        if (destination == std::string(32, '0') && prefix == "00" && usable && name != "lo") return name;
    }
    return {};
}

}  // namespace

NetworkReachability InternetReachability::ReadSystemReachability(const char* routeFile, const char* ipv6RouteFile) {
    std::string name = DefaultRouteInterface(routeFile);
    // The IPv6 table is consulted only when IPv4 has no default route, so with both present the
    // IPv4 interface decides the kind.
    if (name.empty()) name = DefaultIpv6RouteInterface(ipv6RouteFile);
    if (name.empty()) return NetworkReachability::NotReachable;
    return ReachabilityOfInterface(name);
}

NetworkReachability InternetReachability::internetReachability() {
    auto& state = ReachabilityStatics();
    // Tested before the lock and the override, so being offline wins even over an override that
    // reports a connection.
    if (state.offline) return NetworkReachability::NotReachable;
    std::lock_guard lock(state.mutex);
    if (state.overrideValue) return *state.overrideValue;
    // The files are read under the lock, so threads asking in the same frame share one read.
    if (state.cachedFrame != Time::frameCount()) {
        state.cached = ReadSystemReachability();
        state.cachedFrame = Time::frameCount();
    }
    return state.cached;
}

void InternetReachability::SetOverride(std::optional<NetworkReachability> value) {
    ReachabilityInstallResetHook();
    auto& state = ReachabilityStatics();
    std::lock_guard lock(state.mutex);
    // An empty value removes the override and lets the system's state through again.
    state.overrideValue = value;
}

// Reports only the forced value; neither the offline switch nor the system's state shows here.
std::optional<NetworkReachability> InternetReachability::override() {
    auto& state = ReachabilityStatics();
    std::lock_guard lock(state.mutex);
    return state.overrideValue;
}

void InternetReachability::SetOffline(bool offline) {
    ReachabilityInstallResetHook();
    ReachabilityStatics().offline = offline;
}

bool InternetReachability::isOffline() { return ReachabilityStatics().offline; }

}  // namespace Engine
