/*
 * Answers geometric questions about the track grid: which tile follows the end of the race, which
 * pieces lie in a direction, whether two anchors line up for a jump, and whether that jump is
 * within reach. It also turns and moves a grid object so that one of its anchors meets another. It
 * keeps no state of its own; the grid, its handler and the race configuration are looked up in
 * RacingServices when needed, and a missing one gives a neutral result such as null, an empty list
 * or a tile width of 1.
 */
#include "game/tracks/road/GridHelper.h"

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/Tile.h"
#include "game/grid/TrackGrid.h"
#include "game/tracks/road/DoublePathGenerator.h"
#include "game/tracks/road/TrackConnectionHelper.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

// Tiles count as square here: the x size is used for distances along both x and z.
float GridHelper::TileWidth() {
    const Grid* grid = RacingServices::Get<Grid>();
    return grid != nullptr ? grid->ReferenceTileSize().x : 1.0f;
}

namespace {

/// The tile a little beyond an anchor, along the way it faces.
Tile* GridHelperTilePast(const Gameplay::Tracks::Track::TrackAnchor* anchor) {
    const GridHandler* handler = RacingServices::Get<GridHandler>();
    if (anchor == nullptr || handler == nullptr) return nullptr;
    const Engine::Transform* node = anchor->AnchorPosition();
    // A lane anchor sits on the tile's edge, where the lookup could pick either side; the 0.01
    // step puts the point inside the neighbour.
    return handler->GetTileFromWorldPosition(node->position() + node->forward() * 0.01f);
}

// Gives the left lane, or null at the first missing link, so callers need to check only the
// result.
Gameplay::Tracks::Track::TrackPath* GridHelperLaneA(const TrackPieceComponent* piece) {
    const DoublePathGenerator* lanes = piece != nullptr ? piece->PathGenerator() : nullptr;
    return lanes != nullptr ? lanes->LeftPath() : nullptr;
}

}  // namespace

// Gives a tile only while the first race branch holds one path with one piece in it, meaning
// nothing is connected to the start yet.
Tile* GridHelper::TryGetUnconnectedStartPieceNextTile() {
    const RaceConfigurationManager* race = RacingServices::Get<RaceConfigurationManager>();
    if (race == nullptr || race->RaceBranches().empty() || !race->RaceBranches().front()) return nullptr;
    const auto& paths = race->RaceBranches().front()->CachedPaths();
    if (paths.size() != 1 || !paths.front() || paths.front()->TracksInPath().size() != 1) return nullptr;
    const TrackPieceComponent* start = paths.front()->TracksInPath().front().get();
    Gameplay::Tracks::Track::TrackPath* lane = GridHelperLaneA(start);
    // Also covers a null start piece, which yields no lane, so start can be dereferenced below.
    if (lane == nullptr) return nullptr;
    const Engine::Transform* node =
        start->OwnerGridObject() != nullptr ? start->OwnerGridObject()->transform() : start->transform();
    // The point 0.05 ahead of the piece's centre breaks the tie between the two lane ends. With
    // ends 0.5 in front and behind, the distances are 0.45 and 0.55, so the front end wins.
    return GridHelperTilePast(
        TrackConnectionHelper::GetClosestTrackAnchor(lane, node->position() + node->forward() * 0.05f));
}

Tile* GridHelper::GetRaceEndNextTile(const RacePath* validPath) {
    // A lone start piece takes precedence, whatever path was passed in.
    if (Tile* pastStart = TryGetUnconnectedStartPieceNextTile()) return pastStart;
    // At least two pieces are needed, which also keeps the size() - 2 index below in range.
    if (validPath == nullptr || validPath->TracksInPath().size() <= 1) return nullptr;
    const auto& pieces = validPath->TracksInPath();
    const TrackPieceComponent* last = pieces.back().get();
    const TrackPieceComponent* beforeLast = pieces[pieces.size() - 2].get();
    Gameplay::Tracks::Track::TrackPath* lane = GridHelperLaneA(last);
    if (lane == nullptr) return nullptr;
    const TrackAnchor* end = TrackConnectionHelper::GetUnconnectedAnchor(lane);
    // When no end of the lane is free, the end furthest from the previous piece is taken as the
    // way out.
    if (end == nullptr && beforeLast != nullptr)
        end = TrackConnectionHelper::GetFurthestTrackAnchor(lane, beforeLast->transform()->position());
    return GridHelperTilePast(end);
}

