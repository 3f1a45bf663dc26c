// A controller that plays another controller's graph with some of its clips
// replaced. It keeps, for every clip of the base controller (a base clip),
// an override clip or none; animators playing it pick changes up at their
// next update. The base may itself be an override controller.
//
// JSON form (resource or catalog asset):
//   { "name": "SharkNight", "controller": "Animators/Shark",
//     "clips": [ { "name": "IdleNight", "length": 2, "isLooping": true } ],
//     "overrides": [ { "original": "Idle", "override": "IdleNight" } ] }
// "controller" is a controller resource path (or an inline controller);
// "override" names a clip of "clips", a clip resource path, or is an inline clip.
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/RuntimeAnimatorController.h"

namespace Engine {

using AnimationClipPair = std::pair<std::shared_ptr<AnimationClip>, std::shared_ptr<AnimationClip>>;

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    AnimatorOverrideController();
    explicit AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> controller);
    ~AnimatorOverrideController() override;

    /// The controller whose graph is played. Setting it drops every override.
    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return m_Base; }
    void setRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);

    /// The number of base clips.
    int overridesCount() const { return static_cast<int>(m_BaseClips.size()); }
    /// One (base clip, override or null) pair per base clip, in the base's
    /// clip order. The list is cleared first.
    void GetOverrides(std::vector<AnimationClipPair>& overrides) const;
    /// Sets the override of each pair's base clip (null clears it); pairs
    /// whose base clip is not a base clip of this controller are ignored.
    void ApplyOverrides(const std::vector<AnimationClipPair>& overrides);

    /// The override of the base clip named `name`, else that base clip;
    /// null when no base clip has the name.
    std::shared_ptr<AnimationClip> operator[](std::string_view name) const;
    /// The override of the base clip, else the clip itself; null for a clip
    /// that is not a base clip.
    std::shared_ptr<AnimationClip> operator[](const std::shared_ptr<AnimationClip>& clip) const;
    /// Sets (null: clears) the override of the base clip named `name`;
    /// false when no base clip has the name.
    bool Set(std::string_view name, std::shared_ptr<AnimationClip> overrideClip);
    bool Set(const std::shared_ptr<AnimationClip>& baseClip, std::shared_ptr<AnimationClip> overrideClip);

    AnimatorController* SourceController() const override;
    /// The base clips with their overrides applied, in the base's order.
    const std::vector<std::shared_ptr<AnimationClip>>& animationClips() const override;
    const std::shared_ptr<AnimationClip>& ResolveClip(const std::shared_ptr<AnimationClip>& original) const override;
    std::uint64_t Version() const override;

    static std::shared_ptr<AnimatorOverrideController> FromJson(const nlohmann::json& json, std::string_view where);
    static std::shared_ptr<AnimatorOverrideController> LoadAsset(std::string_view resourcePath);
    static constexpr std::string_view AssetTypeName() { return "AnimatorOverrideController"; }

private:
    // Re-reads the base clip list when the base changed since the last look.
    void Refresh() const;
    int IndexOf(const AnimationClip* baseClip) const;

    std::shared_ptr<RuntimeAnimatorController> m_Base;
    mutable std::uint64_t m_SeenBaseVersion = 0;
    mutable std::vector<std::shared_ptr<AnimationClip>> m_BaseClips;  // the base's clips as it plays them
    mutable std::vector<std::shared_ptr<AnimationClip>> m_Overrides;  // parallel to m_BaseClips
    mutable std::vector<std::shared_ptr<AnimationClip>> m_Applied;    // override, else base clip
    std::uint64_t m_OwnVersion = 1;
};

}  // namespace Engine
