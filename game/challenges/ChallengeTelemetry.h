// The challenges' analytics: the "StartChallenge" event and the counters.
// Stand-in: the game's telemetry events and counters of the telemetry trackers.
// The user properties that count challenges and rewards are set through the
// game's user-property handler.
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Racing {

class ChallengeTelemetry {
public:
    /// The values of the "StartChallenge" event, all decimal or plain text.
    struct StartChallengeValues {
        std::string type;
        std::string challenge_prize;
        std::string challenge_prize_reward_nb;
        std::string challenge_nb;
        std::string challenge_level_puzzle;
        std::string challenge_level_race;
        std::string challenge_level_chapter_puzzle;
        std::string challenge_level_chapter_race;
        std::string challenge_complete_count;
        std::string nb_redwheels_needed;
        std::string nb_redwheels_remaining;
        std::string total_nb_redwheels_earned;
    };

    ChallengeTelemetry() = delete;

    /// Sends "StartChallenge" with the values and "custom" = "True".
    static void StartChallenge(const StartChallengeValues& values);
    /// Adds to an int user property.
    static void IncrementProperty(std::string_view property, int amount = 1);
    static void SetPropertyValue(std::string_view property, int value);
    static void SetPropertyValue(std::string_view property, std::string_view value);
};

}  // namespace Tamsel::Racing
