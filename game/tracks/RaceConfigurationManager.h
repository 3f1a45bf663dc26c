// The scene service that knows the race path of the current track.
// Stand-in: the race path search, which sets the two flags.
// It holds what the stage relies on so far: whether the race is valid and
// whether the track loops, re-validated on request (listeners hear each
// validation).
#pragma once

#include "engine/Event.h"
#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing {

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
};

/// The puzzle scene's race configuration: the puzzle's own validation rules
/// come with the challenges; it answers under RaceConfigurationManager.
class PuzzleRaceConfigurationManager : public RaceConfigurationManager {
public:
    PuzzleRaceConfigurationManager() = default;
};

}  // namespace Tamsel::Racing
