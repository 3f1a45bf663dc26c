// The scene service that knows the race path of the current track.
// Stand-in: the race path search, which sets the two flags.
// It holds what the stage relies on so far: whether the race is valid and
// whether the track loops, re-validated on request (listeners hear each
// validation).
#pragma once

#include <memory>
#include <vector>

#include "engine/Event.h"
#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing {

class TrackPieceComponent;

/// A race path: its pieces in race order, the start piece first (the path
/// search fills it).
class RacePath {
public:
    std::vector<TrackPieceComponent*>& TracksInPath() { return m_Path; }
    const std::vector<TrackPieceComponent*>& TracksInPath() const { return m_Path; }

private:
    std::vector<TrackPieceComponent*> m_Path;
};

class RaceConfigurationManager : public IRacingService {
public:
    RaceConfigurationManager() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::RaceConfigurationManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override {
        return eServiceCleanUpPriority::RaceConfigurationManager;
    }
    void Initialize() override {}
    void CleanUp() override { m_OnRaceConfigurationValidated.Clear(); }

    /// Re-validates the race path of the current track and raises
    /// OnRaceConfigurationValidated.
    virtual void ValidateRaceConfiguration();

    bool IsRaceValid() const { return m_IsRaceValid; }
    bool IsLooping() const { return m_IsLooping; }
    bool IsTrackLooping() const { return m_IsLooping; }
    /// The chosen race path, or none.
    RacePath* ValidRacePath() const { return m_ValidRacePath.get(); }
    void SetValidRacePath(std::shared_ptr<RacePath> path) { m_ValidRacePath = std::move(path); }
    /// Set by the path search.
    void SetRaceState(bool isValid, bool isLooping) {
        m_IsRaceValid = isValid;
        m_IsLooping = isLooping;
    }

    Tamsel::Event<>& OnRaceConfigurationValidated() { return m_OnRaceConfigurationValidated; }

private:
    Tamsel::Event<> m_OnRaceConfigurationValidated;
    bool m_IsRaceValid = false;
    bool m_IsLooping = false;
    std::shared_ptr<RacePath> m_ValidRacePath;
};

/// The puzzle scene's race configuration: the puzzle's own validation rules
/// come with the challenges; it answers under RaceConfigurationManager.
class PuzzleRaceConfigurationManager : public RaceConfigurationManager {
public:
    PuzzleRaceConfigurationManager() = default;
};

}  // namespace Tamsel::Racing
