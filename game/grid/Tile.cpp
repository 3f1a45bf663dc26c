/*
 * Keeps the state of one grid cell: the objects on it, the placement flags they claim, its terrain
 * and the track anchors at its edges. The grid and the tile index must be set before Initialize,
 * which caches bounds and neighbours and draws the terrain. Registering a snapping object then
 * fills the edge anchors from those bounds, and unregistering it empties them. A terrain change
 * redraws this tile, then its neighbours, then adjusts the snapping object's height. Flags are
 * kept as separate claims, from which the combined m_PlacementFlag is rebuilt whenever one is
 * withdrawn.
 */
#include "game/grid/Tile.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/core/logging/Detamsel.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/TrackGrid.h"

namespace Tamsel::Racing {

namespace {

constexpr float kTileAnchorBackOffset = 0.05f;  // anchors are tested a little inside their piece

bool TileFlagIs(Tile::ePlacementFlag flag, Tile::ePlacementFlag exactly) { return flag == exactly; }

}  // namespace

void Tile::SetGrid(Grid* grid) { m_Grid = grid; }
void Tile::SetTileRenderer(Engine::Renderer* renderer) { m_TileRenderer = renderer; }

// Initialize derives the bounds from this size, so the scale must be right before then;
// InitializeReferenceTile updates the size itself when it rescales.
void Tile::Awake() { m_TileSize = transform()->localScale(); }

void Tile::OnDestroy() { CleanUp(); }

bool Tile::CanPlaceFinishLine() const {
    // Only a tile with no flags at all, or one with either of the two bits below, qualifies. Other
    // bits set beside them do not matter.
    return m_PlacementFlag == ePlacementFlag::NONE || Contains(m_PlacementFlag, ePlacementFlag::OPTIONAL) ||
           Contains(m_PlacementFlag, ePlacementFlag::TRACK_DECORATION);
}

GridObject* Tile::GetAdditionalFlagGridObject(ePlacementFlag flag) const {
    const auto found = m_AdditionalFlagGridObjects.find(flag);
    // Null means either that nothing is filed under the flag or that the filed object no longer
    // exists.
    return found == m_AdditionalFlagGridObjects.end() ? nullptr : found->second.get();
}

void Tile::InitializeReferenceTile(float tileSizeMultiplier) {
    Engine::Transform* own = transform();
    // Multiplies the current scale, so repeated calls add up: scale 2 with multiplier 1.5 becomes
    // 3, and a second call makes it 4.5.
    own->setLocalScale(own->localScale() * tileSizeMultiplier);
    m_TileSize = own->localScale();
    if (Engine::Renderer* renderer = m_TileRenderer.get()) {
        if (const auto shared = renderer->sharedMaterial()) {
            // The renderer gets a material of its own, so changes to the reference tile do not
            // reach the others that share the original.
            m_ReferenceTileMaterial = std::make_shared<Engine::Material>(*shared);
            renderer->setSharedMaterial(m_ReferenceTileMaterial);
        }
    }
}

void Tile::Initialize(std::span<float> liquidTerrainUVOffsetU, std::span<float> liquidTerrainUVOffsetV,
                      bool enableWaterMeshes) {
    // Spans do not own their data. The arrays behind them must outlive the tile's use of them,
    // which lasts until CleanUp because RefreshVisual passes them on at each redraw.
    m_LiquidTerrainUVOffsetU = liquidTerrainUVOffsetU;
    m_LiquidTerrainUVOffsetV = liquidTerrainUVOffsetV;
    const Engine::Vector3 position = transform()->position();
    // The position is the centre of the tile: at x = 10 with size 2 the bounds run from 9 to 11.
    // They are computed only here, so a tile moved or rescaled later needs Initialize again before
    // anchors are matched to it.
    m_BoundsMin = position - m_TileSize * 0.5f;
    m_BoundsMax = position + m_TileSize * 0.5f;
    m_ConnectingAnchors = {
        {eNeighbour::LEFT, {}}, {eNeighbour::TOP, {}}, {eNeighbour::RIGHT, {}}, {eNeighbour::BOTTOM, {}}};
    if (const Grid* grid = m_Grid.get()) {
        // Neighbours and grid size must be in place before RefreshVisual below, which hands them
        // to the visual. Slots can be null, and the loops over them check for that.
        const std::array<Tile*, 8> neighbours = grid->GetNeighbours(m_TileIndex);
        for (std::size_t i = 0; i < neighbours.size(); ++i) m_Neighbours[i] = neighbours[i];
        m_GridWidth = grid->Attributes().m_GridWidth;
        m_GridDepth = grid->Attributes().m_GridDepth;
    }
    if (m_Visual) {
        RefreshVisual();
        if (!enableWaterMeshes) m_Visual->DisableWaterEdgeGlow();
    }
}

void Tile::CleanUp() {
    // Occupants are dropped without a detach event. OnDestroy also ends up here, so the steps have
    // to tolerate a second run; the material step, for instance, returns early once no group is
    // linked.
    m_SnappingGridObject = nullptr;
    m_LiquidTerrainUVOffsetU = {};
    m_LiquidTerrainUVOffsetV = {};
    m_AdditionalFlagGridObjects.clear();
    m_FreeformGridObjects.clear();
    RevertToOriginalMaterial();
    m_ReferenceTileMaterial.reset();
    m_OnSnappingGridObjectAttached.Clear();
    m_OnSnappingGridObjectDetached.Clear();
}

// --- Occupants and flags

void Tile::RegisterGridObject(GridObject* gridObject) {
    if (gridObject == nullptr) return;
    switch (gridObject->PlacementStyle()) {
        case GridObject::ePlacementStyle::FREE_FORM:
            // Registering the same free-form object twice leaves a single entry, so one unregister
            // is enough to remove it.
            if (std::none_of(m_FreeformGridObjects.begin(), m_FreeformGridObjects.end(),
                             [gridObject](const auto& ref) { return ref.get() == gridObject; }))
                m_FreeformGridObjects.emplace_back(gridObject);
            break;
        case GridObject::ePlacementStyle::SNAP_TO_GRID:
            m_SnappingGridObject = gridObject;
            // Anchors are cached before the event goes out, so its listeners can already query
            // GetConnectingAnchor for the new object. CacheTrackAnchors reads
            // m_SnappingGridObject, which is why that is set first.
            CacheTrackAnchors();
            m_OnSnappingGridObjectAttached.Invoke(this, gridObject);
            break;
        case GridObject::ePlacementStyle::SELF_DESTRUCT_ON_PLACEMENT:
            break;
    }
}

void Tile::UnRegisterGridObject(GridObject* gridObject) {
    if (gridObject == nullptr) return;
    if (gridObject->PlacementStyle() == GridObject::ePlacementStyle::FREE_FORM) {
        // This also sweeps out entries whose object has been destroyed when the remaining
        // comparison matches only the given live object is not implied: just entries equal to
        // gridObject go.
        std::erase_if(m_FreeformGridObjects, [gridObject](const auto& ref) { return ref.get() == gridObject; });
    } else if (gridObject->PlacementStyle() == GridObject::ePlacementStyle::SNAP_TO_GRID &&
               m_SnappingGridObject.get() == gridObject) {
        // Reached only if the object is still the current occupant, so a late call for one that
        // was already replaced changes nothing. Anchors and reference are cleared before the
        // event, so listeners must use the object passed to them.
        UnCacheTrackAnchors();
        m_SnappingGridObject = nullptr;
        m_OnSnappingGridObjectDetached.Invoke(this, gridObject);
    }
}

void Tile::RegisterPlacementFlag(ePlacementFlag flag, GridObject* gridObject) {
    m_PlacementFlag = Combine(m_PlacementFlag, flag);
    // Each call adds a claim, even for a flag and object already listed, so every registration
    // needs its own unregister. For additional flags the latest object replaces the one filed
    // before.
    m_FlagClaims.push_back({flag, gridObject});
    if (IsAdditionalTile(flag)) m_AdditionalFlagGridObjects[flag] = gridObject;
}

void Tile::UnRegisterPlacementFlag(ePlacementFlag flag, GridObject* gridObject) {
    // Only this object's claim goes: another object's cell may still claim the same bits.
    const auto claim = std::find_if(m_FlagClaims.begin(), m_FlagClaims.end(), [&](const FlagClaim& c) {
        return c.flag == flag && c.gridObject.get() == gridObject;
    });
    if (claim != m_FlagClaims.end()) m_FlagClaims.erase(claim);
    // A bit cannot simply be switched off, since several claims may hold it. If A and B both claim
    // OPTIONAL and A leaves, the rebuild from B's claim keeps OPTIONAL set.
    m_PlacementFlag = ePlacementFlag::NONE;
    bool flagStillClaimed = false;
    for (const FlagClaim& remaining : m_FlagClaims) {
        m_PlacementFlag = Combine(m_PlacementFlag, remaining.flag);
        flagStillClaimed = flagStillClaimed || remaining.flag == flag;
    }
    const auto filed = m_AdditionalFlagGridObjects.find(flag);
    // The filed object goes when nobody claims the flag any more or when it is the one leaving. If
    // another object is filed and the flag is still claimed, the entry stays.
    if (filed != m_AdditionalFlagGridObjects.end() && (!flagStillClaimed || filed->second.get() == gridObject))
        m_AdditionalFlagGridObjects.erase(filed);
}

// Returns the object that stands in the way, or null when nothing does. OPTIONAL on either side
// lets the placement through, and with no OVERPASS on either side the snapping object is the
// obstacle.
GridObject* Tile::ArePlacementFlagsCompatible(ePlacementFlag newPlacementFlag, GridObject* gridObjectToPlace) const {
    const ePlacementFlag existing = m_PlacementFlag;
    if (Contains(existing, ePlacementFlag::OPTIONAL) || Contains(newPlacementFlag, ePlacementFlag::OPTIONAL))
        return nullptr;
    const bool existingOverpass = Contains(existing, ePlacementFlag::OVERPASS);
    if (!existingOverpass && !Contains(newPlacementFlag, ePlacementFlag::OVERPASS)) return m_SnappingGridObject.get();

    GridObject* overpassObject = GetAdditionalFlagGridObject(ePlacementFlag::OVERPASS);
    // Exactly one side is judged against the overpass: the newcomer if the tile already has one,
    // otherwise what is on the tile. It fits only as a short decoration or with no flags, so a
    // second OVERPASS is refused.
    const ePlacementFlag other = existingOverpass ? newPlacementFlag : existing;
    bool acceptable = Contains(other, ePlacementFlag::SHORT_DECORATION) || other == ePlacementFlag::NONE;

    // Even if this tile is acceptable, the new object may meet the same overpass elsewhere. Its
    // pure OVERPASS cells are therefore checked against all tiles of the existing overpass object,
    // and a single shared tile refuses the placement.
    if (acceptable && overpassObject != nullptr && gridObjectToPlace != nullptr) {
        TrackGrid* footprint = gridObjectToPlace->GetTrackGrid();
        const GridHandler* handler = RacingServices::Get<GridHandler>();
        if (footprint != nullptr && handler != nullptr && footprint->HasOptionalCells()) {
            const std::vector<Engine::Vector3>& cells = footprint->GetAllGridPositions();
            const auto& overpassTiles = overpassObject->AssociatedTiles();
            for (std::size_t k = 0; k < cells.size() && acceptable; ++k) {
                // Index k must mean the same cell in the position list and in the flag lookup. The
                // comparison is exact, so a cell that combines OVERPASS with other bits is
                // skipped.
                if (!TileFlagIs(footprint->GetTilePlacementFlag(static_cast<int>(k)), ePlacementFlag::OVERPASS))
                    continue;
                const Tile* under = handler->GetTileFromWorldPosition(cells[k]);
                if (under != nullptr && std::any_of(overpassTiles.begin(), overpassTiles.end(),
                                                    [under](const auto& ref) { return ref.get() == under; }))
                    acceptable = false;
            }
        }
    }
    if (acceptable) return nullptr;
    // An overpass is named first as the obstacle. When the newcomer brings the overpass and none
    // is filed here, the snapping object is named.
    return overpassObject != nullptr ? overpassObject : m_SnappingGridObject.get();
}

// Compares two flags without looking at any objects, and the order of the arguments does not
// matter. OVERPASS with SHORT_DECORATION or NONE gives true, OVERPASS with OVERPASS gives false,
// and a pair with neither OPTIONAL nor OVERPASS gives false.
bool Tile::ArePlacementFlagsCompatible(ePlacementFlag first, ePlacementFlag second) {
    if (Contains(first, ePlacementFlag::OPTIONAL) || Contains(second, ePlacementFlag::OPTIONAL)) return true;
    if (Contains(first, ePlacementFlag::OVERPASS))
        return Contains(second, ePlacementFlag::SHORT_DECORATION) || second == ePlacementFlag::NONE;
    if (Contains(second, ePlacementFlag::OVERPASS))
        return Contains(first, ePlacementFlag::SHORT_DECORATION) || first == ePlacementFlag::NONE;
    return false;
}

std::vector<GridObjectComponent*> Tile::GetAllTrackPieceComponents(bool getContainerObject) const {
    GridObject* snapping = m_SnappingGridObject.get();
    if (snapping == nullptr) return {};
    return snapping->GetTrackPieceComponents(getContainerObject, false);
}

bool Tile::DoesPositionIntersectWithTileObjects(Engine::Vector3 position) const {
    // Only the height is tested, so the caller must already have picked the tile from x and z. A
    // point exactly at terrain height counts as intersecting, and an empty tile never does.
    return m_SnappingGridObject.get() != nullptr && !(position.y > GetTerrainHeight());
}

float Tile::GetTerrainHeight() const {
    if (const Racing::TerrainVisual* visual = m_Visual.get()) return visual->TerrainHeight();
    return transform()->position().y;
}

// --- Terrain and material

std::shared_ptr<Engine::Material> Tile::GetSharedMaterialCopy(const std::string& materialCopyGroupId) {
    Engine::Renderer* renderer = m_TileRenderer.get();
    std::shared_ptr<Engine::Material> current = renderer != nullptr ? renderer->sharedMaterial() : nullptr;
    // A tile belongs to one material group at a time. Asking again, even with the same id, logs an
    // error and returns the current material until RevertToOriginalMaterial has run.
    if (!m_CurrentTileGroupId.empty()) {
        Debugging::Detamsel::LogErrorFormat(
            std::string(GameConstants::GRID_DETAMSEL_TAG),
            "[Tile] Tile material already linked to groupId {0}. Cannot set to new groupId {1}.", m_CurrentTileGroupId,
            materialCopyGroupId);
        return current;
    }
    MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>();
    // Nothing is recorded on this path, so the tile stays unlinked and a later call can try again.
    if (renderer == nullptr || duplicator == nullptr || !current) return current;
    std::shared_ptr<Engine::Material> copy = duplicator->DuplicateMaterial(current, materialCopyGroupId);
    renderer->setSharedMaterial(copy);
    m_CurrentTileGroupId = materialCopyGroupId;
    return copy;
}

void Tile::RevertToOriginalMaterial() {
    if (m_CurrentTileGroupId.empty()) return;
    MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>();
    Engine::Renderer* renderer = m_TileRenderer.get();
    if (duplicator != nullptr && renderer != nullptr)
        if (auto original = duplicator->GetOriginalMaterial(m_CurrentTileGroupId))
            renderer->setSharedMaterial(std::move(original));
    // The link is dropped even when the original could not be fetched, which leaves the tile free
    // to join another group.
    m_CurrentTileGroupId.clear();
}

TerrainVisual::NeighbourTerrains Tile::NeighbourTerrains() const {
    // Slots follow the order of m_Neighbours; one without a neighbour keeps its value-initialised
    // entry.
    TerrainVisual::NeighbourTerrains terrains{};
    for (std::size_t i = 0; i < m_Neighbours.size(); ++i)
        if (const Tile* neighbour = m_Neighbours[i].get()) terrains[i] = neighbour->TerrainType();
    return terrains;
}

void Tile::RefreshVisual() {
    if (Racing::TerrainVisual* visual = m_Visual.get())
        visual->SetTerrainType(m_TerrainType, NeighbourTerrains(), m_TileIndex, m_GridWidth, m_GridDepth,
                               m_LiquidTerrainUVOffsetU, m_LiquidTerrainUVOffsetV);
}

bool Tile::SetTerrainType(eTerrainType terrainType) {
    // False means nothing was changed: the terrain was already this one, or the tile is locked.
    if (terrainType == m_TerrainType || m_IsLocked) return false;
    // Must be stored before the neighbours are told, because each of them reads it back through
    // NeighbourTerrains.
    m_TerrainType = terrainType;
    RefreshVisual();
    for (const auto& neighbour : m_Neighbours)
        if (Tile* tile = neighbour.get()) tile->OnNeighbourTerrainUpdated();
    // Comes last, after the visuals have taken the new terrain, since GetTerrainHeight reads the
    // height from the visual.
    if (GridObject* snapping = m_SnappingGridObject.get()) snapping->RefreshHeightFromTerrainHeights();
    return true;
}

// Redraws only this tile and tells no one else, so a change spreads one tile far and two
// neighbours cannot trigger each other endlessly. The lock is not consulted: a locked tile still
// adapts to its surroundings.
void Tile::OnNeighbourTerrainUpdated() {
    if (Racing::TerrainVisual* visual = m_Visual.get())
        visual->OnNeighbourTerrainUpdated(m_TerrainType, NeighbourTerrains());
}

// --- Track anchors

const TrackAnchorLink* Tile::GetConnectingAnchor(eNeighbour edge) const {
    const auto found = m_ConnectingAnchors.find(edge);
    // The map holds all four edges after Initialize, so an edge without a track is recognised by
    // its missing anchor. An anchor destroyed since it was cached counts as missing too.
    if (found == m_ConnectingAnchors.end() || found->second.anchorPosition.get() == nullptr) return nullptr;
    return &found->second;
}

void Tile::CacheTrackAnchors() {
    GridObject* snapping = m_SnappingGridObject.get();
    if (snapping == nullptr) return;
    for (const TrackAnchorLink& link : snapping->GetAllLeftTrackAnchors()) {
        const Engine::Transform* anchor = link.anchorPosition.get();
        if (anchor == nullptr) continue;
        const Engine::Vector3 forward = anchor->forward();
        // An anchor on the border would lie inside both tiles, since the bounds are inclusive.
        // Pulled back against its forward direction it falls on its own piece's side: for a tile
        // from x = 0 to 2, an anchor at 2 facing +x is tested at 1.95, so this tile takes it as
        // RIGHT and the next one does not.
        const Engine::Vector3 point = anchor->position() - forward * kTileAnchorBackOffset;
        if (IsPositionInTileBounds(point.x, point.z)) m_ConnectingAnchors[GetConnectingEdge(forward)] = link;
    }
}

void Tile::UnCacheTrackAnchors() {
    // The entries are emptied but kept, so the map still has its edges for the next object.
    for (auto& [edge, link] : m_ConnectingAnchors) link = {};
}

bool Tile::IsPositionInTileBounds(float x, float z) const {
    // Both ends are inclusive, so a point on a shared border is in both tiles. Height plays no
    // part.
    return x >= m_BoundsMin.x && x <= m_BoundsMax.x && z >= m_BoundsMin.z && z <= m_BoundsMax.z;
}

eNeighbour Tile::GetConnectingEdge(Engine::Vector3 anchorDirection) {
    // The longer horizontal component decides, and a tie goes to z: (0.7, 0, 0.7) gives TOP. A
    // direction without x and z ends as BOTTOM.
    if (std::fabs(anchorDirection.x) > std::fabs(anchorDirection.z))
        return anchorDirection.x > 0.0f ? eNeighbour::RIGHT : eNeighbour::LEFT;
    return anchorDirection.z > 0.0f ? eNeighbour::TOP : eNeighbour::BOTTOM;
}

eNeighbour Tile::GetNeighbourEdge(eNeighbour edge) {
    switch (edge) {
        case eNeighbour::BOTTOM:
            return eNeighbour::TOP;
        case eNeighbour::TOP:
            return eNeighbour::BOTTOM;
        case eNeighbour::RIGHT:
            return eNeighbour::LEFT;
        default:
            return eNeighbour::LEFT;
    }
}

// Uses the same axes as GetConnectingEdge, TOP being +z and RIGHT +x, so feeding a result back
// there returns the same edge. Any value without a case of its own gets the RIGHT direction.
Engine::Vector3 Tile::GetEdgeDirection(eNeighbour edge) {
    switch (edge) {
        case eNeighbour::BOTTOM:
            return {0.0f, 0.0f, -1.0f};
        case eNeighbour::LEFT:
            return {-1.0f, 0.0f, 0.0f};
        case eNeighbour::TOP:
            return {0.0f, 0.0f, 1.0f};
        default:
            return {1.0f, 0.0f, 0.0f};
    }
}

// Only these five members are described. Neighbours, bounds, claims and occupants are run-time
// state, filled by Initialize and the register calls.
void Tile::DescribeFields(Engine::FieldTable<Tile>& fields) {
    fields.Field("m_GridObjectAnchor", &Tile::m_GridObjectAnchor);
    fields.Field("m_TileRenderer", &Tile::m_TileRenderer);
    fields.Field("m_Visual", &Tile::m_Visual);
    fields.Field("m_IsLocked", &Tile::m_IsLocked);
    fields.Field("m_TerrainType", &Tile::m_TerrainType);
}

}  // namespace Tamsel::Racing
