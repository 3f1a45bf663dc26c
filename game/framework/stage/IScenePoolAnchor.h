// What the scene's objects ask of the screen that shows a playable scene,
// which lives above them: the node under which pooled objects wait. The
// game scene view answers it; the current screen of the flow is asked.
#pragma once

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

class IScenePoolAnchor {
public:
    virtual ~IScenePoolAnchor() = default;

    /// The parent node of the scene's pooled objects, or null before the screen made it.
    virtual Engine::Transform* GenericPoolAnchor() const = 0;
};

}  // namespace Tamsel::Racing
