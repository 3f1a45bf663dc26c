// What the two payoff scenes stage alike: a reward visual put on its podium
// (a car on the car anchor, a track piece on the track anchor scaled into
// the podium's box) and the camera anchor's shake, which replaces the last.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"

namespace Engine {
class BoxCollider;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class AssetVisual;

namespace PayoffStaging {

/// Puts `body` under `parent` at identity (scale one).
void PlaceAtIdentity(Engine::Transform* body, Engine::Transform* parent);
/// Shows the visual on the car anchor (a car) or on the track anchor scaled
/// into `bounds` (anything else).
void PlaceReward(AssetVisual* visual, bool isCar, Engine::Transform* carAnchor, Engine::Transform* trackAnchor,
                 const Engine::BoxCollider* bounds);
/// Kills `shake` and shakes the anchor's position for 1 s (vibrato 20,
/// randomness 90, fading out), with an out-quadratic ease when asked.
void ShakeCamera(Engine::Tweening::Tween& shake, Engine::Transform* anchor, Engine::Vector3 strength, bool outQuad);

}  // namespace PayoffStaging
}  // namespace Tamsel::Racing
