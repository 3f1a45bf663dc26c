// What the endless runner's report reads of the current scene's run: the
// endless-runner mode sits above the telemetry, so the game's stage answers
// for it and registers an answer in RacingServices under this interface.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tamsel::Racing {

class IEndlessRunnerTelemetrySource {
public:
    /// One run's figures, as the endless-runner context keeps them.
    struct EndlessRunnerRunReport {
        std::string EntryPoint;
        std::string ExitReason;
        /// The run's track pieces in the context's order: the piece object's
        /// name and its pattern difficulty's name.
        std::vector<std::pair<std::string, std::string>> TrackPieces;
        int CoinsCollected = 0;
        float Score = 0.0f;
        int PlayDuration = 0;
        std::string TypeObstacleKilled;
        /// Player one's vehicle id, by name as declared.
        std::string Car;
        int TimesRestarted = 0;
        int RedWheelsEarned = 0;
        int PowerUpsCollected = 0;
        int TotalNbRaces = 0;
        bool SkippedIntro = false;
        bool SkippedEndscreen = false;
    };

    virtual ~IEndlessRunnerTelemetrySource() = default;

    /// None when the current scene has no endless-runner context.
    virtual std::optional<EndlessRunnerRunReport> GetEndlessRunnerRunReport() const = 0;
};

}  // namespace Tamsel::Racing
