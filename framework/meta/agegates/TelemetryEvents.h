// The gate-result events: "AgeGate" (or the caller's context) with the
// location, result, failed attempts and challenge type, under a dotted name
// as well, and the once-per-install "MixedGate" report of a mixed-audience
// gate.
#pragma once

#include <string_view>

#include "framework/meta/agegates/AgeGateChallengeType.h"

namespace Tamsel::AgeGates {

class TelemetryEvents {
public:
    static constexpr std::string_view MixedGateTelemetrySentKey = "MixedGateTelemetrySent";

    TelemetryEvents() = delete;

    /// Results 0, 1 and 2 ("Closed", "Failed", "Success") are sent; an age
    /// gate's first result also sends the mixed-audience report.
    static void LogResult(std::string_view contextName, std::string_view location, AgeGateChallengeType challengeType,
                          int result, int failedAttempts, std::string_view telemetryLocation);
    static void LogResultEvent(std::string_view contextName, std::string_view location,
                               AgeGateChallengeType challengeType, std::string_view result, int failedAttempts,
                               std::string_view telemetryLocation);
    static void LogMixedGateEvents();
};

}  // namespace Tamsel::AgeGates
