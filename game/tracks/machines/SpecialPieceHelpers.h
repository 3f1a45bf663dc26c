// What the special pieces' machines share: a launch direction against the
// car's heading, the tile size jumps are measured in, and one-shot 3D sounds
// picked at random from a piece's list.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Gameplay::Tracks::Vehicle {
class VehicleBase;
}

namespace Tamsel::Racing {

class TrackPieceComponent;
class VehicleComponent;

struct SpecialPieceHelpers {
    /// Below this dot product of the launch direction and the car's heading, the car is thrown backwards.
    static constexpr float GOING_BACKWARDS_DOT = -0.75f;
    /// The tile size when the scene has no grid.
    static constexpr float DEFAULT_TILE_SIZE = 10.0f;

    /// Whether a launch along `launchForward` throws the car against its grid anchor's heading.
    static bool IsLaunchAgainstHeading(const VehicleComponent& car, Engine::Vector3 launchForward);
    /// A follower on a path whose car (when it has one) is not in a timed stop.
    static bool IsOnPathAndNotInTimedStop(const Gameplay::Tracks::Vehicle::VehicleBase* vehicle);
    /// Throws the car `tiles` tiles along `forward` at the angle: the piece's jump distances are `tiles`
    /// for the launch and none again after it, and the car is told whether the throw is against its heading
    /// only while it is launched.
    static void LaunchFromPiece(VehicleComponent& car, TrackPieceComponent* piece, Engine::Vector3 forward,
                                float trajectoryAngle, int tiles);
    /// The scene grid's reference tile size, DEFAULT_TILE_SIZE without a grid handler.
    static float TileSize();
    /// One of the sounds at random, as a one-shot 3D sound of the sender at the position, heard up to
    /// `maxDistance` (linear roll-off);
    /// nothing for an empty list or before the audio manager exists.
    static void PlayRandom3DSFX(const std::vector<std::string>& sounds, Engine::GameObject* sender,
                                Engine::Vector3 position, float maxDistance);
};

}  // namespace Tamsel::Racing
