/*
 * Searches depth first for ways to join a gap's start track to its end track.
 * FindAllSegmentSolutions wraps the tray objects in records, ties each to a behaviour and gathers
 * everything in one Search, passed by reference through the recursion. ExploreSegment lays each
 * possible first piece and hands its path to ExplorePath, which records a solution, crosses a laid
 * crossroad, gives up or branches over the next pieces. The branches share the real grid objects,
 * so a piece must be put back at its own placement before its branch is explored. A static flag
 * raised by OutOfTime unwinds the recursion.
 */
#include "game/puzzles/PuzzlePathfinder.h"

#include <algorithm>
#include <memory>

#include "engine/Transform.h"
#include "game/debug/SimulationTimeDisplay.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/components/PuzzleDataComponent.h"
#include "game/puzzles/PathfindingBehaviours.h"
#include "game/tracks/road/TrackConnectionHelper.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Tamsel::Racing {

namespace {

/// The state of one gap's search.
struct Search {
    std::vector<PathfinderGridObjectPtr> allAvailablePieces;  // one tray record per tray object
    // Owned here, while BehaviourOf hands out plain pointers, which are usable only as long as
    // this Search lives.
    std::vector<std::unique_ptr<BasePathfindingBehaviour>> behaviours;
    PuzzleSegment* segment = nullptr;
    const GridHandler* gridHandler = nullptr;
    GridObjectManager* gridObjectManager = nullptr;
    std::vector<PuzzleSegmentSolutionPtr>* solutions = nullptr;
    int maximumPieces = 0;

