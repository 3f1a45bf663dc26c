// The road's answer to what the race's special cameras read of the scene:
// the scene's grid and grid-object manager, the start piece's intro anchors,
// the end piece's visual, the camera components of the snapping pieces and
// a piece's centre path under a car's follower.
#pragma once

#include "game/rendering/IRaceCameraScene.h"

namespace Tamsel::Racing {

class TrackRaceCameraScene final : public IRaceCameraScene {
public:
    std::optional<GridTiles> Tiles() const override;
    std::optional<Engine::Vector3> GridCenter() const override;
    StartPieceAnchors StartAnchors() const override;
    AssetVisual* EndPieceVisual() const override;
    std::vector<ClearShotChildCamera*> PieceCameras() const override;
    std::optional<Engine::Vector3> CenterPathPoint(const TRVehicleBase* follower) const override;

    /// The one answer the road installs.
    static const TrackRaceCameraScene& Instance();
};

}  // namespace Tamsel::Racing
