/*
 * Entry collects the clips that play in the state, plus their base clips, into one reused set and
 * loads overrides for them; exit unloads by the same full path hash.
 */
#include "framework/flow_ui/animations/behaviours/CatalogOverrideStateBehaviour.h"

#include "engine/animation/Animator.h"

namespace Tamsel::Animations::Behaviours {

void CatalogOverrideStateBehaviour::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                                 int layerIndex) {
    // The cached pointer is weak, so an expired controller is looked up again from the animator.
    auto controller = _controller.lock();
    if (!controller) {
        controller = std::dynamic_pointer_cast<CatalogAnimatorController>(animator.runtimeAnimatorController());
        _controller = controller;
    }
    if (!controller) return;
    _clipsBuffer->clear();
    // While the layer is in transition, the state being entered is its next state; the current one
    // is still being left.
    if (animator.IsInTransition(layerIndex))
        animator.GetNextAnimatorClipInfo(layerIndex, _clipInfos);
    else
        animator.GetCurrentAnimatorClipInfo(layerIndex, _clipInfos);
    // The clips report what plays; a clip that already plays a replacement
    // (loaded for another state) is found by its base clip.
    controller->GetOverrides(_pairs);
    for (const auto& info : _clipInfos) {
        if (!info.clip) continue;
        _clipsBuffer->insert(info.clip.get());
        // With a pair (A, B) and B playing, the set receives both B and A.
        for (const auto& pair : _pairs)
            if (pair.second == info.clip && pair.first) _clipsBuffer->insert(pair.first.get());
    }
    controller->LoadOverrides(stateInfo.fullPathHash, &*_clipsBuffer);
}

void CatalogOverrideStateBehaviour::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo& stateInfo, int) {
    if (auto controller = _controller.lock()) controller->UnloadOverrides(stateInfo.fullPathHash);
}

}  // namespace Tamsel::Animations::Behaviours
