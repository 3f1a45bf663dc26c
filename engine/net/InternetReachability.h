// Whether the internet can be reached, as the engine reports it: not
// reachable, through a carrier's data network, or through a local network.
// On Linux it follows the default route (no default route: not reachable; a
// route through a mobile-broadband device: carrier data; any other: local
// network). An override (the app's --offline, tests) takes its place, and
// offline mode also makes every web request fail at once without touching
// the network. The value is read again at most once a frame, so a change
// shows in the next frame.
#pragma once

#include <optional>

namespace Engine {

/// The engine's reachability value, numbered as the game stores it.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class InternetReachability {
public:
    /// The current value: the override when one is set, else what the
    /// system's routes say (read again when the frame count has moved on).
    static NetworkReachability internetReachability();

    /// Replaces the system's answer (nothing: back to the system's).
    static void SetOverride(std::optional<NetworkReachability> value);
    static std::optional<NetworkReachability> override();

    /// Offline mode: reachability reads NotReachable and every web request
    /// ends as a connection error without a transfer.
    static void SetOffline(bool offline);
    static bool isOffline();

    /// What the routes of the system say now (no override, no caching);
    /// `routeFile` and `ipv6RouteFile` are the kernel's route tables.
    static NetworkReachability ReadSystemReachability(const char* routeFile = "/proc/net/route",
                                                      const char* ipv6RouteFile = "/proc/net/ipv6_route");
};

}  // namespace Engine
