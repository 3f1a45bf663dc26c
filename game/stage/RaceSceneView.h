// The race scene's screen: a game scene view whose stage runs the race.
// Stand-in: the race scene view's flow parameters, cars (loading, set-up, release), race start, music and prop culling.
// It holds what the race scene does so far: before the stage loads its grid
// objects, the stage's level-of-detail template takes the device tier's
// racing mesh levels.
#pragma once

#include "game/stage/GameSceneView.h"

namespace Tamsel::Racing {

class RaceSceneView : public GameSceneView {
public:
    void InitializeView(const ParameterDictionary& parameters) override;
};

}  // namespace Tamsel::Racing
