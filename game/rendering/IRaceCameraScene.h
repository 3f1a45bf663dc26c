// What the race's special cameras read of the scene's grid and pieces, which
// this folder may not name: the grid's size and centre, the start piece's
// intro anchors, the end piece's visual, the extra cameras the pieces carry,
// and the point of a piece's centre path under a car's follower. The road
// (game/tracks) installs its answer when it registers its types; without one
// the cameras find nothing and keep their scene poses.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class AssetVisual;
class ClearShotChildCamera;
class TRVehicleBase;

class IRaceCameraScene {
public:
    /// The grid in tiles: the reference tile's width and the tile counts.
    struct GridTiles {
        float TileWidth = 0.0f;
        int Width = 0;  // tile columns, along +x
        int Depth = 0;  // tile rows, along +z
    };
    /// The start piece's camera anchors for the race intro (each may be none).
    struct StartPieceAnchors {
        Engine::Transform* VehicleFront = nullptr;
        Engine::Transform* VehicleFrontLookAt = nullptr;
        Engine::Transform* ZeroBoostCamera = nullptr;
        Engine::Transform* FullBoostCamera = nullptr;
    };

    virtual ~IRaceCameraScene() = default;
    virtual std::optional<GridTiles> Tiles() const = 0;
    virtual std::optional<Engine::Vector3> GridCenter() const = 0;
    virtual StartPieceAnchors StartAnchors() const = 0;
    /// The end piece's loaded visual, or none.
    virtual AssetVisual* EndPieceVisual() const = 0;
    /// The child cameras of every snapping grid object's camera components, in list order.
    virtual std::vector<ClearShotChildCamera*> PieceCameras() const = 0;
    /// On a track piece's own path: the point of the piece's centre path at the
    /// follower's progress; none off such a path.
    virtual std::optional<Engine::Vector3> CenterPathPoint(const TRVehicleBase* follower) const = 0;
};

/// The scene answer the cameras read; none until the road installs one.
void SetRaceCameraScene(const IRaceCameraScene* scene);
const IRaceCameraScene* RaceCameraScene();

}  // namespace Tamsel::Racing
