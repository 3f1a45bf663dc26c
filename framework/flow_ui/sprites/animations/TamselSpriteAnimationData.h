// The clips an animated sprite plays, held by a component so that a scene or
// template stores them with the object (a clip's id is its index here).
//
// In a template:
//     {"type": "Tamsel.Sprites.Animations.TamselSpriteAnimationData", "fields": {"_animationClips": [
//        {"_clipName": "Blink", "_fps": 8, "_wrapMode": "PingPong", "_clipFrames": [
//           {"_spriteAtlas": {"resource": "UI/Atlases/HudIcons"}, "_spriteName": "Star"},
//           {"_spriteAtlas": {"resource": "UI/Atlases/HudIcons"}, "_spriteName": "Heart",
//            "_triggerEvent": true, "_eventInfo": "beat"}]}]}}
#pragma once

#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/sprites/animations/TamselSpriteAnimationClip.h"

namespace Tamsel::Sprites::Animations {

class TamselSpriteAnimationData : public Engine::Behaviour {
public:
    std::vector<TamselSpriteAnimationClip>& AnimationClips() { return _animationClips; }
    const std::vector<TamselSpriteAnimationClip>& AnimationClips() const { return _animationClips; }
    int ClipCount() const { return static_cast<int>(_animationClips.size()); }
    /// The clip at an id, or null outside the list.
    TamselSpriteAnimationClip* ClipAt(int clipId) {
        return clipId >= 0 && clipId < ClipCount() ? &_animationClips[static_cast<std::size_t>(clipId)] : nullptr;
    }

    const TamselSpriteAnimationClip* ClipAt(int clipId) const {
        return clipId >= 0 && clipId < ClipCount() ? &_animationClips[static_cast<std::size_t>(clipId)] : nullptr;
    }

    /// The index of the first clip with exactly this name, or -1.
    int GetClipIdByName(std::string_view name) const;

    static void DescribeFields(Engine::FieldTable<TamselSpriteAnimationData>& f);

private:
    std::vector<TamselSpriteAnimationClip> _animationClips;  // by clip id
};

}  // namespace Tamsel::Sprites::Animations
