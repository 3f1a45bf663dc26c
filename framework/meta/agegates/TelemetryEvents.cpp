/*
 * Turns a gate's outcome into telemetry, logging each report twice: under a dotted name and as an
 * event object. LogResult translates the result number, hands it to LogResultEvent, and for age
 * gates goes on to the mixed-audience report. That report reads the shared UserInfo, so the birth
 * year and adulthood age must be set there before LogResult runs.
 */
#include "framework/meta/agegates/TelemetryEvents.h"

#include <string>

#include "engine/PlayerPrefs.h"
#include "framework/meta/agegates/UserInfo.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "framework/telemetry/core/TelemetryEvent.h"

namespace Tamsel::AgeGates {

void TelemetryEvents::LogResult(std::string_view contextName, std::string_view location,
                                AgeGateChallengeType challengeType, int result, int failedAttempts,
                                std::string_view telemetryLocation) {
    static constexpr std::string_view kResults[] = {"Closed", "Failed", "Success"};
    if (result >= 0 && result <= 2)
        LogResultEvent(contextName, location, challengeType, kResults[result], failedAttempts, telemetryLocation);
    // This check does not depend on the result number. The key is stored before the report goes
    // out, so later age gate results find it and skip the report.
    if (challengeType == AgeGateChallengeType::Age && !Engine::PlayerPrefs::HasKey(MixedGateTelemetrySentKey)) {
        Engine::PlayerPrefs::SetInt(MixedGateTelemetrySentKey, 1);
        LogMixedGateEvents();
    }
}

void TelemetryEvents::LogResultEvent(std::string_view contextName, std::string_view location,
                                     AgeGateChallengeType challengeType, std::string_view result, int failedAttempts,
                                     std::string_view telemetryLocation) {
    const std::string typeName(Engine::EnumName(challengeType));
    // Any context containing "AgeGate" (case-sensitive) is shortened to that name, so
    // "LegalAgeGate" becomes "AgeGate", while "Exit" is kept as it is.
    Analytics::TelemetryEvent event(contextName.find("AgeGate") != std::string_view::npos ? std::string("AgeGate")
                                                                                          : std::string(contextName));
    if (!location.empty()) event.AddParameter("Location", std::string(location));
    if (!result.empty()) event.AddParameter("Age Gate Result", std::string(result));
    event.AddParameter("Failed Attempts", std::to_string(failedAttempts));
    event.AddParameter("Challenge Type", typeName);
    // The dot belongs to the prefix: "Menu" gives "Menu.AgeGate.Age.Success", and an empty
    // location gives "AgeGate.Age.Success" without a leading dot.
    const std::string prefix = telemetryLocation.empty() ? std::string() : std::string(telemetryLocation) + ".";
    Analytics::TamselTelemetry::LogEvent(prefix + "AgeGate." + typeName + "." + std::string(result),
                                         event.GetParameters(), true);
    Analytics::TamselTelemetry::LogEvent(event, true);
}

void TelemetryEvents::LogMixedGateEvents() {
    // Reads as underage while no adulthood age has been set.
    const bool isUnderage = UserInfo::Shared().IsUnderage();
    Analytics::TelemetryEvent event("MixedGate");
    event.AddParameter("IsUnderage", isUnderage ? "True" : "False");
    Analytics::TamselTelemetry::LogEvent(std::string("MixedGate.") + (isUnderage ? "UnderAge" : "OverAge"),
                                         std::nullopt, true);
    Analytics::TamselTelemetry::LogEvent(event, true);
}

}  // namespace Tamsel::AgeGates
