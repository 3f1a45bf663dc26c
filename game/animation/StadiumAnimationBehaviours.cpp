/*
 * Lets animator states drive two things: an animator trigger that depends on the current
 * character's movement, and sounds timed against the state's playback. Sound lists come from
 * documents as TimedSFXData and become run-time triggers, whose played state decides whether they
 * may still sound. In both sound behaviours the base update comes first, because a loop found
 * there re-arms triggers before they are compared with the time. AnimationPlaySFX re-arms
 * everything on entry, AnimationPlay3DSFX on exit.
 */
#include "game/animation/StadiumAnimationBehaviours.h"

#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/extensions/IListExtensions.h"

namespace KOVA::Animation {

namespace {

using SFXTrigger = Tamsel::Racing::RXAudioManager::sSFXTrigger;

/// The settings of the behaviours' one-shot 3D sounds.
Tamsel::Racing::AudioSourceData StadiumAnimation3DSettings(float maxDistance) {
    // The range is the only part a behaviour chooses; the rest is the same for all callers. The
    // RXN code below can reach this function through KOVA::Animation because members of an unnamed
    // namespace are visible in the enclosing one.
    return Tamsel::Racing::AudioSourceData(false, 1.0f, 1.0f, 1.0f, maxDistance, Engine::AudioRolloffMode::Linear);
}

}  // namespace

// ---- timed sounds in documents -----------------------------------------------------------------------------

void TimedSFXData::DescribeFields(Engine::FieldTable<TimedSFXData>& f) {
    f.Field("SFXName", &TimedSFXData::SFXName);
    f.Field("TriggerTime", &TimedSFXData::TriggerTime);
    f.Field("CharacterName", &TimedSFXData::CharacterName);
    f.Field("WithMusicDucking", &TimedSFXData::WithMusicDucking);
    f.Field("IsRepeatableEachAnimationLoop", &TimedSFXData::IsRepeatableEachAnimationLoop);
}

// Builds one trigger per entry, in the same order. An empty list gives an empty result. A field
// added to TimedSFXData has to be copied here, in FromTriggers and in DescribeFields, or it is
// lost on one of the ways.
std::vector<SFXTrigger> TimedSFXData::ToTriggers(const std::vector<TimedSFXData>& data) {
    std::vector<SFXTrigger> triggers(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        triggers[i].SFXName = data[i].SFXName;
        triggers[i].TriggerTime = data[i].TriggerTime;
        triggers[i].CharacterName = data[i].CharacterName;
        triggers[i].WithMusicDucking = data[i].WithMusicDucking;
        triggers[i].IsRepeatableEachAnimationLoop = data[i].IsRepeatableEachAnimationLoop;
    }
    return triggers;
}

// Keeps only the authored values. Whether a trigger has already played is run-time state with no
// place in TimedSFXData, so it is left out.
std::vector<TimedSFXData> TimedSFXData::FromTriggers(const std::vector<SFXTrigger>& triggers) {
    std::vector<TimedSFXData> data(triggers.size());
    // The braces fill the members by position, so this order must match their declaration in
    // TimedSFXData. Swapping the two bool values would still compile.
    for (std::size_t i = 0; i < triggers.size(); ++i)
        data[i] = {triggers[i].SFXName, triggers[i].TriggerTime, triggers[i].CharacterName,
                   triggers[i].WithMusicDucking, triggers[i].IsRepeatableEachAnimationLoop};
    return data;
}

// ---- trigger on movement -----------------------------------------------------------------------------------

void TriggerAnimationAfterCondition::OnStateEnter(Engine::Animator& /*animator*/,
                                                  const Engine::AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    // The character is taken once per entry. If the service's current character changes during the
    // state, this behaviour keeps reading the earlier one until the state is entered again.
    CharacterService* service = Locator::Get<CharacterService>();
    m_Character = service != nullptr ? service->m_CurrentCharacter.get() : nullptr;
}

void TriggerAnimationAfterCondition::OnStateUpdate(Engine::Animator& animator,
                                                   const Engine::AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    // This flag is the master switch: while it is off, the start and stop flags have no effect.
    if (!m_TriggerOnCharacterCondition) return;
    Character* character = m_Character.get();
    CharacterSpeedController* speed =
        character != nullptr ? character->GetCharacterController<CharacterSpeedController>() : nullptr;
    // Covers both a missing character and a character without a speed controller. Neither counts
    // as standing still, so the stop flag does not fire for them.
    if (speed == nullptr) return;
    const bool moving = speed->IsCharacterMoving();
    // Tests the present state, not a change of it: a character already standing still on entry
    // sets the trigger on the first update when the stop flag is on. With both flags on, every
    // update that gets this far sets it.
    if ((m_TriggerOnCharacterStartMoving && moving) || (m_TriggerOnCharacterStopMoving && !moving))
        animator.SetTrigger(m_TriggerKey);
}

void TriggerAnimationAfterCondition::DescribeFields(Engine::FieldTable<TriggerAnimationAfterCondition>& f) {
    f.Field("m_TriggerKey", &TriggerAnimationAfterCondition::m_TriggerKey);
    f.Field("m_TriggerOnCharacterCondition", &TriggerAnimationAfterCondition::m_TriggerOnCharacterCondition);
    f.Field("m_TriggerOnCharacterStartMoving", &TriggerAnimationAfterCondition::m_TriggerOnCharacterStartMoving);
    f.Field("m_TriggerOnCharacterStopMoving", &TriggerAnimationAfterCondition::m_TriggerOnCharacterStopMoving);
}

// ---- random and timed sounds -------------------------------------------------------------------------------

void AnimationPlaySFX::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                    int layerIndex) {
    LoopableStateBehaviour::OnStateEnter(animator, stateInfo, layerIndex);
    PlayRandomSound(animator);
    RearmTimedSounds(animator);
}

