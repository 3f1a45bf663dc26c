/*
 * Swings a transform by 80 degrees about X and back in an endless sequence of two 3 s turns.
 * PlayAnimation builds the sequence, and both CleanUp and OnDestroy end it through KillTween.
 */
#include "game/tracks/props/SpotlightAnimation.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"

namespace Tamsel::Racing {

void SpotlightAnimation::DescribeFields(Engine::FieldTable<SpotlightAnimation>& f) {
    f.Field("m_Transform", &SpotlightAnimation::m_Transform);
}

void SpotlightAnimation::PlayAnimation() {
    using namespace Engine::Tweening;
    // A sequence still running would add its relative turns to those of the new one.
    KillTween();
    Engine::Transform* turning = m_Transform.get();
    if (turning == nullptr) return;
    m_RotationSequence = Tweens::NewSequence();
    m_RotationSequence.Append(
        DOLocalRotate(turning, SPOTLIGHT_ROTATION, SPOTLIGHT_ROTATION_DURATION, RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(Ease::Linear));
    // The turns are relative to the current angle, so +80 and then -80 cancel out and each 6 s
    // loop ends where it began.
    m_RotationSequence.Append(
        DOLocalRotate(turning, SPOTLIGHT_ROTATION * -1.0f, SPOTLIGHT_ROTATION_DURATION, RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(Ease::Linear));
    m_RotationSequence.SetLoops(-1, LoopType::Restart);
}

bool SpotlightAnimation::IsSweeping() const { return m_RotationSequence.IsActive(); }

void SpotlightAnimation::KillTween() {
    m_RotationSequence.Kill();
    m_RotationSequence = Engine::Tweening::Sequence();
}

void SpotlightAnimation::CleanUp() { KillTween(); }

void SpotlightAnimation::OnDestroy() { KillTween(); }

}  // namespace Tamsel::Racing
