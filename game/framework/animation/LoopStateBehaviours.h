// Loop-tracking state behaviours that need nothing of the game's subsystems:
// a random trigger after a random number of loops, and a random sound at a
// fraction of a loop.
#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2Int.h"
#include "game/framework/animation/LoopableStateBehaviour.h"

namespace KOVA::Animation {

/// Sets a trigger picked from m_RandomPossibleTriggers at every loop point
/// once the state has looped a number of times drawn at entry.
class TriggerAnimationAfterLoopCount : public LoopableStateBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnLoopReached(Engine::Animator& animator) override;

    int NumLoopsForTrigger() const { return m_NumLoopsForTrigger; }
    static void DescribeFields(Engine::FieldTable<TriggerAnimationAfterLoopCount>& f);

private:
    Engine::Vector2Int m_LoopCountRange{1, 2};  // inclusive: x least, y most
    std::vector<std::string> m_RandomPossibleTriggers;
    int m_NumLoopsForTrigger = 0;  // run time
};

/// Plays a random sound once per loop (or once for the animator's life
/// without m_PlayRandomSFXEveryLoop) when the loop passes a fraction.
class AnimationPlaySFXOnThreshold : public LoopableStateBehaviour {
public:
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnLoopReached(Engine::Animator& animator) override;

    static void DescribeFields(Engine::FieldTable<AnimationPlaySFXOnThreshold>& f);

private:
    void Play();

    std::vector<std::string> m_RandomSFX;
    bool m_PlayRandomSFXEveryLoop = false;
    float m_RandomSFXPlayOnAnimationTreshhold = 0.0f;
    float m_Volume = 1.0f;
    bool m_PlayedThisLoop = false;  // run time, kept across entries
    float m_PreviousTime = 0.0f;    // run time, kept across entries
};

}  // namespace KOVA::Animation
