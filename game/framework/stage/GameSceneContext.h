// The base of every game mode's state machine (builder, puzzle, racing,
// endless runner, stadium, benchmark). A mode context is brought up, driven
// and torn down by its scene's stage through GameSceneContextWrapperService,
// never by its own destruction. It reports the priorities its wrapper uses
// and hears when the game starts.
//
// The code below the modes asks which mode the scene runs here: a builder's
// context answers IBuilderModeQueries, a race's IRaceModeQueries, and the
// endless runner, the stadium and the benchmark say so themselves. The
// screens over a mode ask it here too what they need of it without naming
// it: the pause menu's restart in place and the builder hints' anchor.
#pragma once

#include "game/framework/services/ServicePriorities.h"
#include "game/framework/states/MachineContext.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

class IBuilderModeQueries;
class IRaceModeQueries;

class GameSceneContext : public MachineContext {
public:
    virtual eServiceInitializationPriority InitializationPriority() const = 0;
    virtual eServiceCleanUpPriority CleanUpPriority() const = 0;
    /// Whether a changed track places the finish line.
    virtual bool SpawnFinishLine() const { return true; }
    /// Called by the stage once the game has started.
    virtual void OnGameStart() {}
    /// Whether a changed track updates the track props.
    virtual bool EnableTrackProps() { return true; }

    // --- The scene's mode
    /// Any builder: free play, the puzzle's or the plain one.
    bool IsBuilderMode() const { return BuilderModeQueries() != nullptr; }
    bool IsFreePlayBuilderMode() const;
    bool IsPuzzleMode() const;
    /// A race of any kind (the one-shot sounds and voice-overs of the road play
    /// only there): by default, a context that answers IRaceModeQueries.
    virtual bool IsRacingMode() const { return RaceModeQueries() != nullptr; }
    /// Whether the scene is the endless runner.
    virtual bool IsEndlessRunnerMode() const { return false; }
    /// Whether the scene is the monster-truck stadium.
    virtual bool IsMonsterTruckStadiumMode() const { return false; }
    /// Whether the scene measures the device's benchmark level (a builder
    /// scene whose visuals load as the builder's do).
    virtual bool IsBenchmarkMode() const { return false; }
    /// What the builder answers, or null when the scene runs no builder.
    IBuilderModeQueries* BuilderModeQueries();
    const IBuilderModeQueries* BuilderModeQueries() const;
    /// What the race answers, or null when the scene runs no race.
    IRaceModeQueries* RaceModeQueries();
    const IRaceModeQueries* RaceModeQueries() const;

    // --- What the screens over the mode ask of it
    /// Restarts the mode in place: the pause menu's confirmed restart in a
    /// mode that does not leave for its car selection (the endless runner,
    /// the stadium). Nothing by default.
    virtual void PrepareRestart() {}
    /// Notes a restart from the pause menu before the menu reports the run
    /// (the endless runner counts it and gives it as the run's end).
    virtual void NoteRestartFromPause() {}
    /// Where the builder's inactivity tap hint points in a scene without a
    /// race to build (the stadium: a node its truck keeps ahead of itself);
    /// null elsewhere.
    virtual Engine::Transform* InactivityHintTransform() const { return nullptr; }

    /// The common reaction to a changed track: validates the race, places the
    /// finish line when asked and allowed, and tells the effects, the grid
    /// objects and (when enabled) the track props, through the scene's
    /// IRaceValidator (nothing happens without one).
    void UpdateRaceValidation(bool spawnFinishLine);

protected:
    /// A mode context is cleaned up through its wrapper service, not here.
    void OnDestroy() override {}
};

}  // namespace Tamsel::Racing
