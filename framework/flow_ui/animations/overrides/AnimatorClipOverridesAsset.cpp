/*
 * Ties the asset's two stored members, the override controller and the additive flag, to the field
 * names they are described under.
 */
#include "framework/flow_ui/animations/overrides/AnimatorClipOverridesAsset.h"

#include "engine/animation/AnimationFieldCodecs.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Animations::Overrides {

void AnimatorClipOverridesAsset::DescribeFields(Engine::FieldTable<AnimatorClipOverridesAsset>& f) {
    f.Field("_controller", &AnimatorClipOverridesAsset::_controller);
    f.Field("_isAdditive", &AnimatorClipOverridesAsset::_isAdditive);
}

}  // namespace Tamsel::Animations::Overrides
