// One cell of the track grid (a scene component made by the grid from its
// reference tile): its 1-based index, terrain and lock, the placement flags
// that the footprint cells standing on it claim, the snap-to-grid object and
// the free-form objects on it, its eight neighbours and the track anchors
// that touch its four sides.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/framework/enums/TerrainType.h"
#include "game/grid/TrackAnchorLink.h"
#include "game/rendering/TerrainVisual.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Tamsel::Racing {

class Grid;
class GridObject;
class GridObjectComponent;

class Tile : public Engine::Behaviour {
public:
    using eTerrainType = Racing::eTerrainType;

#define RACING_TILE_PLACEMENT_FLAGS(X) \
    X(NONE, 0) X(OPTIONAL, 1) X(OVERPASS, 2) X(TALL_DECORATION, 4) X(SHORT_DECORATION, 8) X(TRACK_DECORATION, 16)
    /// A bit set: a tile's flag is the OR of the flags its footprint cells claim.
    ENGINE_NESTED_ENUM(ePlacementFlag, int, RACING_TILE_PLACEMENT_FLAGS)

    /// The flags whose object a tile holds beside its snapping object.
    static constexpr std::array<ePlacementFlag, 1> ADDITIONAL_GRID_OBJECTS_FLAGS{ePlacementFlag::OVERPASS};

    using TileObjectEvent = Tamsel::Event<Tile*, GridObject*>;

    // --- Properties
    int TileIndex() const { return m_TileIndex; }
    void SetTileIndex(int index) { m_TileIndex = index; }
    bool IsLocked() const { return m_IsLocked; }
    void SetIsLocked(bool value) { m_IsLocked = value; }
    /// The tile's scale, as read when it woke (or when the reference tile was sized).
    Engine::Vector3 Size() const { return m_TileSize; }
    Engine::Renderer* TileRenderer() const { return m_TileRenderer.get(); }
    Engine::Transform* GridObjectAnchor() const { return m_GridObjectAnchor.get(); }
    GridObject* SnappingGridObject() const { return m_SnappingGridObject.get(); }
    const std::vector<Engine::Ref<GridObject>>& FreeformGridOjects() const { return m_FreeformGridObjects; }
    const std::string& CurrentTileGroupId() const { return m_CurrentTileGroupId; }
    eTerrainType TerrainType() const { return m_TerrainType; }
    Racing::TerrainVisual* TerrainVisual() const { return m_Visual.get(); }
    void SetTerrainVisual(Racing::TerrainVisual* visual) { m_Visual = visual; }
    void SetTileRenderer(Engine::Renderer* renderer);
    ePlacementFlag CurrentPlacementFlag() const { return m_PlacementFlag; }
    /// The eight neighbours in eNeighbour order, null off the grid.
    const std::array<Engine::Ref<Tile>, 8>& NeighborTiles() const { return m_Neighbours; }
    bool CanPlaceFinishLine() const;
    /// The object that claimed an additional flag (OVERPASS) here, or null.
    GridObject* GetAdditionalFlagGridObject(ePlacementFlag flag) const;

    TileObjectEvent& OnSnappingGridObjectAttached() { return m_OnSnappingGridObjectAttached; }
    TileObjectEvent& OnSnappingGridObjectDetached() { return m_OnSnappingGridObjectDetached; }

    // --- Set-up
    /// Scales the reference tile by the multiplier on all three axes and gives
    /// its renderer a material copy that every generated tile will share.
    void InitializeReferenceTile(float tileSizeMultiplier);
    /// Bounds, neighbours (from the grid that made the tile) and the visual.
    void Initialize(std::span<float> liquidTerrainUVOffsetU, std::span<float> liquidTerrainUVOffsetV,
                    bool enableWaterMeshes);
    virtual void CleanUp();
    /// The grid that generated the tile (set before Initialize).
    void SetGrid(Grid* grid);

    // --- Occupants and flags
    bool IsTileAvailable() const { return m_SnappingGridObject.get() == nullptr; }
    void RegisterGridObject(GridObject* gridObject);
    void UnRegisterGridObject(GridObject* gridObject);
    void RegisterPlacementFlag(ePlacementFlag flag, GridObject* gridObject);
    /// Withdraws that object's claim of the flag; the tile's flag becomes the OR
    /// of the claims that remain.
    void UnRegisterPlacementFlag(ePlacementFlag flag, GridObject* gridObject);
    /// The object a new cell with that flag of `gridObjectToPlace` would collide
    /// with, or null when they fit.
    GridObject* ArePlacementFlagsCompatible(ePlacementFlag newPlacementFlag, GridObject* gridObjectToPlace) const;
    static bool ArePlacementFlagsCompatible(ePlacementFlag first, ePlacementFlag second);

