// The race scene of a race challenge: the race scene's view, whose track
// races the lap count of the challenge's map ("RaceChallengeData" in the
// map) instead of its own, set before the race path is validated.
#pragma once

#include "game/stage/RaceSceneView.h"

namespace Tamsel::Racing {

class RaceChallengeSceneView : public RaceSceneView {
public:
    /// The map's lap count becomes the race's lap override (a map without a readable
    /// record keeps the track's laps, logged), then the race path is validated.
    void OnAllMechanicsInitialized() override;
};

}  // namespace Tamsel::Racing
