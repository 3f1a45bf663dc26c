// The grid and pieces as the special racing cameras read them, every answer
// set by the test.
#pragma once

#include <optional>
#include <vector>

#include "game/rendering/IRaceCameraScene.h"

namespace EngineTesting {

// Answers each query straight from a public field, so a test changes the scene by assigning to it.
// Left untouched it stands for an empty scene: no tiles, no centre, no end visual and no piece
// cameras. The visual and the cameras are plain pointers that it does not own, so the test must
// keep them alive.
class TestRaceCameraScene final : public Tamsel::Racing::IRaceCameraScene {
public:
    std::optional<GridTiles> Tiles() const override { return tiles; }
    std::optional<Engine::Vector3> GridCenter() const override { return center; }
    StartPieceAnchors StartAnchors() const override { return anchors; }
    Tamsel::Racing::AssetVisual* EndPieceVisual() const override { return endVisual; }
    std::vector<Tamsel::Racing::ClearShotChildCamera*> PieceCameras() const override { return cameras; }
    // The follower is ignored: all vehicles get the same point.
    std::optional<Engine::Vector3> CenterPathPoint(const Tamsel::Racing::TRVehicleBase* /*follower*/) const override {
        return centerPathPoint;
    }

    std::optional<GridTiles> tiles;
    std::optional<Engine::Vector3> center;
    StartPieceAnchors anchors;
    Tamsel::Racing::AssetVisual* endVisual = nullptr;
    std::vector<Tamsel::Racing::ClearShotChildCamera*> cameras;
    std::optional<Engine::Vector3> centerPathPoint;
};

}  // namespace EngineTesting
