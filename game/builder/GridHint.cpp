/*
 * Rebuilds the held object's placement feedback from scratch on a refresh. HandleHint empties the
 * per-refresh lists, AddTrackPlacementHint and AddJumpAlignmentHints fill them with tile groups
 * and jump records, and RenderVisuals turns them into tints and arrows. Ranges and tiles are
 * worked out for the place where the object will snap, while arrows are drawn where it is now. A
 * group and its copy in a jump record point to a tile list owned by m_GroupTiles, so these lists
 * have to be emptied together. StopHint hides the visuals but keeps the lists.
 */
#include "game/builder/GridHint.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackPath.h"
#include "framework/tracks/track/TrackPiece.h"
#include "game/builder/hints/GridJumpHintsHandler.h"
#include "game/builder/hints/JumpHint.h"
#include "game/builder/hints/PathDirectionHint.h"
#include "game/builder/hints/TileGridHintManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "game/grid/Tile.h"
#include "game/grid/TrackGrid.h"
#include "game/tracks/collision/CollisionManager.h"
#include "game/tracks/road/GridHelper.h"
#include "game/tracks/road/TrackConnectionHelper.h"
#include "game/tracks/road/TrackJumpData.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

namespace {

using Gameplay::Tracks::Track::TrackAnchor;

constexpr float kSameJumpTolerance = 0.0001f;
// Gap lengths up to this are treated as zero, so that UpdateTileGridHint does not divide by them.
constexpr float kGridHintNearlyZero = 0.00001f;

// Compares axis by axis, limits included: points 0.00005 apart on x alone are the same, points
// 0.001 apart are not.
bool SamePoint(Engine::Vector3 a, Engine::Vector3 b) {
    return std::fabs(a.x - b.x) <= kSameJumpTolerance && std::fabs(a.y - b.y) <= kSameJumpTolerance &&
           std::fabs(a.z - b.z) <= kSameJumpTolerance;
}

/// Destroyed, or replaced by a placement over it, and its touches not locked.
bool CanBeTakenOver(const GridObject* gridObject) {
    // An object without a touch handler counts as unlocked. The pointer must not be null; both
    // callers test it first.
    const Grids::GridObjectTouchHandler* touch = gridObject->TouchHandler();
    return gridObject->Attributes().IsDestructible() && (touch == nullptr || !touch->IsLocked());
}

// Snap offsets and search starts both go through this, so they share one reference point per tile:
// the anchor if the tile has one, otherwise the tile's own transform.
Engine::Vector3 HintTilePosition(const Tile* tile) {
    const Engine::Transform* anchor = tile->GridObjectAnchor();
    return anchor != nullptr ? anchor->position() : tile->transform()->position();
}

/// The anchor of the piece's own path nearest to the point; the point itself without one.
TrackAnchor* NearestOwnAnchor(TrackPieceComponent* piece, Engine::Vector3 position) {
    // Gives null for a null piece or a piece without its own path. Callers have to handle that:
    // they skip the jump or fall back to the node's position.
    Gameplay::Tracks::Track::TrackPath* path = piece != nullptr ? piece->OriginalTrackPath() : nullptr;
    return path != nullptr ? TrackConnectionHelper::GetClosestTrackAnchor(path, position) : nullptr;
}

}  // namespace

// Kept out of the header, which only forward-declares the hint classes its Ref members hold.
GridHint::GridHint() = default;
GridHint::~GridHint() = default;

// Takes the x size alone, so tiles are treated as square. Without a grid service a tile counts as
// one unit.
float GridHint::TileSize() const {
    const Racing::Grid* grid = RacingServices::Get<Racing::Grid>();
    return grid != nullptr ? grid->ReferenceTileSize().x : 1.0f;
}

float GridHint::WholeTileLength(Engine::Vector3 from, Engine::Vector3 to, float tileSize) {
    return GridHelper::JumpDistanceInWholeTiles(from, to, tileSize);
}

void GridHint::Initialize() {
    SerializedRacingService::Initialize();
    if (TileGridHintManager* tiles = m_TileGridHintManager.get()) tiles->Initialize();
    if (GridJumpHintsHandler* jumps = m_GridJumpHintsHandler.get()) jumps->Initialize();
    if (PathDirectionHint* direction = m_PathDirectionHint.get()) direction->Initialize();
    // Comes last because it reaches into the handlers initialised above.
    StopHint();
}

