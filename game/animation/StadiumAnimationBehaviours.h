// The game's animator state behaviours that reach into its subsystems: a
// trigger while the player's stadium character starts or stops moving, and
// random and timed sounds (flat, interface or 3D) during a state.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/audio/RXAudioManager.h"
#include "game/framework/animation/LoopableStateBehaviour.h"
#include "game/stadium/StadiumCharacters.h"

namespace KOVA::Animation {

/// A timed sound as controller documents write it.
struct TimedSFXData {
    std::string SFXName;
    float TriggerTime = 0.0f;
    int CharacterName = 0;  // eCharacterName; NONE is any
    bool WithMusicDucking = false;
    bool IsRepeatableEachAnimationLoop = false;

    static void DescribeFields(Engine::FieldTable<TimedSFXData>& f);
    /// The timed sounds of documents, and back.
    static std::vector<Tamsel::Racing::RXAudioManager::sSFXTrigger> ToTriggers(const std::vector<TimedSFXData>& data);
    static std::vector<TimedSFXData> FromTriggers(
        const std::vector<Tamsel::Racing::RXAudioManager::sSFXTrigger>& triggers);
};

/// Sets m_TriggerKey on every update while the current character moves (or
/// stands still), as its flags ask. No loop tracking.
class TriggerAnimationAfterCondition : public LoopableStateBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    static void DescribeFields(Engine::FieldTable<TriggerAnimationAfterCondition>& f);

private:
    std::string m_TriggerKey;
    bool m_TriggerOnCharacterCondition = false;
    bool m_TriggerOnCharacterStartMoving = false;
    bool m_TriggerOnCharacterStopMoving = false;
    Engine::Ref<KOVA::Character> m_Character;  // run time: whose speed controller is read
};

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
