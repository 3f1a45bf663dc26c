// One ad event before it is named: the event name, the entry, the service,
// how long the ad was on screen, and whether the mediation data goes with it.
#pragma once

#include <string>
#include <string_view>

#include "framework/crosspromo/ads/AdConfig.h"

namespace Tamsel::Advertisement {

class AdTelemetryData {
public:
    static constexpr std::string_view UNKNOWN_CODE = "UNKNOWN";

    /// The entry and the flag are always taken; the texts only when not empty.
    AdTelemetryData(std::string_view eventName, AdConfig::AdEntry entry, std::string_view serviceName,
                    bool includeMediationData = false, std::string_view duration = {});

    const std::string& EventName() const { return m_EventName; }
    const AdConfig::AdEntry& AdEntry() const { return m_AdEntry; }
    const std::string& ServiceName() const { return m_ServiceName; }
    const std::string& AdDuration() const { return m_AdDuration; }
    bool IncludeMediationData() const { return m_IncludeMediationData; }

private:
    std::string m_EventName{UNKNOWN_CODE};
    AdConfig::AdEntry m_AdEntry = AdConfig::AdEntry::Empty();
    std::string m_ServiceName{UNKNOWN_CODE};
    std::string m_AdDuration;
    bool m_IncludeMediationData = false;
};

}  // namespace Tamsel::Advertisement