    IPathfindingBehaviour* BehaviourOf(GridObject* gridObject) const {
        for (const auto& behaviour : behaviours)
            if (behaviour->IsValidPiece(gridObject)) return behaviour.get();
        return nullptr;
    }
    // Steps half a tile beyond the anchor, so that an anchor on a tile border resolves to the tile
    // the road leads into. With a tile size of 10, an anchor at x = 20 facing +x looks up x = 25.
    // Null means the lookup found no tile there.
    Tile* TileAhead(const PathfinderAnchor& anchor) const {
        const float half = gridHandler->TileSize() / 2.0f;
        return gridHandler->GetTileFromWorldPosition(anchor.m_AnchorPosition + anchor.m_AnchorForward * half);
    }
};

// Keeps the first of each group of equal connections and their order, so that ExplorePath does not
// search the same branch twice.
std::vector<PathfinderConnection> DistinctConnections(std::vector<PathfinderConnection> connections) {
    std::vector<PathfinderConnection> distinct;
    for (PathfinderConnection& connection : connections) {
        const bool seen = std::any_of(distinct.begin(), distinct.end(),
                                      [&](const PathfinderConnection& other) { return other.Equals(connection); });
        if (!seen) distinct.push_back(std::move(connection));
    }
    return distinct;
}

/// The pieces less one of the given item id.
void RemoveOneOfId(std::vector<PathfinderGridObjectPtr>& pieces, const PathfinderGridObjectPtr& record) {
    // Matches by item id and not by record, since pieces of one id are interchangeable: a tray
    // with three pieces of an id has two left, whichever record was laid.
    const std::string& id = record->Object()->ItemID();
    auto found = std::find_if(pieces.begin(), pieces.end(),
                              [&](const PathfinderGridObjectPtr& piece) { return piece->Object()->ItemID() == id; });
    if (found != pieces.end()) pieces.erase(found);
}

// Runs once at the start of each ExplorePath call, so a step already under way is finished first.
// The stopwatch is stopped for the reading, which is in milliseconds: 5.0 * 1000 gives a limit of
// 5000. On a timeout it stays stopped and the flag stays set, which the loops above test to
// return.
bool OutOfTime(const Search&) {
    ++PuzzlePathfinder::s_SearchSteps;
    SimulationTimeDisplay::StopRecording(false);
    if (SimulationTimeDisplay::s_SimulationTime > PuzzlePathfinder::SEGMENT_TIME_LIMIT * 1000.0) {
        PuzzlePathfinder::s_ReachedSegmentTimeLimit = true;
        return true;
    }
    SimulationTimeDisplay::ResumeRecording();
    return false;
}

bool HasPathReachedSegmentEnd(const Search& search, PathfinderPath& path) {
    // After a crossroad is crossed again, the piece at the path's end is the last connection's,
    // not the last one laid. A path holding only its first piece has no connection yet, so that
    // piece is used.
    const PathfinderGridObjectPtr& record =
        path.Connections.empty() ? path.PathfinderGridObjects.back() : path.Connections.back().ConnectionEnd;
    return record->PathfindingBehaviour->CanPathConnectToGridObject(path, nullptr, search.segment->EndTrack);
}

/// The crossroad record the path runs back into and its track not taken yet; a null track for none.
std::pair<PathfinderGridObjectPtr, TrackPieceComponent*> HasPathReachedUnusedTrackInCrossroad(const Search& search,
                                                                                              PathfinderPath& path) {
    const PathfinderAnchor open =
        path.PathfinderGridObjects.back()->PathfindingBehaviour->FindNextConnectionAnchor(path);
    Tile* tile = search.TileAhead(open);
    if (tile == nullptr) return {nullptr, nullptr};
    // Searches only the pieces this path has laid, by the tiles noted for their placement. The
    // first one covering the tile decides: its track nearest to the open end must be untaken and
    // must line up with it.
    for (const PathfinderGridObjectPtr& record : path.PathfinderGridObjects) {
        const auto& tiles = record->TilesOccupiedByPlacement;
        if (std::find(tiles.begin(), tiles.end(), tile) == tiles.end()) continue;
        const TrackAnchor* entry =
            TrackConnectionHelper::GetClosestTrackAnchor(record->Object(), open.m_AnchorPosition);
        TrackPieceComponent* track = OwnerOfAnchor(entry);
        const auto& taken = path.TracksInPath;
        if (track == nullptr || std::find(taken.begin(), taken.end(), track) != taken.end()) return {nullptr, nullptr};
        // The road must run into that track's end: a path that meets the crossroad from the side is no way on.
        if (!BasePathfindingBehaviour::AreAnchorsCompatible(open, PathfinderAnchor(entry))) return {nullptr, nullptr};
        return {record, track};
    }
    return {nullptr, nullptr};
}

bool HasPathReachedDeadEnd(const Search& search, PathfinderPath& path) {
    if (path.Connections.empty()) return false;
    const PathfinderAnchor open =
        path.Connections.back().ConnectionEnd->PathfindingBehaviour->FindNextConnectionAnchor(path);
    const Tile* tile = search.TileAhead(open);
    if (tile == nullptr) return true;  // off the grid
    const GridObject* occupant = tile->SnappingGridObject();
    if (occupant == nullptr) return false;
    const auto* data = occupant->GetGridObjectComponent<Grids::Component::PuzzleDataComponent>();
    // Only an occupant marked as a missing track leaves the way open, because that spot is one the
    // player is meant to fill.
    return data == nullptr || !data->IsPlayerMissingTrack;  // a given piece of the map
}

void ExplorePath(Search& search, PathfinderPath& path) {
    if (OutOfTime(search)) return;
    // Tested before the piece limit, so a path that closes the gap with exactly maximumPieces
    // pieces still counts.
    if (HasPathReachedSegmentEnd(search, path)) {
        search.solutions->push_back(std::make_shared<PuzzleSegmentSolution>(path, search.gridHandler));
        return;
    }
    if (auto [crossroad, track] = HasPathReachedUnusedTrackInCrossroad(search, path); track != nullptr) {
        path.Connections.emplace_back(path.PathfinderGridObjects.back(), crossroad, path.TracksInPath.back(), track,
                                      crossroad);
        // Marks the track as taken, so the path cannot cross by it twice. PathfinderGridObjects is
        // left alone, so the crossing uses up nothing of the piece limit.
        path.TracksInPath.push_back(track);
        ExplorePath(search, path);
        return;
    }
    if (int(path.PathfinderGridObjects.size()) >= search.maximumPieces || HasPathReachedDeadEnd(search, path)) return;
    const PathfinderGridObjectPtr last = path.GetLastGridbject();
    if (last == nullptr) return;
    std::vector<PathfinderConnection> steps =
        DistinctConnections(last->PathfindingBehaviour->FindPossibleConnections(path));
    for (std::size_t i = steps.size(); i-- > 0;) {
        PathfinderConnection& step = steps[i];
        // Counts down so that the last branch, i == 0, can extend the path itself when no other
        // branch needs it as it was. With three steps, 2 and 1 work on copies and 0 reuses the
        // original. Callers must therefore not rely on the path being unchanged.
        std::unique_ptr<PathfinderPath> copy = i == 0 ? nullptr : std::make_unique<PathfinderPath>(path);
        PathfinderPath& next = copy ? *copy : path;
        // Finding the candidates and searching the other branches may have moved this object, so
        // it goes back to this step's placement first.
        step.ConnectionEnd->SetToCachedPlacement();
        RemoveOneOfId(next.AvailablePieces, step.OriginalConnectionEnd);
        next.PathfinderGridObjects.push_back(step.ConnectionEnd);
        next.TracksInPath.push_back(step.EndTrack);
        next.Connections.push_back(step);
        ExplorePath(search, next);
        if (PuzzlePathfinder::s_ReachedSegmentTimeLimit) return;
    }
}

void ExploreSegment(Search& search) {
    PuzzleSegment& segment = *search.segment;
    GridObject* startObject = segment.StartTrack != nullptr ? segment.StartTrack->OwnerGridObject() : nullptr;
    if (startObject == nullptr) return;
    auto start = std::make_shared<PathfinderGridObject>(startObject, search.BehaviourOf(startObject));
    for (const auto& tile : startObject->AssociatedTiles())
        if (tile) start->TilesOccupiedByPlacement.push_back(tile.get());
    start->CacheCurrentPosition();
    // The root serves only to find the first pieces. The paths searched below start with a tray
    // piece, so the start object does not count towards the limit.
    PathfinderPath root(&segment, search.allAvailablePieces, segment.StartSegmentAnchor);
    root.PathfinderGridObjects.push_back(start);
    root.TracksInPath.push_back(segment.StartTrack);
    for (PathfinderConnection& step : DistinctConnections(start->PathfindingBehaviour->FindPossibleConnections(root))) {
        step.ConnectionEnd->SetToCachedPlacement();
        std::vector<PathfinderGridObjectPtr> available = search.allAvailablePieces;
        RemoveOneOfId(available, step.ConnectionEnd);
        // The path goes on from the end of the new track farthest from the start object, which
        // leads away from it instead of back.
        PathfinderPath path(&segment, available,
                            PathfinderAnchor(LaneAAnchorFarthest(step.EndTrack, start->GridObjectPosition)));
        path.PathfinderGridObjects.push_back(step.ConnectionEnd);
        path.TracksInPath.push_back(step.EndTrack);
        ExplorePath(search, path);
        if (PuzzlePathfinder::s_ReachedSegmentTimeLimit) return;
    }
}

}  // namespace

