#include "game/stage/RaceSceneView.h"

namespace Tamsel::Racing {

void RaceSceneView::InitializeView(const ParameterDictionary& parameters) {
    UseRacingMeshLevels();
    GameSceneView::InitializeView(parameters);
}

}  // namespace Tamsel::Racing
