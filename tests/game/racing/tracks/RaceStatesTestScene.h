// The race's play and pause states for the road-piece tests that run a race
// by hand over the pieces of tests/game/tracks/RoadPieceTestScene.h.
#pragma once

#include "engine/GameObject.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingModeStates.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace RoadTesting {

/// The play and pause states given to a race.
struct PlayAndPause {
    RacingModePlayState* play = nullptr;
    RacingModePauseState* pause = nullptr;
};

/// Gives the race its play and pause states and initialises it; its states change by hand.
inline PlayAndPause AddPlayAndPauseStates(RacingModeContext* race) {
    PlayAndPause states;
    states.play = Engine::GameObject::Create("Play")->AddComponent<RacingModePlayState>();
    states.pause = Engine::GameObject::Create("Pause")->AddComponent<RacingModePauseState>();
    race->AddState(states.play);
    race->AddState(states.pause);
    race->SetUseEngineUpdate(false);
    race->Initialize();
    return states;
}

}  // namespace RoadTesting
