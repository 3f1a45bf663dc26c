// What the AI drivers ask of the race's pickups: the pickups spawned on a
// road piece, where each lies on the piece (along its path and across its
// width) and where it is in the world. The race's pickup manager answers it
// as a racing service; without one no driver seeks a pickup.
#pragma once

#include <span>

#include "engine/math/Vector3.h"

namespace Engine {
class Object;
}

namespace Tamsel::Racing {
class TrackPieceComponent;
}

namespace Tamsel::Rallux::GameScene::AI {

class IAIPickupTargets {
public:
    /// One spawned pickup.
    struct PickupSpot {
        const Engine::Object* Pickup = nullptr;  // the pickup (compared only, never owned)
        float TrackRatio = 0.0f;                 // along the piece's path, 0..1
        float WidthRatio = 0.0f;                 // across the road, -1..1
        Engine::Vector3 Position;                // in the world
    };

    virtual ~IAIPickupTargets() = default;
    /// The pickups spawned on the piece, in their order; empty when none.
    virtual std::span<const PickupSpot> PickupsOnPiece(const Racing::TrackPieceComponent* piece) const = 0;
};

}  // namespace Tamsel::Rallux::GameScene::AI