void GridHint::CleanUp() {
    SerializedRacingService::CleanUp();
    m_CalculatedDirections.clear();
    m_TrackPieceSearchList.clear();
    m_JumpData.clear();
    // The groups hold raw pointers into m_GroupTiles, so they go before the lists they point to.
    m_TileGridHintInfos.clear();
    m_GroupTiles.clear();
    if (TileGridHintManager* tiles = m_TileGridHintManager.get()) tiles->CleanUp();
    if (GridJumpHintsHandler* jumps = m_GridJumpHintsHandler.get()) jumps->CleanUp();
    if (PathDirectionHint* direction = m_PathDirectionHint.get()) direction->CleanUp();
}

void GridHint::ProcessGameStarted() {
    if (GridJumpHintsHandler* jumps = m_GridJumpHintsHandler.get()) jumps->ProcessGameStarted();
    StopHint();
}

// The held object's hints are not recomputed per frame; they change when HandleHint or StopHint is
// called.
void GridHint::UpdateGridHint(float deltaTime) {
    if (GridJumpHintsHandler* jumps = m_GridJumpHintsHandler.get()) jumps->UpdateHandler(deltaTime);
    if (PathDirectionHint* direction = m_PathDirectionHint.get()) direction->UpdatePathDirectionHint(deltaTime);
}

void GridHint::SetDisableAutomaticHints(bool value) {
    m_DisableAutomaticHints = value;
    if (GridJumpHintsHandler* jumps = m_GridJumpHintsHandler.get()) jumps->SetIsIdleHintEnabled(!value);
    // Switching automatic hints back on draws nothing by itself; the held object's hints return
    // with the next HandleHint.
    if (value) StopHint();
}

void GridHint::RestartHintBehaviours() {
    if (GridJumpHintsHandler* jumps = m_GridJumpHintsHandler.get()) jumps->StartHintHideTimer();
}

// Leaves m_JumpData and the tile groups as they were, so JumpData() and TileGridHintInfos() still
// report the last refresh after the visuals are hidden.
void GridHint::StopHint() {
    if (GridJumpHintsHandler* jumps = m_GridJumpHintsHandler.get())
        for (const Engine::Ref<JumpHint>& arrow : jumps->DraggedObjectJumpHints())
            if (JumpHint* alive = arrow.get()) alive->SetHintActiveStatus(false, false);
    if (TileGridHintManager* tiles = m_TileGridHintManager.get()) tiles->StopAllHints();
}

// Each tile list sits in its own allocation, so its address stays the same when m_GroupTiles
// grows. The returned reference is weaker: the next append to m_TileGridHintInfos, or an erase
// from it, can invalidate it, so finish with it or copy it before then.
GridHint::TileGridHintInfo& GridHint::AppendGroup(bool isJump, int minTiles, int maxTiles, int maxTilesWithExtension,
                                                  bool isValid) {
    m_GroupTiles.push_back(std::make_unique<std::vector<Tile*>>());
    m_TileGridHintInfos.push_back(
        {m_GroupTiles.back().get(), isJump, minTiles, maxTiles, maxTilesWithExtension, isValid});
    return m_TileGridHintInfos.back();
}

void GridHint::HandleHint(GridObject* gridObject) {
    // Returning here leaves whatever is on screen untouched; hiding it is StopHint's job.
    if (gridObject == nullptr || m_DisableAutomaticHints) return;
    m_JumpData.clear();
    m_TileGridHintInfos.clear();
    m_GroupTiles.clear();
    // Hints are worked out for the container, so the footprint and the track pieces come from the
    // same object.
    GridObject* container = gridObject->GetContainerGridObject();
    std::vector<TrackPieceComponent*> components;
    for (GridObjectComponent* component : container->GetTrackPieceComponents(true, false))
        if (auto* piece = dynamic_cast<TrackPieceComponent*>(component)) components.push_back(piece);
    // Without a grid the lists stay empty, and RenderVisuals below then hides what the previous
    // refresh showed.
    if (!GridManager::IsInstanceNull() && RacingServices::Get<GridHandler>() != nullptr) {
        AddTrackPlacementHint(container);
        if (!components.empty()) AddJumpAlignmentHints(container, components);
    }
    RenderVisuals();
    // The idle arrows give way only when the held object has a jump to show; the timer is
    // restarted so that they come back later.
    if (!m_JumpData.empty())
        if (GridJumpHintsHandler* jumps = m_GridJumpHintsHandler.get()) {
            jumps->StopOnGridJumpHints(false);
            jumps->StartHintHideTimer();
        }
}

