// The telemetry package's user properties: static ones set once with their
// value, dynamic ones with a getter asked each time the properties are
// gathered. Keys are upper-cased (invariant); each change pushes the whole
// set to every back end.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::Analytics {

class TelemetryServiceManager {
public:
    /// Gives the property's text; nothing reads as "null".
    using PropertyGetter = std::function<std::optional<std::string>()>;

    TelemetryServiceManager() = delete;

    /// Stores a static property (nothing is stored as "null") and pushes.
    static void SetUserProperty(std::string_view key, std::optional<std::string> value);
    static void SetUserProperty(std::string_view key, const char* value) {
        SetUserProperty(key, value ? std::optional<std::string>(value) : std::nullopt);
    }
    /// Stores a dynamic property (a null getter gives nothing) and pushes.
    static void SetUserProperty(std::string_view key, PropertyGetter getter);

    /// Every property's current text, the dynamic ones asked now.
    static std::map<std::string, std::string> GatherUserProperties();
    /// Whether the key (upper-cased) names a dynamic property.
    static bool IsDynamic(std::string_view key);
    /// How many times the properties were pushed since the last reset.
    static int PushCount();
};

}  // namespace Tamsel::Analytics