void PuzzlePathfinder::FindAllSegmentSolutions(std::vector<PuzzleSegmentSolutionPtr>& solutions, PuzzleSegment& segment,
                                               const std::vector<GridObject*>& availableGridObjects,
                                               GridObjectManager* gridObjectManager, const GridHandler* gridHandler,
                                               int maximumPieces) {
    // Cleared before the null check, so a missing grid handler yields an empty list and not the
    // previous gap's results. The step counter is not reset here and runs on across gaps.
    solutions.clear();
    s_ReachedSegmentTimeLimit = false;
    if (gridHandler == nullptr) return;
    Search search;
    search.segment = &segment;
    search.gridHandler = gridHandler;
    search.gridObjectManager = gridObjectManager;
    search.solutions = &solutions;
    search.maximumPieces = maximumPieces;
    // The order matters: BehaviourOf takes the first behaviour that accepts a piece, so the
    // default one is asked last.
    search.behaviours.push_back(std::make_unique<SmallCrossroadPathfindingBehaviour>());
    search.behaviours.push_back(std::make_unique<JumpPathfindingBehaviour>());
    search.behaviours.push_back(std::make_unique<CrossroadPathfindingBehaviour>());
    search.behaviours.push_back(std::make_unique<CurvePathfindingBehaviour>());
    search.behaviours.push_back(std::make_unique<DefaultPathfindingBehaviour>());
    for (const auto& behaviour : search.behaviours) behaviour->SetGridHandler(gridHandler);
    for (GridObject* gridObject : availableGridObjects)
        search.allAvailablePieces.push_back(
            std::make_shared<PathfinderGridObject>(gridObject, search.BehaviourOf(gridObject)));

    SimulationTimeDisplay::StartRecording();
    ExploreSegment(search);
    // Different branches can end in equal solutions, of which the first found is kept. This also
    // runs after a timeout, so solutions found by then are returned and s_ReachedSegmentTimeLimit
    // tells that the list may be incomplete.
    std::vector<PuzzleSegmentSolutionPtr> distinct;
    for (PuzzleSegmentSolutionPtr& solution : solutions) {
        const bool seen = std::any_of(distinct.begin(), distinct.end(),
                                      [&](const PuzzleSegmentSolutionPtr& other) { return *other == *solution; });
        if (!seen) distinct.push_back(std::move(solution));
    }
    solutions = std::move(distinct);
    SimulationTimeDisplay::StopRecording(false);
    for (const auto& behaviour : search.behaviours) behaviour->SetGridHandler(nullptr);
}

}  // namespace Tamsel::Racing
