// Where the device is, for telemetry: the region tag of the device's own
// locale, "Editor" inside the engine's editor, "Unknown" without the
// localization service or its device locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::Initialization::Launch::Analytics {

class TelemetryLocationInfo {
public:
    struct Locations {
        static constexpr std::string_view Editor = "Editor";
        static constexpr std::string_view Unknown = "Unknown";
    };

    TelemetryLocationInfo() = delete;

    /// The tag; nothing when the device's locale has a region that names nothing.
    static std::optional<std::string> DeviceLocation();
};

}  // namespace Tamsel::Initialization::Launch::Analytics
