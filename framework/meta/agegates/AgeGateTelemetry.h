// The property bag the gates and the cross-promotion fill, and the
// "AttemptGate", "OpenExitGate" and "CloseExitGate" events sent from it. The
// bag is shared by every gate and lives for the run: callers that fill it for
// a cross-promotion item clear it when their screen closes.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Event.h"

namespace Tamsel::AgeGates {

class AgeGateTelemetry {
public:
    static constexpr std::string_view EntryPoint = "entry_point";
    static constexpr std::string_view EntryPointDetails = "entry_point_details";
    static constexpr std::string_view AppName = "app_name";
    static constexpr std::string_view HubType = "hub_type";
    static constexpr std::string_view CreativeName = "creative_name";
    static constexpr std::string_view AppCurrentlyInstalled = "app_currently_installed";
    static constexpr std::string_view CloseReason = "close_reason";
    static constexpr std::string_view Duration = "duration";
    static constexpr std::string_view Attempts = "attempts";
    static constexpr std::string_view FirstAttemptCorrectAnswer = "attempt1_correct_answer";
    static constexpr std::string_view SecondAttemptCorrectAnswer = "attempt2_correct_answer";
    static constexpr std::string_view FirstAttemptImagesShown = "attempt1_images";
    static constexpr std::string_view SecondAttemptImagesShown = "attempt2_images";
    static constexpr std::string_view ImageAttempts = "attempt_images";
    static constexpr std::string_view CorrectImage = "attempt_correct_answer";
    static constexpr std::string_view GateType = "gate_type";
    static constexpr std::string_view AttemptResult = "attempt_result";
    static constexpr std::string_view ParentPositionNumber = "parent_position_number";
    static constexpr std::string_view NotCrossPromo = "NotCrossPromo";
    static constexpr std::string_view NotApplicable = "N/A";

    AgeGateTelemetry() = delete;

    /// Raised after every "AttemptGate" with the bag's attempts.
    static Tamsel::Event<std::string>& OnAttemptGateEvent();

    static void AddProperty(std::string_view key, std::string_view value);
    /// The bag's value for the key, empty when absent.
    static std::string Property(std::string_view key);
    /// The comma-separated names of the installed apps.
    static void SetListOfInstalledApps(std::string_view list);
    /// "true" when the app is one of the installed list's entries, else "false".
    static std::string IsAppInstalled(std::string_view app);

    static void OpenExitGate();
    static void CloseExitGate();
    /// Sent after every counted attempt, with defaults for what the bag lacks.
    static void AttemptAgeGate();
    /// Empties the bag; the installed-app list stays.
    static void ClearAgeGateTelemetry();

private:
    static void AddEventProperty(std::string_view key);
    static void AddDefault(std::string_view key, std::string_view value);
};

}  // namespace Tamsel::AgeGates