    /// The track-piece components of the snapping object (none without one).
    std::vector<GridObjectComponent*> GetAllTrackPieceComponents(bool getContainerObject) const;
    bool DoesPositionIntersectWithTileObjects(Engine::Vector3 position) const;
    /// The world y of the terrain visual, or the tile's own y without one.
    float GetTerrainHeight() const;
    static int GetTerrainHeight(eTerrainType terrainType) {
        return static_cast<int>(terrainType) / NUM_TERRAINS_PER_HEIGHT;
    }

    // --- Terrain and material
    std::shared_ptr<Engine::Material> GetSharedMaterialCopy(const std::string& materialCopyGroupId);
    void RevertToOriginalMaterial();
    /// False (and nothing changes) for the current terrain or a locked tile.
    bool SetTerrainType(eTerrainType terrainType);
    void OnNeighbourTerrainUpdated();

    // --- Track anchors
    /// The anchor cached on that side (LEFT, TOP, RIGHT or BOTTOM), or null.
    const TrackAnchorLink* GetConnectingAnchor(eNeighbour edge) const;
    void CacheTrackAnchors();
    void UnCacheTrackAnchors();

    bool IsPositionInTileBounds(float x, float z) const;
    static bool IsOptionalTile(ePlacementFlag flag) {
        return flag == ePlacementFlag::OPTIONAL || flag == ePlacementFlag::OVERPASS;
    }
    static bool IsAdditionalTile(ePlacementFlag flag) { return flag == ePlacementFlag::OVERPASS; }
    static eNeighbour GetConnectingEdge(Engine::Vector3 anchorDirection);
    static eNeighbour GetNeighbourEdge(eNeighbour edge);
    static Engine::Vector3 GetEdgeDirection(eNeighbour edge);

    /// True when the bit set holds every bit of `bits` (NONE is never held).
    static bool Contains(ePlacementFlag set, ePlacementFlag bits) {
        const int b = static_cast<int>(bits);
        return b != 0 && (static_cast<int>(set) & b) == b;
    }
    static ePlacementFlag Combine(ePlacementFlag a, ePlacementFlag b) {
        return static_cast<ePlacementFlag>(static_cast<int>(a) | static_cast<int>(b));
    }

    static void DescribeFields(Engine::FieldTable<Tile>& fields);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// One footprint cell's claim of a flag.
    struct FlagClaim {
        ePlacementFlag flag;
        Engine::Ref<GridObject> gridObject;
    };

    TerrainVisual::NeighbourTerrains NeighbourTerrains() const;
    void RefreshVisual();

    Engine::Ref<Engine::Transform> m_GridObjectAnchor;  // where a snapped object's grid anchor goes
    Engine::Ref<Engine::Renderer> m_TileRenderer;       // the tile's surface
    Engine::Ref<Racing::TerrainVisual> m_Visual;        // may be absent
    int m_TileIndex = 0;                                // 1-based
    Engine::Ref<GridObject> m_SnappingGridObject;
    std::map<ePlacementFlag, Engine::Ref<GridObject>> m_AdditionalFlagGridObjects;
    std::vector<Engine::Ref<GridObject>> m_FreeformGridObjects;  // no duplicates
    Engine::Vector3 m_TileSize = Engine::Vector3::one;
    TileObjectEvent m_OnSnappingGridObjectAttached;
    TileObjectEvent m_OnSnappingGridObjectDetached;
    std::shared_ptr<Engine::Material> m_ReferenceTileMaterial;  // only on the reference tile
    bool m_IsLocked = false;
    eTerrainType m_TerrainType = eTerrainType::ASPHALT;
    std::array<Engine::Ref<Tile>, 8> m_Neighbours;
    ePlacementFlag m_PlacementFlag = ePlacementFlag::NONE;
    std::vector<FlagClaim> m_FlagClaims;  // every cell's claim, so a flag is withdrawn only with its last claim
    int m_GridWidth = 0;
    int m_GridDepth = 0;
    std::span<float> m_LiquidTerrainUVOffsetU;  // the grid's shared arrays
    std::span<float> m_LiquidTerrainUVOffsetV;
    std::map<eNeighbour, TrackAnchorLink> m_ConnectingAnchors;  // LEFT, TOP, RIGHT and BOTTOM
    Engine::Vector3 m_BoundsMin;
    Engine::Vector3 m_BoundsMax;
    std::string m_CurrentTileGroupId;
    bool m_IsTileEvaluated = false;
    Engine::Ref<Grid> m_Grid;
};

}  // namespace Tamsel::Racing