// Collects pieces from near to far along one direction. The caller keeps calculatedDirections
// between calls, so a direction already searched gives an empty list. Nothing removes duplicates:
// a piece reached from two sampled tiles is listed twice.
void GridHelper::GetAllTracksInDirection(Engine::Vector3 anchorPlacedPosition, Engine::Vector3 direction,
                                         const TrackPiecePredicate& predicate,
                                         std::vector<TrackPieceComponent*>& trackPieceSearchList,
                                         std::vector<Engine::Vector3>& calculatedDirections) {
    trackPieceSearchList.clear();
    const GridHandler* handler = RacingServices::Get<GridHandler>();
    if (handler == nullptr || handler->GetTileFromWorldPosition(anchorPlacedPosition) == nullptr) return;
    // For unit vectors, a squared difference below 0.1 means less than about 18 degrees apart.
    const bool searched = std::any_of(calculatedDirections.begin(), calculatedDirections.end(),
                                      [&](Engine::Vector3 d) { return (d - direction).sqrMagnitude() < 0.1f; });
    if (searched) return;
    calculatedDirections.push_back(direction);

    // A tile narrower than 1 must still move the search on.
    const int step = std::max(1, static_cast<int>(TileWidth()));
    // The width is cut to a whole number: 2.5 gives samples at 2, 4, 6 and so on, while 0.5 would
    // give 0 and loop forever without the minimum of 1. Sampling starts one step out, so the
    // anchor's own point is not searched.
    for (int k = step; static_cast<float>(k) < DIRECTION_SEARCH_DISTANCE; k += step) {
        const Tile* tile = handler->GetTileFromWorldPosition(anchorPlacedPosition + direction * static_cast<float>(k));
        // Leaving the grid ends the search, while an empty tile is only a gap to look past.
        if (tile == nullptr) return;
        GridObject* object = tile->SnappingGridObject();
        if (object == nullptr) continue;
        for (GridObjectComponent* component : object->GetContainerGridObject()->GetTrackPieceComponents(true, false)) {
            auto* piece = dynamic_cast<TrackPieceComponent*>(component);
            // An empty predicate accepts every track piece.
            if (piece != nullptr && (!predicate || predicate(piece))) trackPieceSearchList.push_back(piece);
        }
    }
}

// A piece's own jump anchors win; a piece without them offers its connecting anchors, whose
// transforms stand half a unit beyond the lane ends.
std::vector<Engine::Transform*> GridHelper::GetJumpAnchorTransforms(TrackPieceComponent* trackPieceComponent) {
    if (trackPieceComponent == nullptr) return {};
    const std::vector<Engine::Transform*>& jumpAnchors = trackPieceComponent->GetJumpAnchors();
    if (!jumpAnchors.empty()) return jumpAnchors;
    std::vector<Engine::Transform*> nodes;
    if (Engine::Transform* container = trackPieceComponent->ConnectingAnchorsContainer())
        for (const ConnectingAnchor* anchor : container->gameObject()->GetComponentsInChildren<ConnectingAnchor>(true))
            nodes.push_back(anchor->transform());
    return nodes;
}

bool GridHelper::AreAnchorsInSameDirection(Engine::Vector3 startAnchorPosition, Engine::Vector3 direction,
                                           const TrackAnchor* trackAnchor) {
    return trackAnchor != nullptr &&
           AreAnchorsInSameDirection(startAnchorPosition, direction, trackAnchor->AnchorPosition());
}

// Tests whether a node lies ahead, faces back toward the start and is nearly in line with it. The
// direction must have unit length, since the 0.9 limits are read as cosines, about 26 degrees.
bool GridHelper::AreAnchorsInSameDirection(Engine::Vector3 startAnchorPosition, Engine::Vector3 direction,
                                           const Engine::Transform* node) {
    if (node == nullptr) return false;
    if (Engine::Vector3::Dot(direction, node->forward()) >= -0.9f) return false;  // must face back
    const Engine::Vector3 offset = node->position() - startAnchorPosition;
    // Nodes at practically the same spot give a zero vector, whose dot product of 0 fails the next
    // test; this also avoids dividing by zero.
    const Engine::Vector3 ahead = offset.magnitude() > 0.00001f ? offset / offset.magnitude() : Engine::Vector3::zero;
    if (Engine::Vector3::Dot(direction, ahead) <= 0.9f) return false;
    // The angle alone lets distant nodes drift sideways, so x or z must also match within a
    // quarter tile. With width 1 and a start at the origin facing +z, a node at (0.2, 0, 5)
    // passes, but (0.4, 0, 5) fails despite its small angle.
    const float tolerance = TileWidth() / 4.0f;
    return std::fabs(node->position().x - startAnchorPosition.x) <= tolerance ||
           std::fabs(node->position().z - startAnchorPosition.z) <= tolerance;
}

float GridHelper::JumpDistanceInWholeTiles(Engine::Vector3 jumpAnchorPosition, Engine::Vector3 landingAnchorPosition,
                                           float tileWidth) {
    // Two decimals of the distance's exact value, halves to even: printing
    // rounds the binary value itself, where scaling by 100 first would round
    // twice (2.675f, just below the half, would become 2.68).
    char text[64];
    const double exact = Engine::Vector3::Distance(jumpAnchorPosition, landingAnchorPosition);
    // A finite float needs at most 39 digits before the point, so the 64 characters are enough.
    const std::to_chars_result printed = std::to_chars(text, text + sizeof text, exact, std::chars_format::fixed, 2);
    double rounded = exact;
    std::from_chars(text, printed.ptr, rounded);
    const float distance = static_cast<float>(rounded);
    // A zero width would make fmod return NaN, so the rounded distance is returned without cutting
    // it to tiles.
    if (tileWidth <= 0.0f) return distance;
    // Cuts down to whole tiles. Rounding first matters: with width 1, a measured 2.997 becomes
    // 3.00 and counts as 3 tiles, not 2, while 3.7 still counts as 3.
    return distance - std::fmod(distance, tileWidth);
}

