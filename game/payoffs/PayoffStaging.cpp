/*
 * Places reward visuals under their podium anchors and runs the camera shake. It holds no state:
 * the caller owns the shake's tween handle and passes it in again for each shake.
 */
#include "game/payoffs/PayoffStaging.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/motion/TweenShortcuts.h"
#include "game/menus/PodiumController.h"
#include "game/rendering/AssetVisual.h"

namespace Tamsel::Racing::PayoffStaging {

void PlaceAtIdentity(Engine::Transform* body, Engine::Transform* parent) {
    // The false argument drops the body's world placement, and the three local resets then line it
    // up exactly with the parent.
    body->SetParent(parent, false);
    body->setLocalPosition(Engine::Vector3::zero);
    body->setLocalRotation(Engine::Quaternion::identity);
    body->setLocalScale(Engine::Vector3::one);
}

void PlaceReward(AssetVisual* visual, bool isCar, Engine::Transform* carAnchor, Engine::Transform* trackAnchor,
                 const Engine::BoxCollider* bounds) {
    if (visual == nullptr) return;
    visual->gameObject()->SetActive(true);
    PlaceAtIdentity(visual->transform(), isCar ? carAnchor : trackAnchor);
    // Must follow PlaceAtIdentity, which resets the scale to one and would undo the fit. Cars keep
    // scale one.
    if (!isCar) PodiumController::ScalePodiumVisualToBound(bounds, visual);
}

void ShakeCamera(Engine::Tweening::Tween& shake, Engine::Transform* anchor, Engine::Vector3 strength, bool outQuad) {
    // Done before the anchor test, so a call with a null anchor still stops a running shake.
    if (shake.IsActive()) shake.Kill();
    if (anchor == nullptr) return;
    shake = Engine::Tweening::DOShakePosition(anchor, 1.0f, strength, 20, 90.0f, false, true);
    if (outQuad) shake.SetEase(Engine::Tweening::Ease::OutQuad);
}

}  // namespace Tamsel::Racing::PayoffStaging
