// A track grid built in code for the grid tests: a W x D grid of 10-unit
// tiles at the origin with its handler (services registered, the layers
// "GridHandler" and "DragPlane" named), helpers that make footprinted grid
// objects, the grid-object manager as a service, and a component that
// records the hooks it hears.
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectComponent.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridTypes.h"
#include "game/grid/Tile.h"
#include "game/grid/TrackGrid.h"
#include "game/rendering/TerrainVisual.h"
#include "tests/support/EngineTestFixture.h"

namespace GridTesting {

using namespace Tamsel::Racing;
using Flag = Tile::ePlacementFlag;

inline constexpr int kGridLayer = 8;
inline constexpr int kDragPlaneLayer = 9;

/// Records every hook it hears as "<name>.<hook>".
class RecordingComponent : public GridObjectComponent {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label = "C";

    void Initialize(GridObject* gridObject) override {
        GridObjectComponent::Initialize(gridObject);
        Note("Initialize");
    }
    void CleanUp() override {
        GridObjectComponent::CleanUp();
        Note("CleanUp");
    }
    void UpdateComponent(float) override { ++updates; }
    void PrePlaceOnGridSetup() override { Note("PrePlace"); }
    void OnObjectPlacedOnGrid() override {
        GridObjectComponent::OnObjectPlacedOnGrid();
        Note("Placed");
    }
    void OnObjectSelected() override { Note("Selected"); }
    void OnObjectMoved() override { Note("Moved"); }
    void OnObjectDeselected() override {
        GridObjectComponent::OnObjectDeselected();
        Note("Deselected");
    }
    void OnObjectRemovedFromGrid() override {
        GridObjectComponent::OnObjectRemovedFromGrid();
        Note("Removed");
    }
    void OnPostObjectRemovedFromGrid() override { Note("PostRemoved"); }
    void OnObjectRotated() override { Note("Rotated"); }
    void OnRaceValidated() override { Note("RaceValidated"); }
    void OnGridObjectVisualInitialized(AssetVisual* visual) override {
        GridObjectComponent::OnGridObjectVisualInitialized(visual);
        Note("VisualReady");
    }

    int updates = 0;

private:
    void Note(const char* hook) {
        if (journal != nullptr) journal->push_back(label + "." + hook);
    }
};

/// A terrain piece's component: answers its surface height.
class TestTerrainComponent : public GridObjectComponent {
public:
    float height = 0.0f;
    std::optional<float> TerrainSurfaceHeight() const override { return height; }
};

class GridTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGridTypes();
        Engine::LayerMask::SetLayerName(kGridLayer, std::string(GridHandler::GRID_LAYER_ID));
        Engine::LayerMask::SetLayerName(kDragPlaneLayer, std::string(GridHandler::DRAG_PLANE_LAYER_ID));
    }

    /// Makes and generates a width x depth grid of tiles `tileSize` wide.
    void MakeGrid(int width, int depth, float tileSize = 10.0f, bool withVisuals = false) {
        auto* root = Engine::GameObject::Create("Grid");
        grid = root->AddComponent<Grid>();
        grid->Attributes().m_GridWidth = width;
        grid->Attributes().m_GridDepth = depth;
        grid->Attributes().m_GridHeight = 1;
        auto* reference = Engine::GameObject::Create("ReferenceTile", root->transform());
        Tile* tile = reference->AddComponent<Tile>();
        if (withVisuals) tile->SetTerrainVisual(reference->AddComponent<TerrainVisual>());
        grid->GetTileAttributes().m_ReferenceTile = tile;
        handler = Engine::GameObject::Create("GridHandler")->AddComponent<GridHandler>();
        handler->SetGrid(grid);
        RacingServices::Set(grid);
        RacingServices::Set(handler);
        grid->InitializeTileSize(tileSize);
        handler->Initialize();
    }

    /// A grid-object manager registered as the scene's service and initialised.
    static GridObjectManager* MakeObjectManager(bool enableDeletedCache = false) {
        auto* manager = Engine::GameObject::Create("GridObjectManager")->AddComponent<GridObjectManager>();
        RacingServices::Set(manager);
        manager->SetEnableDeletedCache(enableDeletedCache);
        manager->Initialize();
        return manager;
    }

    Tile* TileAt(int index) const { return grid->GetTileFromIndex(index); }
    Engine::Vector3 TileCentre(int index) const { return TileAt(index)->transform()->position(); }

    /// A grid object with a footprint of sizeX x sizeZ cells of 10 units.
    GridObject* MakePiece(const std::string& name, int sizeX, int sizeZ, std::vector<Flag> flags = {},
                          GridObject::ePlacementStyle style = GridObject::ePlacementStyle::SNAP_TO_GRID) {
        auto* node = Engine::GameObject::Create(name);
        node->SetActive(false);  // wakes with its item id set
        auto* footprint = node->AddComponent<TrackGrid>();
        if (flags.empty()) flags.assign(static_cast<std::size_t>(sizeX * sizeZ), Flag::NONE);
        footprint->SetFootprint(10, sizeX, sizeZ, std::move(flags));
        auto* gridObject = node->AddComponent<GridObject>();
        gridObject->SetItemIDValue(name);
        gridObject->SetTrackGrid(footprint);
        gridObject->SetPlacementStyle(style);
        node->SetActive(true);
        return gridObject;
    }

    Grid* grid = nullptr;
    GridHandler* handler = nullptr;
    std::vector<std::string> journal;  // what recording components heard; outlives the scene
};

}  // namespace GridTesting