// Checks the footprint cell by cell and adds at most one group. A footprint that cannot be placed
// gets no group at all, so the invalid colour here means that something would be replaced, not
// that placing is impossible.
void GridHint::AddTrackPlacementHint(GridObject* gridObject) {
    GridHandler* handler = RacingServices::Get<GridHandler>();
    TrackGrid* footprint = gridObject->GetTrackGrid();
    if (handler == nullptr || footprint == nullptr) return;
    std::vector<Tile*> tiles;
    std::vector<GridObject*> toReplace;
    bool placeable = true;
    int requiredCells = 0;
    const std::vector<Engine::Vector3>& cells = footprint->GetAllGridPositions();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Tile::ePlacementFlag flag = footprint->GetTilePlacementFlag(static_cast<int>(i));
        const bool required = !Tile::IsOptionalTile(flag);
        // Counted before the tile lookup, so a required cell off the grid is noticed at the end:
        // with three required cells and one outside, the count is 3 but only 2 tiles are
        // collected, and no group is added. Optional cells may hang over the edge.
        if (required) ++requiredCells;
        Tile* tile = handler->GetTileFromWorldPosition(cells[i]);
        if (tile == nullptr) continue;
        GridObject* occupant = tile->SnappingGridObject();
        if (required) {
            tiles.push_back(tile);
            // An occupied tile does not rule the placement out as long as its occupant can be
            // taken over; a locked tile does.
            placeable = placeable && !tile->IsLocked() && (occupant == nullptr || CanBeTakenOver(occupant));
        }
        // Returns the object that collides, or null when the flags fit together. It runs for
        // optional cells too, so those can also block the placement or cause a replacement.
        GridObject* colliding = tile->ArePlacementFlagsCompatible(flag, gridObject);
        if (colliding != nullptr) {
            toReplace.push_back(colliding);
            placeable = placeable && CanBeTakenOver(colliding);
        } else if (occupant != nullptr &&
                   Grids::GridObjectPlacement::AreSameTilesTaken(gridObject, occupant, handler)) {
            // The flags fit here, but both objects would take the same tiles, so the occupant has
            // to be replaced or the placement fails.
            if (occupant->Attributes().IsDestructible())
                toReplace.push_back(occupant);
            else
                placeable = false;
        }
    }
    if (requiredCells != static_cast<int>(tiles.size()) || !placeable) return;
    const bool anyOccupied =
        std::any_of(tiles.begin(), tiles.end(), [](const Tile* tile) { return tile->SnappingGridObject() != nullptr; });
    // The tile ranges are zero because GetHintColor does not need them for a placement: with both
    // maxima equal the bounce colour is ruled out, and IsValid alone picks the colour.
    TileGridHintInfo& group = AppendGroup(false, 0, 0, 0, !anyOccupied && toReplace.empty());
    if (group.IsValid) {
        *group.m_Tiles = tiles;
        return;
    }
    // Tints the full extent of what would be replaced, which can reach beyond the held footprint.
    // A tile may be added more than once; the colour does not depend on the size of a placement
    // group.
    for (const Tile* tile : tiles)
        if (const GridObject* occupant = tile->SnappingGridObject())
            for (const Engine::Ref<Tile>& covered : occupant->AssociatedTiles())
                group.m_Tiles->push_back(covered.get());
    for (const GridObject* replaced : toReplace)
        for (const Engine::Ref<Tile>& covered : replaced->AssociatedTiles()) group.m_Tiles->push_back(covered.get());
}

