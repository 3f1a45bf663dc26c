// What an animator plays: a state graph (an animator controller) seen
// through any clip overrides laid over it. Animators hold their controller
// shared; a controller asset is shared by every animator that plays it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace Engine {

class AnimationClip;
class AnimatorController;

class RuntimeAnimatorController : public Object {
public:
    using Object::Object;
    ~RuntimeAnimatorController() override = default;

    /// The state graph underneath (null when there is none, e.g. an
    /// override set without a base controller).
    virtual AnimatorController* SourceController() const = 0;
    /// The clips the states play, each once, overrides applied.
    virtual const std::vector<std::shared_ptr<AnimationClip>>& animationClips() const = 0;
    /// The clip that plays where the graph names `original`.
    virtual const std::shared_ptr<AnimationClip>& ResolveClip(const std::shared_ptr<AnimationClip>& original) const {
        return original;
    }
    /// Grows whenever what the controller plays changes (overrides applied,
    /// base replaced), so animators know to pick the new clips up.
    virtual std::uint64_t Version() const = 0;

    /// The resource it was read from (empty for controllers made in code).
    const std::string& resourcePath() const { return m_ResourcePath; }
    void setResourcePath(std::string path) { m_ResourcePath = std::move(path); }

private:
    std::string m_ResourcePath;
};

}  // namespace Engine
