// The ad framework's report lines, by level.
// Stand-in: the ad debugging console's window, its toggle and its line history.
// Until the console exists its lines go to the tagged log under
// "AdvertisementConsole" (warnings and errors at their log level), and
// outside development builds they are dropped.
#pragma once

#include <string_view>

namespace Tamsel::Advertisement {

class AdvertisementConsole {
public:
    AdvertisementConsole() = delete;
    static constexpr std::string_view LogTag = "AdvertisementConsole";

    enum class eLevel { SUCCESS, INFO, WARNING, ERROR };

    static void LogMessage(eLevel level, std::string_view text);
    /// A service's answer (the console shows them apart).
    static void LogServiceResponse(eLevel level, std::string_view text);
};

}  // namespace Tamsel::Advertisement
