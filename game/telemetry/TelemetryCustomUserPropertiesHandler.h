// The game's analytics user properties: counters and labels about the
// player. Each property is saved under its own name (so it survives
// restarts) and queued as a pending user property; the queue goes to the
// telemetry back ends in one batch, once per frame, from the racing
// telemetry service (and when the application pauses or quits, so the last
// changes of a run are not lost).
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/content/EnumNames.h"
#include "game/framework/enums/GameEnums.h"

// clang-format off
#define RACING_ECUSTOMUSERPROPERTIES_LIST(X)                                                                           \
    X(NONE, 0)                                                                                                         \
    X(TOTAL_NB_RACE_COMPLETED, 1) X(TOTAL_NB_ENDLESS_RUNNER_COMPLETED, 2) X(TOTAL_NB_TRACK_BUILT, 3)                   \
        X(NB_TRACK_AVAILABLE, 4) X(TOTAL_NB_CHALLENGE_COMPLETED, 5) X(TOTAL_NB_CAR_UNLOCKED, 6)                        \
            X(LIST_CAR_UNLOCKED, 7) X(TOTAL_NB_REWARDS_UNLOCKED, 8) X(CURRENT_REWARD_NAME, 9)                          \
                X(CURRENT_REWARD_POSITION, 10) X(TOTAL_NB_REDWHEELS_EARNED, 11) X(TOTAL_CHALLENGES_COMPLETED_RACE, 12) \
                    X(TOTAL_CHALLENGES_COMPLETED_PUZZLE, 13) X(LAST_CHALLENGE_PUZZLE, 14) X(LAST_CHALLENGE_RACE, 15)   \
                        X(TOTAL_NB_PUZZLE_RACE_COMPLETED, 16) X(TOTAL_NB_RACE_STARTED, 17) X(CURRENT_CONTROL, 18)      \
                            X(TOTAL_NB_CONTROL_CHANGED, 19) X(TOTAL_NB_LIKED_TRACKS, 20)                               \
                                X(TOTAL_NB_WW_RACE_COMPLETED, 21) X(TOTAL_NB_WW_RACE_SEASONAL, 22)                     \
                                    X(USER_STATUS_2021_3, 23) X(TOTAL_NB_CHALLENGE_STARTED, 24)                        \
                                        X(TIER_PERFORMANCE, 25)
// clang-format on

class TelemetryCustomUserPropertiesHandler {
public:
    /// A property; its name is both the save key and the user-property key.
    ENGINE_NESTED_ENUM(eCustomUserProperties, int, RACING_ECUSTOMUSERPROPERTIES_LIST)

    /// The two values of CURRENT_CONTROL.
    static constexpr std::string_view FINGER_STEERING_VALUE = "finger_steering";
    static constexpr std::string_view EDGE_TAP_VALUE = "edge_tap";

    TelemetryCustomUserPropertiesHandler() = delete;

    /// Adds to the saved int (0 when absent) and stores the sum as SetPropertyValue does.
    static void IncrementProperty(eCustomUserProperties property, int byAmount);
    /// Saves the int under the property's name and queues its decimal text.
    static void SetPropertyValue(eCustomUserProperties property, int value);
    /// Saves the bool and queues "True" or "False".
    static void SetPropertyValue(eCustomUserProperties property, bool value);
    /// Saves the int as the int overload does; the vehicle is not part of the key.
    static void SetVehiclePropertyValue(eCustomUserProperties property, Tamsel::Racing::GameEnums::eVehicleID,
                                        int value) {
        SetPropertyValue(property, value);
    }
    /// Saves the text under the property's name and queues it unchanged.
    static void SetPropertyValue(eCustomUserProperties property, std::string_view value);
    static void SetPropertyValue(eCustomUserProperties property, const char* value) {
        SetPropertyValue(property, std::string_view(value));
    }
    /// The saved int, 0 when absent.
    static int GetIntPropertyValue(eCustomUserProperties property);
    /// The saved text, empty when absent.
    static std::string GetStringPropertyValue(eCustomUserProperties property);

    /// The changes not sent yet (property name → value text); a later
    /// change of a property replaces its pending value.
    static const std::map<std::string, std::string>& PendingProperties();
    /// Hands the pending changes to every telemetry back end in one batch,
    /// then empties them; nothing when none is pending.
    static void SendPendingProperties();
};
