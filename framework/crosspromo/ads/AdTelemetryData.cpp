/*
 * Blank event and service names keep the in-class UNKNOWN text, and a blank duration stays empty;
 * each text is copied, so the views need not outlive the call.
 */
#include "framework/crosspromo/ads/AdTelemetryData.h"

#include <utility>

namespace Tamsel::Advertisement {

AdTelemetryData::AdTelemetryData(std::string_view eventName, AdConfig::AdEntry entry, std::string_view serviceName,
                                 bool includeMediationData, std::string_view duration)
    : m_AdEntry(std::move(entry)), m_IncludeMediationData(includeMediationData) {
    if (!eventName.empty()) m_EventName = eventName;
    if (!serviceName.empty()) m_ServiceName = serviceName;
    if (!duration.empty()) m_AdDuration = duration;
}

}  // namespace Tamsel::Advertisement
