// What the cars tell the race's evaluation of its players: the accelerate
// taps are sampled while a car races under its player's control (paused in
// every other state), and the launch lever's initial boost percentage of each
// player's countdown. The racing mode's context answers it.
#pragma once

#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing {

class GameSceneContext;

class IRacePlayerEvaluation {
public:
    virtual ~IRacePlayerEvaluation() = default;
    virtual void ResumeTapSampling() = 0;
    virtual void PauseTapSampling() = 0;
    virtual bool IsSamplingTaps() const = 0;
    /// The player's launch lever, 0 to 1.
    virtual void SetInitialBoostPercentage(GameEnums::ePlayerID playerID, float percentage) = 0;
};

/// The scene's race when it evaluates its players; null outside a race.
inline IRacePlayerEvaluation* RacePlayerEvaluation(GameSceneContext* scene) {
    return dynamic_cast<IRacePlayerEvaluation*>(scene);
}

}  // namespace Tamsel::Racing
