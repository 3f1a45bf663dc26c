// The benchmark scene's view: the stage's level-of-detail setting takes the
// builder's mesh definitions of the tier before the stage starts, and once
// the view is open the benchmark starts with its initialization state.
#pragma once

#include "game/stage/GameSceneView.h"
#include "game/stage/StageServicesHandler.h"

namespace Tamsel::Racing {

class BenchmarkSceneView : public GameSceneView {
public:
    void InitializeView(const ParameterDictionary& parameters) override;
    void OnViewOpened() override;
};

/// The benchmark scene has exactly the builder scene's services.
class BenchmarkServicesHandler : public BuilderServicesHandler {};

}  // namespace Tamsel::Racing
