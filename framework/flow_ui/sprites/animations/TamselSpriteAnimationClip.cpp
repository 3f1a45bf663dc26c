/*
 * Declares the clip's stored fields, pairing each member with the key it has in scene and template
 * documents. Changing a key here cuts the member off from values already written under the old
 * one.
 */
#include "framework/flow_ui/sprites/animations/TamselSpriteAnimationClip.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Sprites::Animations {

void TamselSpriteAnimationClip::DescribeFields(Engine::FieldTable<TamselSpriteAnimationClip>& f) {
    f.Field("_clipFrames", &TamselSpriteAnimationClip::_clipFrames);
    f.Field("_clipName", &TamselSpriteAnimationClip::_clipName);
    f.Field("_fps", &TamselSpriteAnimationClip::_fps);
    f.Field("_loopIndexStart", &TamselSpriteAnimationClip::_loopIndexStart);
    f.Field("_numberOfFrameToIncrementBy", &TamselSpriteAnimationClip::_numberOfFrameToIncrementBy);
    f.Field("_wrapMode", &TamselSpriteAnimationClip::_wrapMode);
}

}  // namespace Tamsel::Sprites::Animations
