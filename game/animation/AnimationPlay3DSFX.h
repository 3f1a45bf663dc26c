// An animator state behaviour that plays timed 3D sounds in front of the
// animated object, each loop.
#pragma once

#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "game/audio/RXAudioManager.h"
#include "game/framework/animation/LoopableStateBehaviour.h"

namespace RXN {

/// Timed 3D sounds in front of the animated object, each loop.
class AnimationPlay3DSFX : public KOVA::Animation::LoopableStateBehaviour {
public:
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnLoopReached(Engine::Animator& animator) override;

    std::vector<Tamsel::Racing::RXAudioManager::sSFXTrigger>& TimedSFXs() { return _timedSFXs; }
    static void DescribeFields(Engine::FieldTable<AnimationPlay3DSFX>& f);

private:
    void Rearm();

    std::vector<Tamsel::Racing::RXAudioManager::sSFXTrigger> _timedSFXs;
    float _3DRange = 8.0f;
    float _forwardDistance = 0.0f;
};

}  // namespace RXN
