/*
 * Hooks the benchmark into the view's life cycle: mesh levels are chosen before the base
 * initialization runs, and the context enters its first state only after the base has handled the
 * opening.
 */
#include "game/stage/BenchmarkSceneView.h"

#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/rendering/TierManager.h"
#include "game/stage/BenchmarkModeContext.h"

namespace Tamsel::Racing {

void BenchmarkSceneView::InitializeView(const ParameterDictionary& parameters) {
    // Without a tier manager this step is skipped.
    if (!Tiers::TierManager::IsInstanceNull()) UseBuilderMeshLevels();
    GameSceneView::InitializeView(parameters);
}

void BenchmarkSceneView::OnViewOpened() {
    GameSceneView::OnViewOpened();
    const auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    if (auto* context = wrapper != nullptr ? wrapper->GetGameSceneContext<BenchmarkModeContext>() : nullptr)
        context->SetState(eBenchmarkModeID::INITIALIZATION);
}

}  // namespace Tamsel::Racing