// Entering through a state machine brings no state info, so the base class's entry handling is not
// called here; the sounds are started and re-armed as for a state.
void AnimationPlaySFX::OnStateMachineEnter(Engine::Animator& animator, int /*stateMachinePathHash*/) {
    PlayRandomSound(animator);
    RearmTimedSounds(animator);
}

void AnimationPlaySFX::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                     int layerIndex) {
    // A loop point re-arms the repeatable sounds first (OnLoopReached).
    LoopableStateBehaviour::OnStateUpdate(animator, stateInfo, layerIndex);
    if (!std::isfinite(stateInfo.normalizedTime)) return;
    // For example, a LoopOffset of 3 and a length of 2 seconds put the loop start at 6 seconds. At
    // normalizedTime 3.25 the state has run 6.5 seconds, so the triggers are compared with 0.5.
    const float loopStart = static_cast<float>(LoopOffset(stateInfo)) * stateInfo.length;
    // Elapsed seconds measured from that loop's start: a sound plays once they
    // reach its trigger time.
    Tamsel::Racing::RXAudioManager::TriggerTimedSFXs(&m_TimedSFXs,
                                                     stateInfo.normalizedTime * stateInfo.length - loopStart,
                                                     static_cast<int>(m_CurrentCharacter), 0, m_Volume);
}

void AnimationPlaySFX::OnLoopReached(Engine::Animator& animator) {
    // Triggers that are not repeatable keep their played state here and sound once per entry. The
    // base update calls this before the new loop's time is tested.
    Tamsel::Racing::RXAudioManager::ResetTimedTriggers(&m_TimedSFXs, true);
    if (m_PlayRandomSFXEveryLoop) PlayRandomSound(animator);
}

void AnimationPlaySFX::PlayRandomSound(Engine::Animator& animator) {
    // The empty list is ruled out here because GetRandom needs an element to pick from.
    if (Tamsel::Audio::AudioManager::IsInstanceNull() || m_RandomSFX.empty()) return;
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    const std::string name = Tamsel::Extensions::IListExtensions::GetRandom(m_RandomSFX);
    // Order matters: an interface sound takes precedence over a 3D one. It is given neither delay
    // nor volume, and the 3D branch passes the delay but not m_Volume.
    if (m_PlayRandomSfxAsUi) {
        audio->PlayUISFX(name);
    } else if (m_PlayRandomSFXAs3D) {
        // The 3D sound needs a second manager, which is checked separately. If it is absent
        // nothing plays, with no fallback to a flat sound.
        if (auto* audio3D = Tamsel::Racing::RXAudioManager::Instance())
            audio3D->Play3DSFXAtPosition(animator.gameObject(), Tamsel::Racing::eSfxType::SFX,
                                         animator.transform()->position(), name, StadiumAnimation3DSettings(m_3DRange),
                                         m_RandomSFXDelay);
    } else {
        audio->PlaySFX(name, false, m_RandomSFXDelay, m_Volume);
    }
}

void AnimationPlaySFX::RearmTimedSounds(Engine::Animator& animator) {
    const Character* character = animator.GetComponentInParent<Character>(true);
    // NONE is stored when no character is found, replacing the value of an earlier entry.
    // OnStateUpdate passes the stored value on each time without searching again.
    m_CurrentCharacter = character != nullptr ? character->m_CharacterDefinition.m_CharacterName : eCharacterName::NONE;
    // Passing false re-arms all triggers, including those that do not repeat with the loop.
    Tamsel::Racing::RXAudioManager::ResetTimedTriggers(&m_TimedSFXs, false);
}

