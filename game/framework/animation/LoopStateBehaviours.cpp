/*
 * Reacts to the loop points found by LoopableStateBehaviour, with a random trigger or a random
 * sound. The base's update refreshes m_LoopCount and may call OnLoopReached, so both classes call
 * the base first and then use its results.
 */
#include "game/framework/animation/LoopStateBehaviours.h"

#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/extensions/IListExtensions.h"

namespace KOVA::Animation {

void TriggerAnimationAfterLoopCount::OnStateEnter(Engine::Animator& animator,
                                                  const Engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    LoopableStateBehaviour::OnStateEnter(animator, stateInfo, layerIndex);
    // The upper bound of the integer Range is exclusive, hence the + 1: a range of {1, 2} calls
    // Range(1, 3) and draws 1 or 2.
    m_NumLoopsForTrigger = Engine::Random::Range(m_LoopCountRange.x, m_LoopCountRange.y + 1);
}

void TriggerAnimationAfterLoopCount::OnLoopReached(Engine::Animator& animator) {
    if (m_LoopCount < m_NumLoopsForTrigger || m_RandomPossibleTriggers.empty()) return;
    animator.SetTrigger(Tamsel::Extensions::IListExtensions::GetRandom(m_RandomPossibleTriggers));
}

void TriggerAnimationAfterLoopCount::DescribeFields(Engine::FieldTable<TriggerAnimationAfterLoopCount>& f) {
    f.Field("m_LoopCountRange", &TriggerAnimationAfterLoopCount::m_LoopCountRange);
    f.Field("m_RandomPossibleTriggers", &TriggerAnimationAfterLoopCount::m_RandomPossibleTriggers);
}

void AnimationPlaySFXOnThreshold::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                                int layerIndex) {
    LoopableStateBehaviour::OnStateUpdate(animator, stateInfo, layerIndex);
    // The base has already updated m_LoopCount, so a time of 2.3 leaves 0.3. If a loop point was
    // passed, OnLoopReached has also run and may have cleared m_PlayedThisLoop for the new loop.
    const float fraction = stateInfo.normalizedTime - static_cast<float>(m_LoopCount);
    if (!m_RandomSFX.empty() && !m_PlayedThisLoop && fraction >= m_RandomSFXPlayOnAnimationTreshhold) Play();
    // Stored last, so that OnLoopReached still sees the fraction of the update before. With a
    // threshold of 0.9 and times 0.8 then 1.1, it finds 0.8 and plays the skipped sound.
    m_PreviousTime = fraction;
}

void AnimationPlaySFXOnThreshold::OnLoopReached(Engine::Animator& /*animator*/) {
    // The loop ended before its threshold was seen: play it now.
    if (!m_PlayedThisLoop && m_RandomSFXPlayOnAnimationTreshhold > m_PreviousTime && !m_RandomSFX.empty()) Play();
    if (m_PlayRandomSFXEveryLoop) m_PlayedThisLoop = false;
}

void AnimationPlaySFXOnThreshold::Play() {
    // Marked before the manager is looked up, so without a manager the sound counts as played and
    // is not retried at each update.
    m_PlayedThisLoop = true;
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    if (audio == nullptr) return;
    audio->PlaySFX(Tamsel::Extensions::IListExtensions::GetRandom(m_RandomSFX), false, 0.0f, m_Volume);
}

void AnimationPlaySFXOnThreshold::DescribeFields(Engine::FieldTable<AnimationPlaySFXOnThreshold>& f) {
    f.Field("m_RandomSFX", &AnimationPlaySFXOnThreshold::m_RandomSFX);
    f.Field("m_PlayRandomSFXEveryLoop", &AnimationPlaySFXOnThreshold::m_PlayRandomSFXEveryLoop);
    f.Field("m_RandomSFXPlayOnAnimationTreshhold", &AnimationPlaySFXOnThreshold::m_RandomSFXPlayOnAnimationTreshhold);
    f.Field("m_Volume", &AnimationPlaySFXOnThreshold::m_Volume);
}

}  // namespace KOVA::Animation
