/*
 * Hands a stored layer index and weight to an animator in a single call, keeping no other state,
 * so applying the same settings again repeats the same write.
 */
#include "framework/flow_ui/animations/AnimatorLayerSettings.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Animations {

void AnimatorLayerSettings::Apply(Engine::Animator* animator) const {
    // Tested before the first use, so a missing animator ends in the exception.
    if (!Engine::IsAlive(animator)) throw ArgumentNullException("animator");
    animator->SetLayerWeight(_index, _weight);
}

void AnimatorLayerSettings::DescribeFields(Engine::FieldTable<AnimatorLayerSettings>& f) {
    f.Field("_index", &AnimatorLayerSettings::_index);
    f.Field("_weight", &AnimatorLayerSettings::_weight);
}

}  // namespace Tamsel::Animations
