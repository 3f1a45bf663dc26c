// An animator state behaviour that plays random and timed sounds (flat,
// interface or 3D) during a state.
#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "game/audio/RXAudioManager.h"
#include "game/framework/animation/LoopableStateBehaviour.h"
#include "game/stadium/StadiumCharacters.h"

namespace KOVA::Animation {

/// A random sound at entry (and at each loop when asked) and timed sounds
/// during the state, re-armed at each entry and, for the repeatable ones, at
/// each loop; timed sounds for a character play only for the nearest
/// character above the animator.
class AnimationPlaySFX : public LoopableStateBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMachineEnter(Engine::Animator& animator, int stateMachinePathHash) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnLoopReached(Engine::Animator& animator) override;

    std::vector<Tamsel::Racing::RXAudioManager::sSFXTrigger>& TimedSFXs() { return m_TimedSFXs; }
    eCharacterName CurrentCharacter() const { return m_CurrentCharacter; }
    static void DescribeFields(Engine::FieldTable<AnimationPlaySFX>& f);

private:
    void PlayRandomSound(Engine::Animator& animator);
    void RearmTimedSounds(Engine::Animator& animator);

    bool m_PlayRandomSfxAsUi = false;
    bool m_PlayRandomSFXAs3D = false;
    float m_3DRange = 15.0f;
    std::vector<std::string> m_RandomSFX;
    bool m_PlayRandomSFXEveryLoop = false;
    float m_RandomSFXDelay = 0.0f;
    std::vector<Tamsel::Racing::RXAudioManager::sSFXTrigger> m_TimedSFXs;
    float m_Volume = 1.0f;
    eCharacterName m_CurrentCharacter = eCharacterName::NONE;  // run time
};

}  // namespace KOVA::Animation