// The limits are written to resultTrackJumpData before the blocking and landing checks, so they
// are available even when the answer is false. Only a null jump leaves it untouched.
bool GridHelper::IsJumpInRange(TrackPieceComponent* jump, const TrackAnchor* jumpAnchor,
                               Engine::Vector3 jumpAnchorPosition, const TrackAnchor* landingAnchor,
                               Engine::Vector3 landingAnchorPosition, float slope, float gravity,
                               const CollisionManager* collisionManager, TrackJumpData& resultTrackJumpData) {
    if (jump == nullptr) return false;
    std::vector<TrackPieceComponent*> connected;
    TrackConnectionHelper::GetAllConnectedTracksPieceComponents(jump, connected, RacingServices::Get<GridHandler>());
    // GetJumpDistances receives the connected pieces in the reverse of the order in which they
    // were collected.
    std::reverse(connected.begin(), connected.end());
    int minJump = 0;
    int maxJump = 0;
    int maxJumpWithExtension = 0;
    RaceConfigurationManager::GetJumpDistances(minJump, maxJump, maxJumpWithExtension, jump, connected);
    const float s = TileWidth();
    const float reach = JumpDistanceInWholeTiles(jumpAnchorPosition, landingAnchorPosition, s);
    resultTrackJumpData = TrackJumpData(minJump, maxJump, maxJumpWithExtension);

    if (TrackConnectionHelper::IsJumpPathBlocked(jumpAnchorPosition, slope, landingAnchorPosition, gravity,
                                                 collisionManager))
        return false;
    // A jump piece's ramp never lands on the back of another jump piece.
    TrackPieceComponent* landingPiece = TrackPieceComponent::LanePieceOf(landingAnchor);
    if (jump->GetTrackJumpData().IsJump() && jump->IsJumpAnchor(jumpAnchor) && landingPiece != nullptr &&
        landingPiece->GetTrackJumpData().IsJump() && !landingPiece->IsJumpAnchor(landingAnchor))
        return false;
    // The extended maximum sets the upper limit; maxJump is only reported. With width 1, a minimum
    // of 2 and an extended maximum of 5, a distance of 5.6 counts as 5 and passes, while 1.9
    // counts as 1 and fails.
    return s * static_cast<float>(minJump) <= reach && reach <= s * static_cast<float>(maxJumpWithExtension);
}

void GridHelper::ConnectGridObjectToAnchor(GridObject* gridObject, const TrackAnchor* gridObjectAnchor,
                                           const TrackAnchor* targetAnchor, GridHandler* gridHandler,
                                           bool simulatePosition) {
    if (gridObject == nullptr || gridObjectAnchor == nullptr || targetAnchor == nullptr) return;
    const Engine::Transform* own = gridObjectAnchor->AnchorPosition();
    const Engine::Transform* target = targetAnchor->AnchorPosition();
    // Anchors that meet must face each other, with a dot product of -1, which needs no turn. Equal
    // facing (1) takes a half turn and a right angle (0) a quarter turn either way. For example,
    // with own forward +z, own right +x and target forward +x, the anchor must end up facing -x,
    // hence 270. Other angles are left unturned.
    const float d = Engine::Vector3::Dot(own->forward(), target->forward());
    float turn = 0.0f;
    if (std::fabs(d - 1.0f) < 0.0001f)
        turn = 180.0f;
    else if (std::fabs(d) < 0.0001f)
        turn = Engine::Vector3::Dot(own->right(), target->forward()) > 0.0f ? 270.0f : 90.0f;
    if (turn != 0.0f) gridObject->Rotate(turn, false);
    Engine::Transform* node = gridObject->transform();
    // The offset is taken after the turn, because rotating the object swings its anchor to a new
    // place.
    node->setPosition(node->position() + (target->position() - own->position()));

    // Without a handler, the object is only turned and moved, not attached to a tile.
    if (gridHandler == nullptr) return;
    Engine::Vector3 point = node->position();
    // The lookup point is shifted by the footprint's offset, since the centre of a piece covering
    // several tiles need not lie in the tile it attaches to.
    if (TrackGrid* footprint = gridObject->GetTrackGrid()) point -= footprint->GetGridOffsetFromCenter();
    Tile* tile = gridHandler->GetTileFromWorldPosition(point);
    if (tile != nullptr && Grids::GridObjectPlacement::IsGridObjectOnGrid(gridObject))
        gridObject->AttachToTile(tile, simulatePosition);
}

}  // namespace Tamsel::Racing
