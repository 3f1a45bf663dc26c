// The fitting of a loaded piece visual into a box: the union of its mesh
// renderers' bounds, and the scale that makes it fit a collider's box.
#pragma once

#include "engine/math/Bounds.h"

namespace Engine {
class BoxCollider2D;
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class TrackPieceUtility {
public:
    /// The union of the world bounds of every active mesh renderer on the
    /// visual and below it; empty bounds at the origin without any.
    static Engine::Bounds GetVisualBounds(const Engine::GameObject* visual);
    /// Scales the visual under the anchor so that it fits the box: its larger
    /// ground size against the box's width, its height against the box's height.
    static void AutoScaleItem(const Engine::BoxCollider2D* boundingLimits, Engine::Transform* visualAnchor);
};

}  // namespace Tamsel::Racing
