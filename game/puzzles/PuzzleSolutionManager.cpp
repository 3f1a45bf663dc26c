/*
 * Checks the player's pieces against the solutions stored with the map. Initialize loads the
 * solved puzzle, shifts its anchors and indexes the placements of each gap by item id.
 * AnalyseCurrentPuzzle then puts each piece in the bag of every gap it could belong to, and walks
 * the gaps in order, dropping the complete solutions that disagree with the pieces kept so far.
 * The index, the caches and the solution lists hold raw pointers into m_SolvedPuzzle, so they are
 * only good while it stays loaded and unchanged.
 */
#include "game/puzzles/PuzzleSolutionManager.h"

#include <algorithm>

#include "engine/Transform.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/ProxyGridObject.h"
#include "game/grid/components/PuzzleDataComponent.h"
#include "game/grid/files/GridDataManager.h"
#include "game/puzzles/PathfindingBehaviours.h"
#include "game/tracks/road/TrackConnectionHelper.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Tamsel::Racing {

namespace {

template <typename T>
bool Holds(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Removes every equal entry and keeps the order of the rest.
template <typename T>
void Erase(std::vector<T>& list, const T& value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// Moves the anchor positions only; the placements' own positions and the anchor directions stay as
// stored. An offset of 4 in x takes an anchor from x 10 to x 6.
void ShiftAnchors(PuzzleSegmentSolution& solution, Engine::Vector3 offset) {
    for (GridObjectPlacement& placement : solution.GridObjectPlacements) {
        placement.PlacementFromAnchor.m_AnchorPosition -= offset;
        placement.PlacementToAnchor.m_AnchorPosition -= offset;
    }
}

}  // namespace

void PuzzleSolutionManager::Initialize() {
    m_GridHandler = RacingServices::Get<GridHandler>();
    const GridDataManager* data = RacingServices::Get<GridDataManager>();
    m_SolvedPuzzle.reset();
    if (data != nullptr && data->GridSaveData) {
        const Json::JsonValue* value = data->GridSaveData->Find(SaveDataKeys::SOLVED_PUZZLE_KEY);
        const std::string* text = value != nullptr ? value->TryString() : nullptr;
        if (text != nullptr) m_SolvedPuzzle = SolvedPuzzle::FromJson(*text, LOG_TAG);
    }
    m_SegmentBags.clear();
    m_SegmentToGridObjectPlacement.clear();
    if (!m_SolvedPuzzle) return;

    // Placement anchors are stored in the authoring grid's coordinates; the loader moves a
    // cropped map's pieces by its left bound column (when it has one).
    const Engine::Vector3 offset = LeftBoundOffset(data);
    // Bagging matches against the per-gap solutions and FilterSolutions against the complete ones,
    // so both lists need the shift.
    for (PuzzleSolution& solution : m_SolvedPuzzle->PuzzleSolutions())
        for (const PuzzleSegmentSolutionPtr& gap : solution.PuzzleSegmentSolutions()) ShiftAnchors(*gap, offset);
    for (SolvedSegment& segment : m_SolvedPuzzle->SolvedSegments())
        for (const PuzzleSegmentSolutionPtr& gap : segment.SegmentSolutions()) ShiftAnchors(*gap, offset);

    // A bag's index is its gap's index, and the count stays fixed until the next load or clean-up.
    m_SegmentBags.resize(m_SolvedPuzzle->SolvedSegments().size());
    for (const SolvedSegment& segment : m_SolvedPuzzle->SolvedSegments()) {
        std::map<std::string, std::vector<const GridObjectPlacement*>> byId;
        for (const PuzzleSegmentSolutionPtr& gap : segment.SegmentSolutions())
            for (const GridObjectPlacement& placement : gap->GridObjectPlacements) {
                // Many solutions of a gap share placements. Keeping each one once shortens the
                // search for every piece; the first one met stands for its equals.
                std::vector<const GridObjectPlacement*>& list = byId[placement.GridObjectID()];
                const bool seen = std::any_of(list.begin(), list.end(), [&](const GridObjectPlacement* other) {
                    return other->IsPlacementEquals(placement);
                });
                if (!seen) list.push_back(&placement);
            }
        m_SegmentToGridObjectPlacement.push_back(std::move(byId));
    }
}

void PuzzleSolutionManager::CleanUp() {
    m_GridHandler = nullptr;
    ClearCurrentAnalysis();
    m_SolvedPuzzle.reset();
    m_SegmentBags.clear();
    m_GridObjectToCachedPlacement.clear();
    m_GridObjectToCachedSegmentIndexes.clear();
    m_SegmentToGridObjectPlacement.clear();
}

// Empties the bags but keeps their number, since they are indexed by gap. The per-piece caches
// survive on purpose of the next analysis, which checks them before use.
void PuzzleSolutionManager::ClearCurrentAnalysis() {
    m_TrackSearchList.clear();
    m_InvalidBag.clear();
    m_SolutionSearchList.clear();
    m_CurrentPuzzleSolutions.clear();
    for (auto& bag : m_SegmentBags) bag.clear();
}

// The static empty list gives the returned reference something to refer to when no puzzle is
// loaded.
const std::vector<SolvedSegment>& PuzzleSolutionManager::SolvedSegments() const {
    static const std::vector<SolvedSegment> none;
    return m_SolvedPuzzle ? m_SolvedPuzzle->SolvedSegments() : none;
}

void PuzzleSolutionManager::CollectPlayerPlacedPieces(std::vector<GridObject*>& pieces) {
    pieces.clear();
    const GridObjectManager* gridObjects = RacingServices::Get<GridObjectManager>();
    if (gridObjects == nullptr) return;
    for (const auto& gridObject : gridObjects->SnappingGridObjects()) {
        GridObject* piece = gridObject.get();
        if (piece == nullptr || piece->HasGridObjectComponent<Grids::Component::PuzzleDataComponent>() ||
            dynamic_cast<ProxyGridObject*>(piece) != nullptr)
            continue;
        pieces.push_back(piece);
    }
}

void PuzzleSolutionManager::AnalyseCurrentPuzzle() {
    ClearCurrentAnalysis();
    CollectPlayerPlacedPieces(m_PlayerPlacedPieces);
    if (!m_SolvedPuzzle || m_SolvedPuzzle->PuzzleSolutions().empty()) {
        // With nothing to compare against, every collected piece is invalid, even one the player
        // is holding.
        m_InvalidBag = m_PlayerPlacedPieces;
        return;
    }
    for (const PuzzleSolution& solution : m_SolvedPuzzle->PuzzleSolutions())
        m_CurrentPuzzleSolutions.push_back(&solution);

    for (GridObject* piece : m_PlayerPlacedPieces) {
        if (piece->IsSelected()) {  // held by the player: in no bag
            m_GridObjectToCachedPlacement.erase(piece);
            m_GridObjectToCachedSegmentIndexes.erase(piece);
            continue;
        }
        const auto cached = m_GridObjectToCachedPlacement.find(piece);
        // The cached result is used only if the piece still matches its placement, so a piece that
        // was moved or turned is searched for again. One that matched nothing has a null entry and
        // is searched for each time.
        if (cached != m_GridObjectToCachedPlacement.end() && cached->second != nullptr &&
            cached->second->IsGridObjectEqual(piece)) {
            const std::vector<std::size_t>& indexes = m_GridObjectToCachedSegmentIndexes[piece];
            for (std::size_t index : indexes) m_SegmentBags[index].push_back(piece);
            if (!indexes.empty()) continue;
        }
        // Both are references into the caches, so the assignments below update what the next
        // analysis will find.
        const GridObjectPlacement*& placement = m_GridObjectToCachedPlacement[piece];
        std::vector<std::size_t>& indexes = m_GridObjectToCachedSegmentIndexes[piece];
        placement = nullptr;
        indexes.clear();
        // The search goes on after a match because one piece can fit several gaps. A piece fitting
        // gaps 0 and 2 enters both bags and caches the indexes 0 and 2; the filtering settles
        // which gap keeps it.
        for (std::size_t i = 0; i < m_SegmentToGridObjectPlacement.size(); ++i) {
            const auto byId = m_SegmentToGridObjectPlacement[i].find(piece->ItemID());
            if (byId == m_SegmentToGridObjectPlacement[i].end()) continue;
            for (const GridObjectPlacement* candidate : byId->second) {
                if (!candidate->IsGridObjectEqual(piece)) continue;
                m_SegmentBags[i].push_back(piece);
                indexes.push_back(i);
                placement = candidate;
                break;
            }
        }
        if (indexes.empty()) m_InvalidBag.push_back(piece);
    }

    // The gaps must be taken in ascending order, since each one narrows the solutions and thins
    // the bags that the following gaps work with.
    for (std::size_t gap = 0; gap < m_SegmentBags.size(); ++gap) FilterSegmentSolution(gap);
}

void PuzzleSolutionManager::FilterSegmentSolution(std::size_t gap) {
    std::vector<GridObject*>& bag = m_SegmentBags[gap];
    // Works on a copy, which becomes the current list only once the whole bag has been tried.
    m_SolutionSearchList = m_CurrentPuzzleSolutions;

    // The gap's start piece: the given piece just behind the gap's start anchor.
    m_TrackSearchList.clear();
    const PathfinderAnchor& start = m_SolvedPuzzle->SolvedSegments()[gap].StartSegmentAnchor;
    if (m_GridHandler != nullptr) {
        // Steps half a tile back from the anchor to land inside the start piece's tile, not on its
        // edge. With a tile size of 2, an anchor at x 10 facing +x gives x 9.
        const Tile* tile = m_GridHandler->GetTileFromWorldPosition(
            start.m_AnchorPosition - start.m_AnchorForward * (m_GridHandler->TileSize() / 2.0f));
        GridObject* startObject = tile != nullptr ? tile->SnappingGridObject() : nullptr;
        TrackPieceComponent* startPiece =
            OwnerOfAnchor(TrackConnectionHelper::GetClosestTrackAnchor(startObject, start.m_AnchorPosition));
        if (startPiece != nullptr)
            TrackConnectionHelper::GetAllConnectedTracksPieceComponents(startPiece, m_TrackSearchList, m_GridHandler);
    }
    // Drops connected tracks whose piece is not a candidate for this gap, keeping the others in
    // the order they were found.
    std::erase_if(m_TrackSearchList, [&](TrackPieceComponent* track) { return !Holds(bag, track->OwnerGridObject()); });

    // The order decides conflicts. If piece A fits solutions 1 and 2 and piece B only 3, trying A
    // first leaves 1 and 2 and makes B invalid. The bag is checked again because an earlier pass
    // may have rejected the same piece through its other track.
    for (TrackPieceComponent* track : m_TrackSearchList)
        if (Holds(bag, track->OwnerGridObject())) FilterSolutions(track->OwnerGridObject(), gap);
    // Goes backwards because FilterSolutions can erase from the bag. Connected pieces accepted
    // above are tried again without harm: every solution still in the list contains them.
    for (std::size_t k = bag.size(); k-- > 0;)
        if (k < bag.size()) FilterSolutions(bag[k], gap);

    if (!m_SolutionSearchList.empty()) {
        // A piece accepted here is taken out of the later bags, so it is counted for one gap only.
        for (std::size_t later = gap + 1; later < m_SegmentBags.size(); ++later)
            std::erase_if(m_SegmentBags[later], [&](GridObject* piece) { return Holds(bag, piece); });
        m_CurrentPuzzleSolutions = m_SolutionSearchList;
    } else if (gap + 1 < m_SegmentBags.size()) {
        for (GridObject* piece : bag) {
            bool later = false;
            for (std::size_t next = gap + 1; next < m_SegmentBags.size(); ++next)
                later = later || Holds(m_SegmentBags[next], piece);
            if (!later) m_InvalidBag.push_back(piece);
        }
        bag.clear();
    }
}

// Keeps the solutions that have this piece in the given gap. If there are none, the search list
// stays as it was and only the piece is rejected, so one wrong piece does not spoil the check of
// the others.
void PuzzleSolutionManager::FilterSolutions(GridObject* gridObject, std::size_t gap) {
    m_SelectedSolutions.clear();
    for (const PuzzleSolution* solution : m_SolutionSearchList) {
        const auto& gaps = solution->PuzzleSegmentSolutions();
        // A solution with fewer gaps has nothing to compare here and is not selected.
        if (gap >= gaps.size()) continue;
        const auto& placements = gaps[gap]->GridObjectPlacements;
        if (std::any_of(placements.begin(), placements.end(),
                        [&](const GridObjectPlacement& placement) { return placement.IsGridObjectEqual(gridObject); }))
            m_SelectedSolutions.push_back(solution);
    }
    if (m_SelectedSolutions.empty()) {
        m_InvalidBag.push_back(gridObject);
        Erase(m_SegmentBags[gap], gridObject);
        return;
    }
    // Swapping hands over the narrowed list without copying; the old one is left in the scratch
    // list and cleared by the next call.
    m_SolutionSearchList.swap(m_SelectedSolutions);
}

}  // namespace Tamsel::Racing
