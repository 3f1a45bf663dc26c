/*
 * Tells the engine's field table what the list asset holds: the entries, described by the base
 * ListAsset, and then the controller they are made for.
 */
#include "framework/flow_ui/animations/assets/AnimationClipOverrideListAsset.h"

#include "engine/animation/AnimationFieldCodecs.h"
#include "engine/assets/AssetReferenceFieldCodec.h"
#include "engine/content/FieldCodecs.h"

namespace Tamsel::Animations::Assets {

void AnimationClipOverrideListAsset::DescribeFields(Engine::FieldTable<AnimationClipOverrideListAsset>& f) {
    ListAsset::DescribeFields(f);
    f.Field("_controller", &AnimationClipOverrideListAsset::_controller);
}

}  // namespace Tamsel::Animations::Assets
