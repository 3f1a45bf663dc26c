// What the cars ask of the race's countdown: how far it has run and how long
// it lasts (both 0 when the race shows none), whether it keeps counting once
// the race runs, and ending it at once (a full launch lever starts a race
// whose countdown does not run during the race). The racing mode's context
// answers it.
#pragma once

namespace Tamsel::Racing {

class GameSceneContext;

class IRaceCountdown {
public:
    virtual ~IRaceCountdown() = default;
    virtual float CountdownElapsedTime() const = 0;
    virtual float CountdownDuration() const = 0;
    virtual bool IsCountdownEnabledDuringRace() const = 0;
    virtual void EndCountdown() = 0;
};

/// The scene's race countdown; null outside a race.
inline IRaceCountdown* RaceCountdown(GameSceneContext* scene) { return dynamic_cast<IRaceCountdown*>(scene); }

}  // namespace Tamsel::Racing