// Looks for jumps in both directions: first from the held piece onto the grid, then from the grid
// onto the held piece. The grid handler is used unchecked, so the caller must have made sure it
// exists, as HandleHint does.
void GridHint::AddJumpAlignmentHints(GridObject* gridObject, const std::vector<TrackPieceComponent*>& components) {
    const GridHandler* handler = RacingServices::Get<GridHandler>();
    const float tileSize = TileSize();
    const float quarter = tileSize * 0.25f;
    const Engine::Vector3 position = gridObject->GridAnchor()->position();
    TrackGrid* footprint = gridObject->GetTrackGrid();
    const Engine::Vector3 centre = footprint != nullptr ? position - footprint->GetGridOffsetFromCenter() : position;
    const Tile* centreTile = handler->GetTileFromWorldPosition(centre);
    if (centreTile == nullptr) return;
    // How far the object is from its snapped place. Subtracting it from a point on the object
    // gives that point after snapping: with the centre at x 10.3 over a tile at 10, the offset is
    // 0.3 and an anchor at 12.3 will end up at 12.0.
    const Engine::Vector3 snapOffset = centre - HintTilePosition(centreTile);
    const CollisionManager* collisions = RacingServices::Get<CollisionManager>();
    const RaceConfigurationManager* race = RacingServices::Get<RaceConfigurationManager>();
    // Without a race configuration gravity is zero and there is no race path, so grid jumps get
    // the DEFAULT priority.
    const float gravity = race != nullptr ? race->Gravity() : 0.0f;
    const RacePath* racePath = race != nullptr ? race->ValidRacePath() : nullptr;
    auto tileBehind = [&](Engine::Vector3 point, Engine::Vector3 forward) {
        // Steps a quarter tile back from the anchor, so that an anchor on the border between two
        // tiles resolves to the tile behind it and not to the one it faces.
        return handler->GetTileFromWorldPosition(point - forward * quarter);
    };

    // The held piece's own jumps onto pieces ahead of them.
    for (TrackPieceComponent* component : components) {
        if (!component->GetTrackJumpData().IsJump() || component->ConnectingAnchorList().empty()) continue;
        const float slope = TrackConnectionHelper::GetLaunchSlope(component);
        for (TrackAnchor* jumpAnchor : component->GetJumpTrackAnchors()) {
            if (jumpAnchor == nullptr) continue;
            const Engine::Transform* node = jumpAnchor->AnchorPosition();
            const Engine::Vector3 forward = node->forward();
            const Engine::Vector3 placed = node->position() - snapOffset;
            Tile* launchTile = tileBehind(placed, forward);
            if (launchTile == nullptr) continue;
            // Walks from the launch tile in the jump's direction and keeps pieces with an anchor
            // that lines up with the snapped launch point, not with the point where the piece
            // hovers now.
            GridHelper::GetAllTracksInDirection(
                HintTilePosition(launchTile), forward,
                [&](TrackPieceComponent* piece) {
                    const auto* trackPiece = piece->GetTrackPiece();
                    if (trackPiece == nullptr) return false;
                    return std::any_of(trackPiece->AnchorPoints.begin(), trackPiece->AnchorPoints.end(),
                                       [&](const Engine::Ref<TrackAnchor>& anchor) {
                                           return GridHelper::AreAnchorsInSameDirection(placed, forward, anchor.get());
                                       });
                },
                m_TrackPieceSearchList, m_CalculatedDirections);
            for (TrackPieceComponent* landing : m_TrackPieceSearchList) {
                TrackAnchor* landingAnchor = NearestOwnAnchor(landing, placed);
                if (landingAnchor == nullptr) continue;
                const Engine::Vector3 landingPosition = landingAnchor->transform()->position();
                TrackJumpData range;
                // Fills range, which the group and the jump record below rely on. Pieces out of
                // range are passed over, and the first one in range ends the loop, so a jump
                // anchor gives at most one arrow.
                if (!GridHelper::IsJumpInRange(component, jumpAnchor, placed, landingAnchor, landingPosition, slope,
                                               gravity, collisions, range))
                    continue;
                // The false is harmless for a jump: GetHintColor reads isValid only for placement
                // groups and judges jumps by length.
                TileGridHintInfo& group =
                    AppendGroup(true, range.MinJump(), range.MaxJump(), range.MaxJumpWithExtension(), false);
                UpdateTileGridHint(placed, landingPosition, *group.m_Tiles);
                const Tile* landingTile = tileBehind(landingPosition, landingAnchor->transform()->forward());
                // The number of tiles left is used as the gap length, so the two end tiles must
                // not count: if sampling touches five tiles including both ends, three remain and
                // the gap is three tiles long. A null end tile matches nothing, since the list
                // holds no nulls.
                std::erase_if(*group.m_Tiles,
                              [&](const Tile* tile) { return tile == launchTile || tile == landingTile; });
                const TrackAnchor* own = NearestOwnAnchor(component, node->position());
                const Engine::Vector3 start = own != nullptr ? own->transform()->position() : node->position();
                // The landing end belongs to a piece on the grid and is the same in both pairs;
                // only the held end is shifted by the snap offset. The group is copied into the
                // record, so later changes to the group vector do not affect it.
                AddJumpData({start, landingPosition, start - snapOffset, landingPosition, range.MinJump(),
                             range.MaxJump(), range.MaxJumpWithExtension(), HintPriority::DRAGGED_OBJECT, group});
                break;
            }
        }
        // The walked directions carry over between the anchors of one piece and must be emptied
        // before the next piece starts its own search.
        m_CalculatedDirections.clear();
        m_TrackPieceSearchList.clear();
    }

    // Jumps on the grid that would land on the held piece.
    for (TrackPieceComponent* component : components) {
        const auto* trackPiece = component->GetTrackPiece();
        if (trackPiece == nullptr || trackPiece->AnchorPoints.empty()) continue;
        for (const Engine::Ref<TrackAnchor>& anchorRef : trackPiece->AnchorPoints) {
            TrackAnchor* anchor = anchorRef.get();
            if (anchor == nullptr) continue;
            const Engine::Transform* node = anchor->AnchorPosition();
            const Engine::Vector3 forward = node->forward();
            const Engine::Vector3 placed = node->position() - snapOffset;
            Tile* landingTile = tileBehind(placed, forward);
            if (landingTile == nullptr) continue;
            // The search runs outward from the held piece, against the flight of the jump, and
            // keeps jump pieces whose launch nodes line up with this anchor.
            GridHelper::GetAllTracksInDirection(
                HintTilePosition(landingTile), forward,
                [&](TrackPieceComponent* piece) {
                    if (!piece->GetTrackJumpData().IsJump()) return false;
                    const std::vector<Engine::Transform*> jumpNodes = GridHelper::GetJumpAnchorTransforms(piece);
                    return std::any_of(jumpNodes.begin(), jumpNodes.end(), [&](const Engine::Transform* jumpNode) {
                        return GridHelper::AreAnchorsInSameDirection(placed, forward, jumpNode);
                    });
                },
                m_TrackPieceSearchList, m_CalculatedDirections);
            for (TrackPieceComponent* jumping : m_TrackPieceSearchList) {
                // Slope and launch point come from the grid piece here, as it is the one that
                // jumps; the held anchor is only the landing point.
                const float slope = TrackConnectionHelper::GetLaunchSlope(jumping);
                TrackAnchor* jumpAnchor = NearestOwnAnchor(jumping, placed);
                if (jumpAnchor == nullptr) continue;
                const Engine::Vector3 jumpPosition = jumpAnchor->transform()->position();
                TrackJumpData range;
                if (!GridHelper::IsJumpInRange(jumping, jumpAnchor, jumpPosition, anchor, placed, slope, gravity,
                                               collisions, range))
                    continue;
                TileGridHintInfo& group =
                    AppendGroup(true, range.MinJump(), range.MaxJump(), range.MaxJumpWithExtension(), false);
                UpdateTileGridHint(jumpPosition, placed, *group.m_Tiles);
                const Tile* launchTile = tileBehind(jumpPosition, jumpAnchor->transform()->forward());
                std::erase_if(*group.m_Tiles,
                              [&](const Tile* tile) { return tile == landingTile || tile == launchTile; });
                const TrackAnchor* own = NearestOwnAnchor(component, node->position());
                const Engine::Vector3 end = own != nullptr ? own->transform()->position() : node->position();
                // A jump from a piece on the race path outranks the held piece's own jump over the
                // same gap; another grid jump ranks below it.
                const HintPriority priority = racePath != nullptr && racePath->Contains(jumping)
                                                  ? HintPriority::VALID_PATH
                                                  : HintPriority::DEFAULT;
                AddJumpData({jumpPosition, end, jumpPosition, end - snapOffset, range.MinJump(), range.MaxJump(),
                             range.MaxJumpWithExtension(), priority, group});
                break;
            }
        }
        m_CalculatedDirections.clear();
        m_TrackPieceSearchList.clear();
    }
}

