// The channels of an animation clip (engine/animation/AnimationClip.h)
// resolved on one object tree: `ClipBinding` finds each channel's component
// and animatable property (see AnimatedProperties) once, so that sampling the
// clip every frame looks nothing up. Used by the clip animation component and
// by the animation tracks of sequence assets.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/animation/AnimationClip.h"

namespace Engine {

class Component;
class GameObject;
struct AnimatedProperty;

/// A clip's channels resolved on one object tree.
class ClipBinding {
public:
    ClipBinding() = default;

    /// Resolves every channel of the clip under `root`. Channels that name no
    /// component or no registered channel are skipped, with one warning each.
    void Bind(std::shared_ptr<const AnimationClip> clip, GameObject* root);
    void Clear();
    bool IsBoundTo(const AnimationClip* clip, const GameObject* root) const;
    /// Writes every resolved channel at `time` (rebinding first when the clip
    /// changed); channels whose component is gone are skipped.
    void Sample(float time);
    int channelCount() const { return static_cast<int>(m_Channels.size()); }

private:
    struct Channel {
        std::size_t curve;  // index into the clip's curves
        Ref<Component> component;
        const AnimatedProperty* property;
    };
    std::shared_ptr<const AnimationClip> m_Clip;
    Ref<GameObject> m_Root;
    unsigned m_Version = 0;
    std::vector<Channel> m_Channels;
};

}  // namespace Engine
