// A state behaviour that keeps the catalog replacements of its state's clips
// loaded while the state is active: on entry it asks the animator's catalog
// controller for the clips of the state being entered, on exit it gives
// them back.
#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/animation/StateMachineBehaviour.h"
#include "framework/core/collections/CollectionPool.h"
#include "framework/flow_ui/animations/CatalogAnimatorController.h"

namespace Tamsel::Animations::Behaviours {

class CatalogOverrideStateBehaviour final : public Engine::StateMachineBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    static void DescribeFields(Engine::FieldTable<CatalogOverrideStateBehaviour>&) {}

private:
    using ClipSet = CatalogAnimatorController::ClipSet;

    Collections::CollectionPool<ClipSet>::Lease _clipsBuffer =
        Collections::CollectionPool<ClipSet>::Get();       // the state's clips
    std::weak_ptr<CatalogAnimatorController> _controller;  // found on first use
    std::vector<Engine::AnimatorClipInfo> _clipInfos;      // reused for the queries
    std::vector<Engine::AnimationClipPair> _pairs;         // reused for the queries
};

}  // namespace Tamsel::Animations::Behaviours