void AnimationPlaySFX::DescribeFields(Engine::FieldTable<AnimationPlaySFX>& f) {
    f.Field("m_PlayRandomSfxAsUi", &AnimationPlaySFX::m_PlayRandomSfxAsUi);
    f.Field("m_PlayRandomSFXAs3D", &AnimationPlaySFX::m_PlayRandomSFXAs3D);
    f.Field("m_3DRange", &AnimationPlaySFX::m_3DRange);
    f.Field("m_RandomSFX", &AnimationPlaySFX::m_RandomSFX);
    f.Field("m_PlayRandomSFXEveryLoop", &AnimationPlaySFX::m_PlayRandomSFXEveryLoop);
    f.Field("m_RandomSFXDelay", &AnimationPlaySFX::m_RandomSFXDelay);
    // The list is read and written as TimedSFXData. Loading replaces the whole trigger list, so
    // references to its elements obtained through TimedSFXs() do not survive it.
    f.Property(
        "m_TimedSFXs", [](const AnimationPlaySFX& b) { return TimedSFXData::FromTriggers(b.m_TimedSFXs); },
        [](AnimationPlaySFX& b, std::vector<TimedSFXData> data) { b.m_TimedSFXs = TimedSFXData::ToTriggers(data); });
    f.Field("m_Volume", &AnimationPlaySFX::m_Volume);
}

}  // namespace KOVA::Animation

namespace RXN {

void AnimationPlay3DSFX::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                       int layerIndex) {
    LoopableStateBehaviour::OnStateUpdate(animator, stateInfo, layerIndex);
    if (!std::isfinite(stateInfo.normalizedTime)) return;
    // Only the fraction of the current loop counts: normalizedTime 1.5 with a length of 3 seconds
    // gives 1.5 seconds. Trigger times are therefore seconds from the loop's start, not from the
    // state's entry.
    const float time = std::fmod(stateInfo.normalizedTime, 1.0f) * stateInfo.length;
    for (auto& timed : _timedSFXs) {
        // The comparison is "at or after", since a frame rarely lands exactly on the trigger time.
        // The flag then keeps the sound from starting again on each later update of the loop.
        if (time < timed.TriggerTime || timed.HasTriggered()) continue;
        // Marked even when no manager exists, so the sound is skipped for this loop and does not
        // start late.
        timed.SetHasTriggered(true);
        auto* audio = Tamsel::Racing::RXAudioManager::Instance();
        if (audio == nullptr) continue;
        const Engine::Transform* node = animator.transform();
        // The point is computed when the sound starts, from the node's position and facing at that
        // moment. With a forward distance of 0 it is the node's own position.
        audio->Play3DSFXAtPosition(animator.gameObject(), Tamsel::Racing::eSfxType::SFX,
                                   node->position() + node->forward() * _forwardDistance, timed.SFXName,
                                   KOVA::Animation::StadiumAnimation3DSettings(_3DRange), 0.0f);
    }
}

// This class has no entry handler of its own, so clearing the flags on exit is what lets the
// sounds play on the next entry.
void AnimationPlay3DSFX::OnStateExit(Engine::Animator& /*animator*/, const Engine::AnimatorStateInfo& /*stateInfo*/,
                                     int /*layerIndex*/) {
    Rearm();
}

void AnimationPlay3DSFX::OnLoopReached(Engine::Animator& /*animator*/) { Rearm(); }

// Unlike AnimationPlaySFX at a loop point, this ignores IsRepeatableEachAnimationLoop and the
// whole list plays again.
void AnimationPlay3DSFX::Rearm() {
    for (auto& timed : _timedSFXs) timed.SetHasTriggered(false);
}

void AnimationPlay3DSFX::DescribeFields(Engine::FieldTable<AnimationPlay3DSFX>& f) {
    using KOVA::Animation::TimedSFXData;
    f.Property(
        "_timedSFXs", [](const AnimationPlay3DSFX& b) { return TimedSFXData::FromTriggers(b._timedSFXs); },
        [](AnimationPlay3DSFX& b, std::vector<TimedSFXData> data) { b._timedSFXs = TimedSFXData::ToTriggers(data); });
    f.Field("_3DRange", &AnimationPlay3DSFX::_3DRange);
    f.Field("_forwardDistance", &AnimationPlay3DSFX::_forwardDistance);
}

}  // namespace RXN
