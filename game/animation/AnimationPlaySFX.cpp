/*
 * Plays one randomly picked sound on entry and hands the timed sounds to the audio manager on each
 * update. Entry, by state or by state machine, also fixes the character that timed sounds are
 * matched against and re-arms all of them, while a loop point re-arms the repeatable ones and may
 * pick another random sound. The trigger list carries the played state between updates, so the
 * base update, which reports loops, has to run before the triggers are tested.
 */
#include "game/animation/AnimationPlaySFX.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/extensions/IListExtensions.h"
#include "game/animation/TimedSFXData.h"

namespace KOVA::Animation {

void AnimationPlaySFX::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                    int layerIndex) {
    LoopableStateBehaviour::OnStateEnter(animator, stateInfo, layerIndex);
    PlayRandomSound(animator);
    RearmTimedSounds(animator);
}

void AnimationPlaySFX::OnStateMachineEnter(Engine::Animator& animator, int /*stateMachinePathHash*/) {
    PlayRandomSound(animator);
    RearmTimedSounds(animator);
}

void AnimationPlaySFX::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                     int layerIndex) {
    // A loop point re-arms the repeatable sounds first (OnLoopReached).
    LoopableStateBehaviour::OnStateUpdate(animator, stateInfo, layerIndex);
    // A NaN or infinite time would carry through into the elapsed seconds. The base class has
    // already had its update by then.
    if (!std::isfinite(stateInfo.normalizedTime)) return;
    // With a LoopOffset of 2 and a length of 1.5 seconds the loop starts at 3 seconds, so
    // normalizedTime 2.5, which is 3.75 seconds, is passed on as 0.75.
    const float loopStart = static_cast<float>(LoopOffset(stateInfo)) * stateInfo.length;
    // Elapsed seconds measured from that loop's start: a sound plays once they
    // reach its trigger time.
    Tamsel::Racing::RXAudioManager::TriggerTimedSFXs(&m_TimedSFXs,
                                                     stateInfo.normalizedTime * stateInfo.length - loopStart,
                                                     static_cast<int>(m_CurrentCharacter), 0, m_Volume);
}

void AnimationPlaySFX::OnLoopReached(Engine::Animator& animator) {
    // Passing true limits the reset to the repeatable triggers; the others stay spent until the
    // next entry.
    Tamsel::Racing::RXAudioManager::ResetTimedTriggers(&m_TimedSFXs, true);
    if (m_PlayRandomSFXEveryLoop) PlayRandomSound(animator);
}

void AnimationPlaySFX::PlayRandomSound(Engine::Animator& animator) {
    if (Tamsel::Audio::AudioManager::IsInstanceNull() || m_RandomSFX.empty()) return;
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    const std::string name = Tamsel::Extensions::IListExtensions::GetRandom(m_RandomSFX);
    // The interface flag wins when both flags are set. The delay is passed for 3D and flat sounds,
    // and m_Volume for flat ones only.
    if (m_PlayRandomSfxAsUi) {
        audio->PlayUISFX(name);
    } else if (m_PlayRandomSFXAs3D) {
        if (auto* audio3D = Tamsel::Racing::RXAudioManager::Instance())
            audio3D->Play3DSFXAtPosition(animator.gameObject(), Tamsel::Racing::eSfxType::SFX,
                                         animator.transform()->position(), name, StadiumAnimation3DSettings(m_3DRange),
                                         m_RandomSFXDelay);
    } else {
        audio->PlaySFX(name, false, m_RandomSFXDelay, m_Volume);
    }
}

void AnimationPlaySFX::RearmTimedSounds(Engine::Animator& animator) {
    // Looked up on entry only, so a change of parent during the state is not noticed until the
    // next entry. Without a character above the animator the value is NONE.
    const Character* character = animator.GetComponentInParent<Character>(true);
    m_CurrentCharacter = character != nullptr ? character->CharacterName() : eCharacterName::NONE;
    Tamsel::Racing::RXAudioManager::ResetTimedTriggers(&m_TimedSFXs, false);
}

void AnimationPlaySFX::DescribeFields(Engine::FieldTable<AnimationPlaySFX>& f) {
    f.Field("m_PlayRandomSfxAsUi", &AnimationPlaySFX::m_PlayRandomSfxAsUi);
    f.Field("m_PlayRandomSFXAs3D", &AnimationPlaySFX::m_PlayRandomSFXAs3D);
    f.Field("m_3DRange", &AnimationPlaySFX::m_3DRange);
    f.Field("m_RandomSFX", &AnimationPlaySFX::m_RandomSFX);
    f.Field("m_PlayRandomSFXEveryLoop", &AnimationPlaySFX::m_PlayRandomSFXEveryLoop);
    f.Field("m_RandomSFXDelay", &AnimationPlaySFX::m_RandomSFXDelay);
    f.Property(
        "m_TimedSFXs", [](const AnimationPlaySFX& b) { return TimedSFXData::FromTriggers(b.m_TimedSFXs); },
        [](AnimationPlaySFX& b, std::vector<TimedSFXData> data) { b.m_TimedSFXs = TimedSFXData::ToTriggers(data); });
    f.Field("m_Volume", &AnimationPlaySFX::m_Volume);
}

}  // namespace KOVA::Animation
