// The one-shot onboarding steps used when the remote onboarding
// configuration skips the long step-by-step onboarding: each step is a saved
// boolean under its own key, false until the step is done, and stays done
// until the save is reset. The race controls seen in this run of the app are
// a flag of the running app, never saved.
#pragma once

#include <string_view>

namespace Tamsel::Racing {

class ShortFtuxManager {
public:
    ShortFtuxManager() = delete;

    static constexpr std::string_view SAW_CHALLENGE_PULSE_KEY = "SAW_CHALLENGE_PULSE";
    static constexpr std::string_view DID_FIRST_RACE_KEY = "DID_FIRST_RACE";
    static constexpr std::string_view DID_FIRST_STADIUM_KEY = "DID_FIRST_STADIUM";
    static constexpr std::string_view PLAYED_CHALLENGE_INTRO_VO_KEY = "PLAYED_CHALLENGE_INTRO_VO";
    static constexpr std::string_view FIRST_PUZZLE_VO_PLAYED_KEY = "FIRST_PUZZLE_VO_PLAYED_KEY";
    static constexpr std::string_view ENTERED_BUILD_MODE_KEY = "ENTERED_BUILD_MODE";
    static constexpr std::string_view TERRAIN_TAB_SEEN_KEY = "TERRAIN_TAB_SEEN";
    static constexpr std::string_view PROPS_TAB_SEEN_KEY = "PROPS_TAB_SEEN";
    static constexpr std::string_view CAR_TAB_SEEN_KEY = "CAR_TAB_SEEN";
    static constexpr std::string_view FIRST_TRACK_PLACED_KEY = "FIRST_TRACK_PLACED";
    static constexpr std::string_view SECOND_TRACK_PLACED_KEY = "SECOND_TRACK_PLACED";
    static constexpr std::string_view THIRD_TRACK_PLACED_KEY = "THIRD_TRACK_PLACED";
    static constexpr std::string_view FIRST_CAR_SELECTION_KEY = "FIRST_CAR_SELECTION";
    static constexpr std::string_view GARAGE_INTRO_KEY = "GARAGE_INTRO";

    /// The saved boolean under `step` (false when never saved or without a save manager).
    static bool ShortFtuxStepDone(std::string_view step);
    /// Saves true under `step`.
    static void SaveShortFtuxStepDone(std::string_view step);
    /// Whether the race controls were shown in this run of the app.
    static bool SawFirstControls() { return s_sawControlsThisSession; }
    static void SaveSawFirstControls() { s_sawControlsThisSession = true; }
    /// For tests: a new run of the app.
    static void ResetSession() { s_sawControlsThisSession = false; }

private:
    static inline bool s_sawControlsThisSession = false;  // the race controls were shown in this run
};

}  // namespace Tamsel::Racing
