/*
 * Plays each timed sound once per loop, at a point ahead of the animated object. An update first
 * lets the base class track loops, which can re-arm the list through OnLoopReached, then starts
 * the sounds whose time within the loop has come. The flag on each trigger is the memory between
 * updates, and leaving the state clears it for the next entry.
 */
#include "game/animation/AnimationPlay3DSFX.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/animation/TimedSFXData.h"

namespace RXN {

void AnimationPlay3DSFX::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                       int layerIndex) {
    LoopableStateBehaviour::OnStateUpdate(animator, stateInfo, layerIndex);
    if (!std::isfinite(stateInfo.normalizedTime)) return;
    // Whole loops are dropped: normalizedTime 2.25 with a length of 4 seconds gives 1 second. A
    // TriggerTime beyond the length is therefore not reached.
    const float time = std::fmod(stateInfo.normalizedTime, 1.0f) * stateInfo.length;
    for (auto& timed : _timedSFXs) {
        if (time < timed.TriggerTime || timed.HasTriggered()) continue;
        // Set before the manager check, so a sound that finds no manager is spent for this loop
        // instead of starting late.
        timed.SetHasTriggered(true);
        auto* audio = Tamsel::Racing::RXAudioManager::Instance();
        if (audio == nullptr) continue;
        const Engine::Transform* node = animator.transform();
        audio->Play3DSFXAtPosition(animator.gameObject(), Tamsel::Racing::eSfxType::SFX,
                                   node->position() + node->forward() * _forwardDistance, timed.SFXName,
                                   KOVA::Animation::StadiumAnimation3DSettings(_3DRange), 0.0f);
    }
}

void AnimationPlay3DSFX::OnStateExit(Engine::Animator& /*animator*/, const Engine::AnimatorStateInfo& /*stateInfo*/,
                                     int /*layerIndex*/) {
    Rearm();
}

void AnimationPlay3DSFX::OnLoopReached(Engine::Animator& /*animator*/) { Rearm(); }

// Clears every flag, whatever IsRepeatableEachAnimationLoop says.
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
