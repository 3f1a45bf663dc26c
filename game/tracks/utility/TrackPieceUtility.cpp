/*
 * Measures a visual by its renderers and scales it to a collider's box, the scaling relying on the
 * measurement being taken unrotated.
 */
#include "game/tracks/utility/TrackPieceUtility.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/MeshRenderer.h"

namespace Tamsel::Racing {

Engine::Bounds TrackPieceUtility::GetVisualBounds(const Engine::GameObject* visual) {
    Engine::Bounds bounds(Engine::Vector3::zero, Engine::Vector3::zero);
    if (visual == nullptr) return bounds;
    // The first enabled renderer replaces the zero bounds; encapsulating into them would drag the
    // origin into the result.
    bool any = false;
    for (const Engine::MeshRenderer* renderer : visual->GetComponentsInChildren<Engine::MeshRenderer>(false)) {
        if (!renderer->enabled()) continue;
        if (!any) {
            bounds = renderer->bounds();
            any = true;
        } else {
            bounds.Encapsulate(renderer->bounds());
        }
    }
    return bounds;
}

void TrackPieceUtility::AutoScaleItem(const Engine::BoxCollider2D* boundingLimits, Engine::Transform* visualAnchor) {
    if (boundingLimits == nullptr || visualAnchor == nullptr) return;
    const Engine::Quaternion rotation = visualAnchor->rotation();
    // World bounds grow when a visual is turned, so it is measured upright and its rotation
    // restored at the end.
    visualAnchor->setRotation(Engine::Quaternion::identity);
    const Engine::Vector3 size = GetVisualBounds(visualAnchor->gameObject()).size();
    const float w = size.x, h = size.y, d = size.z;
    if (w > 0.0f || d > 0.0f) {
        const Engine::Vector3 box = boundingLimits->bounds().size();
        // The tighter fit wins: a 4 by 1 by 6 visual in a box 2 wide and 3 high gets min(2/6,
        // 3/1), a third.
        float factor = box.x / std::max(w, d);
        // A flat visual is fitted by its ground size alone.
        if (h > 0.0f) factor = std::min(factor, box.y / h);
        visualAnchor->setLocalScale(visualAnchor->localScale() * factor);
    }
    visualAnchor->setRotation(rotation);
}

}  // namespace Tamsel::Racing
