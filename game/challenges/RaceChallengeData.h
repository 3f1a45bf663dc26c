// The small record a race-challenge map carries in its track table under
// "RaceChallengeData", as a JSON text: the challenge's lap count and the best
// time the map starts with, both positive integers set by the level designer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::Racing {

struct RaceChallengeData {
    static constexpr std::string_view KEY = "RaceChallengeData";

    int LapCount = 0;         // the laps of the race challenge
    int InitialBestTime = 0;  // the best time the map starts with

    /// Both values are positive.
    bool IsValid() const { return LapCount > 0 && InitialBestTime > 0; }

    /// {"LapCount":..,"InitialBestTime":..}
    std::string ToJson() const;
    /// The record of a JSON text; nothing when the text is no object or a
    /// value is not an integer. A missing value reads as 0.
    static std::optional<RaceChallengeData> FromJson(std::string_view text);
};

}  // namespace Tamsel::Racing