void GridHint::AddJumpData(JumpInfo jump) {
    // Compares crosswise, start against end, so it finds the same gap jumped the other way: a
    // recorded A to B matches a new B to A. One matching pair of points is enough.
    const auto same = std::find_if(m_JumpData.begin(), m_JumpData.end(), [&](const JumpInfo& recorded) {
        return SamePoint(recorded.PlacedAnchorStartPosition, jump.PlacedAnchorEndPosition) ||
               SamePoint(recorded.PlacedAnchorEndPosition, jump.PlacedAnchorStartPosition);
    });
    if (same != m_JumpData.end()) {
        // On a tie the earlier record stays. A recorded DRAGGED_OBJECT (1) keeps out a DEFAULT (0)
        // but is replaced by a VALID_PATH (2).
        if (same->Priority >= jump.Priority) return;
        // Copied before the erase, which invalidates the iterator. Equality includes the list
        // pointer, so the search below finds exactly this record's group even if another has the
        // same range. The tile list itself stays in m_GroupTiles until the next refresh.
        const TileGridHintInfo loser = same->AssociatedTileGridHintInfo;
        m_JumpData.erase(same);
        const auto group = std::find(m_TileGridHintInfos.begin(), m_TileGridHintInfos.end(), loser);
        if (group != m_TileGridHintInfos.end()) m_TileGridHintInfos.erase(group);
    }
    m_JumpData.push_back(jump);
}

