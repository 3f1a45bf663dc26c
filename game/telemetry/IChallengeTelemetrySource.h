// What the challenge and reward trackers read of the modes above them: the
// challenge progression (wheels, completed challenges, the current entry of
// a type), the vehicle progression's current reward, player one's finishing
// position, and the current endless-runner run or stadium level of the scene.
// The game's stage answers it (it reaches every mode) and registers it in
// RacingServices under this interface; the trackers ask it when they report.
#pragma once

#include <optional>
#include <string>

#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing {

class IChallengeTelemetrySource {
public:
    /// The challenge progression and the current reward.
    struct Progress {
        int CollectedWheelCount = 0;
        int WheelsToNewCar = 0;
        int TotalCompletedChallenges = 0;
        std::string CurrentDayRewardID;
        int CurrentRewardPosition = 0;
    };
    /// The progression entry of a type's current challenge.
    struct Entry {
        int ChallengeNumber = 0;
        int ChapterNumber = 0;
    };
    /// The current endless-runner run.
    struct EndlessRunnerRun {
        float PlayDuration = 0.0f;
        int RedWheelsEarned = 0;
        float Score = 0.0f;
        /// Player one's vehicle id, by name.
        std::string Car;
        /// The pattern difficulty of the piece the run ended on, by name.
        std::string Level;
    };
    /// The current stadium level.
    struct StadiumLevel {
        float PlayDuration = 0.0f;
        int WheelsEarned = 0;
        std::string LevelName;
    };

    virtual ~IChallengeTelemetrySource() = default;

    virtual Progress GetProgress() const = 0;
    /// The entry of the type's current challenge index; none when it has none.
    virtual std::optional<Entry> GetCurrentEntry(GameEnums::eChallengeType type) const = 0;
    /// Player one's finishing position in the last race.
    virtual int PlayerOnePosition() const = 0;
    /// None when the current scene has no endless-runner context.
    virtual std::optional<EndlessRunnerRun> GetEndlessRunnerRun() const = 0;
    /// None when the current scene has no stadium context.
    virtual std::optional<StadiumLevel> GetStadiumLevel() const = 0;
};

}  // namespace Tamsel::Racing
