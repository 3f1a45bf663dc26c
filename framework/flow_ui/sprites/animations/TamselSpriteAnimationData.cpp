/*
 * Looks clips up by name with a linear scan and declares the clip list as a stored field.
 */
#include "framework/flow_ui/sprites/animations/TamselSpriteAnimationData.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Sprites::Animations {

int TamselSpriteAnimationData::GetClipIdByName(std::string_view name) const {
    // Going from the front lets the lower id win: with clips A, B, B, asking for B gives 1.
    for (std::size_t i = 0; i < _animationClips.size(); ++i)
        if (_animationClips[i].ClipName() == name) return static_cast<int>(i);
    return -1;
}

void TamselSpriteAnimationData::DescribeFields(Engine::FieldTable<TamselSpriteAnimationData>& f) {
    f.Field("_animationClips", &TamselSpriteAnimationData::_animationClips);
}

}  // namespace Tamsel::Sprites::Animations