// Collects the tiles under the straight line from start to end in quarter-tile steps. Points off
// the grid are skipped, and a tile is added once however many samples hit it, because callers use
// the list's size as a length.
void GridHint::UpdateTileGridHint(Engine::Vector3 start, Engine::Vector3 end, std::vector<Tile*>& tiles) const {
    const GridHandler* handler = RacingServices::Get<GridHandler>();
    if (handler == nullptr) return;
    const Engine::Vector3 offset = end - start;
    const float length = offset.magnitude();
    const Engine::Vector3 step =
        length > kGridHintNearlyZero ? offset / length * (TileSize() * 0.25f) : Engine::Vector3::zero;
    const float stepSquared = step.sqrMagnitude();
    // A zero step would never reach the end: nothing to sample then.
    if (stepSquared <= 0.0f) return;
    // Stops when no more than one step is left, so the end itself is not sampled. With tiles of 4
    // and a gap of 12 the step is 1: points 0 to 10 are sampled, and at 11 the remaining distance
    // equals the step.
    for (Engine::Vector3 point = start; stepSquared < (end - point).sqrMagnitude(); point += step) {
        Tile* tile = handler->GetTileFromWorldPosition(point);
        if (tile != nullptr && std::find(tiles.begin(), tiles.end(), tile) == tiles.end()) tiles.push_back(tile);
    }
}

void GridHint::RenderVisuals() {
    const float tileSize = TileSize();
    if (GridJumpHintsHandler* jumps = m_GridJumpHintsHandler.get()) {
        std::vector<Engine::Ref<JumpHint>>& arrows = jumps->DraggedObjectJumpHints();
        // Jumps beyond the number of arrows get no arrow, though their tile groups are still
        // tinted below.
        const std::size_t shown = std::min(m_JumpData.size(), arrows.size());
        for (std::size_t i = 0; i < shown; ++i) {
            JumpHint* arrow = arrows[i].get();
            if (arrow == nullptr) continue;
            const JumpInfo& jump = m_JumpData[i];
            arrow->SetPosition(jump.StartPosition, jump.EndPosition, false);
            // The arrow follows the object in hand, but the gap is measured between the snapped
            // points, so the colour shows what letting go would give.
            const float gap = WholeTileLength(jump.PlacedAnchorStartPosition, jump.PlacedAnchorEndPosition, tileSize);
            // Both limits count as in range: with tiles of 4, a minimum of 2 and an extended
            // maximum of 5, gaps from 8 to 20 get an arrow. Others are hidden here instead of
            // being drawn in the invalid arrow colour.
            if (gap >= tileSize * static_cast<float>(jump.MinTiles) &&
                gap <= tileSize * static_cast<float>(jump.MaxTilesWithExtension)) {
                arrow->SetColor(
                    GetHintColor(gap, true, jump.MinTiles, jump.MaxTiles, jump.MaxTilesWithExtension, true, true));
                arrow->SetHintActiveStatus(true, false);
            } else {
                arrow->SetHintActiveStatus(false, false);
            }
        }
        // Arrows left over from a refresh with more jumps have to be switched off.
        for (std::size_t i = shown; i < arrows.size(); ++i)
            if (JumpHint* arrow = arrows[i].get()) arrow->SetHintActiveStatus(false, false);
    }
    TileGridHintManager* tiles = m_TileGridHintManager.get();
    if (tiles == nullptr) return;
    // Clears the previous refresh's tints first; the groups below would otherwise be added on top
    // of them.
    tiles->StopAllHints();
    for (const TileGridHintInfo& group : m_TileGridHintInfos) {
        const float length = tileSize * static_cast<float>(group.m_Tiles->size());
        tiles->ShowHints(*group.m_Tiles, GetHintColor(length, group.isJump, group.MinTiles, group.MaxTiles,
                                                      group.MaxTilesWithExtension, false, group.IsValid));
    }
}

Engine::Color GridHint::GetHintColor(float length, bool isJump, int minTiles, int maxTiles, int maxTilesWithExtension,
                                     bool isCurve, bool isValid) const {
    const float tileSize = TileSize();
    // A bounce needs an extended range and a length beyond the normal maximum. With tiles of 4, a
    // maximum of 3 and an extension to 5, a length of 12 is plainly valid, 16 and 20 need the
    // bounce, and 24 falls to the invalid colour below.
    const bool bounce = maxTiles != maxTilesWithExtension && tileSize * static_cast<float>(maxTiles) < length;
    if (!isJump) {
        if (!isValid) return m_InvalidTrackPlacementColor;
        return bounce ? m_ValidWithBounceJumpTileColor : m_ValidTrackPlacementColor;
    }
    if (length < tileSize * static_cast<float>(minTiles) ||
        length > tileSize * static_cast<float>(maxTilesWithExtension))
        return isCurve ? m_InvalidJumpArrowColor : m_InvalidJumpTileColor;
    if (bounce) return isCurve ? m_ValidWithBounceJumpArrowColor : m_ValidWithBounceJumpTileColor;
    return isCurve ? m_ValidJumpArrowColor : m_ValidJumpTileColor;
}

// The strings are separate from the member names, so renaming a member leaves the name it is
// registered under unchanged. The per-refresh lists and the switch for automatic hints are runtime
// state and are not registered.
void GridHint::DescribeFields(Engine::FieldTable<GridHint>& fields) {
    fields.Field("m_TileGridHintManager", &GridHint::m_TileGridHintManager);
    fields.Field("m_GridJumpHintsHandler", &GridHint::m_GridJumpHintsHandler);
    fields.Field("m_PathDirectionHint", &GridHint::m_PathDirectionHint);
    fields.Field("m_ValidTrackPlacementColor", &GridHint::m_ValidTrackPlacementColor);
    fields.Field("m_InvalidTrackPlacementColor", &GridHint::m_InvalidTrackPlacementColor);
    fields.Field("m_ValidJumpTileColor", &GridHint::m_ValidJumpTileColor);
    fields.Field("m_ValidWithBounceJumpTileColor", &GridHint::m_ValidWithBounceJumpTileColor);
    fields.Field("m_InvalidJumpTileColor", &GridHint::m_InvalidJumpTileColor);
    fields.Field("m_ValidJumpArrowColor", &GridHint::m_ValidJumpArrowColor);
    fields.Field("m_ValidWithBounceJumpArrowColor", &GridHint::m_ValidWithBounceJumpArrowColor);
    fields.Field("m_InvalidJumpArrowColor", &GridHint::m_InvalidJumpArrowColor);
}

}  // namespace Tamsel::Racing
