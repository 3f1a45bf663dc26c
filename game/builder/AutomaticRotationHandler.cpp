#include "game/builder/AutomaticRotationHandler.h"

#include <algorithm>

#include "framework/tracks/track/TrackAnchor.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/TrackGrid.h"
#include "game/tracks/road/TrackPathHelper.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

using Engine::Vector3;

AutomaticRotationHandler::AutomaticRotationHandler() { SetRotationBehaviours(); }

AutomaticRotationHandler::~AutomaticRotationHandler() = default;

void AutomaticRotationHandler::SetRotationBehaviours() {
    m_RotationBehaviours.clear();
    m_RotationBehaviours.push_back(std::make_unique<LauncherRotationBehaviour>());
    m_RotationBehaviours.push_back(std::make_unique<JumpRotationBehaviour>());
    m_RotationBehaviours.push_back(std::make_unique<SmallCurveRotationBehaviour>());
    m_RotationBehaviours.push_back(std::make_unique<BigCurveRotationBehaviour>());
    m_RotationBehaviours.push_back(std::make_unique<DefaultRotationBehaviour>());
}

void PuzzleAutomaticRotationHandler::SetRotationBehaviours() {
    m_RotationBehaviours.clear();
    m_RotationBehaviours.push_back(std::make_unique<LauncherRotationBehaviour>());
    m_RotationBehaviours.push_back(std::make_unique<PuzzleJumpRotationBehaviour>());
    m_RotationBehaviours.push_back(std::make_unique<SmallCurveRotationBehaviour>());
    m_RotationBehaviours.push_back(std::make_unique<BigCurveRotationBehaviour>());
    m_RotationBehaviours.push_back(std::make_unique<DefaultRotationBehaviour>());
}

bool AutomaticRotationHandler::CanGridObjectRotate(GridObject* gridObject) {
    return gridObject != nullptr && !gridObject->GetTrackPieceComponents(true, false).empty();
}

bool AutomaticRotationHandler::HandleValidPathBehaviour(GridObject* gridObject, bool wasGridObjectManuallyRotated) {
    if (wasGridObjectManuallyRotated || !CanGridObjectRotate(gridObject)) return false;
    m_CurrentBehaviour = nullptr;
    for (const auto& behaviour : m_RotationBehaviours)
        if (behaviour->IsValidPiece(gridObject)) {
            m_CurrentBehaviour = behaviour.get();
            break;
        }
    if (m_CurrentBehaviour == nullptr) return true;
    m_CurrentBehaviour->ResetResults();

    m_OriginalGridObjectPosition = gridObject->transform()->position();
    const GridHandler* grid = RacingServices::Get<GridHandler>();
    m_TileSize = grid != nullptr ? grid->TileSize() : 1.0f;
    const std::vector<TrackAnchorLink> ends = gridObject->GetAllLeftTrackAnchors();
    m_ValidRacePath.clear();
    if (const RaceConfigurationManager* race = RacingServices::Get<RaceConfigurationManager>())
        if (const RacePath* path = race->ValidRacePath())
            for (const auto& piece : path->TracksInPath()) m_ValidRacePath.push_back(piece.get());

    RunPass(gridObject, ends, false);
    bool found = m_CurrentBehaviour->SortResults();
    if (!found) {
        // Nothing meets an end head on: look from the tiles around each end as well.
        m_CurrentBehaviour->ResetResults();
        RunPass(gridObject, ends, true);
        found = m_CurrentBehaviour->SortResults();
    }
    if (found)
        RotateTo(gridObject, m_CurrentBehaviour->GetRotationResult());
    else
        ResetRotation(gridObject);
    m_CurrentBehaviour = nullptr;
    return true;
}

void AutomaticRotationHandler::RunPass(GridObject* gridObject, const std::vector<TrackAnchorLink>& ends,
                                       bool includeNeighbours) {
    for (float angle : m_CurrentBehaviour->GetRotationAngles()) {
        if (!TrySnapToTile(gridObject, angle)) continue;
        CacheSearchStarts(ends, includeNeighbours);
        for (const ConnectingEdgeData& start : m_ConnectingEdgeData) Search(start, angle);
    }
}

bool AutomaticRotationHandler::TrySnapToTile(GridObject* gridObject, float angle) {
    RotateTo(gridObject, angle);
    Vector3 point = m_OriginalGridObjectPosition;
    if (TrackGrid* footprint = gridObject->GetTrackGrid()) point = point - footprint->GetGridOffsetFromCenter();
    const GridHandler* grid = RacingServices::Get<GridHandler>();
    Tile* tile = grid != nullptr ? grid->GetTileFromWorldPosition(point) : nullptr;
    if (tile == nullptr || !Grids::GridObjectPlacement::IsGridObjectOnGrid(gridObject)) return false;
    gridObject->AttachToTile(tile, true);
    return true;
}

void AutomaticRotationHandler::CacheSearchStarts(const std::vector<TrackAnchorLink>& ends, bool includeNeighbours) {
    m_ConnectingEdgeData.clear();
    const GridHandler* grid = RacingServices::Get<GridHandler>();
    for (const TrackAnchorLink& end : ends) {
        const RotationTrackAnchor* anchor = end.anchor.get();
        if (anchor == nullptr || !TrackPathHelper::CanAutoRotate(anchor)) continue;
        const Tile* tile = TrackPathHelper::GetContainingTile(anchor, grid);
        if (tile == nullptr) continue;
        ConnectingEdgeData start;
        start.TrackAnchor = anchor;
        start.Edge = Tile::GetConnectingEdge(anchor->AnchorPosition()->forward());
        start.NeighourEdge = Tile::GetNeighbourEdge(start.Edge);
        start.EdgeDirection = Tile::GetEdgeDirection(start.Edge);
        start.TilePosition = tile->transform()->position();
        m_ConnectingEdgeData.push_back(start);
        if (!includeNeighbours) continue;
        for (const auto& neighbour : tile->NeighborTiles()) {
            if (neighbour == nullptr) continue;
            start.TilePosition = neighbour->transform()->position();
            m_ConnectingEdgeData.push_back(start);
        }
    }
}

void AutomaticRotationHandler::Search(const ConnectingEdgeData& start, float angle) {
    const GridHandler* grid = RacingServices::Get<GridHandler>();
    if (grid == nullptr) return;
    const bool endIsJump = TrackPathHelper::IsJumpAnchor(start.TrackAnchor);
    const int maxTiles = m_CurrentBehaviour->GetMaxTilesToSearch();
    Vector3 position = start.TilePosition;
    for (int distance = 0; distance < maxTiles; ++distance) {
        position = position + start.EdgeDirection * m_TileSize;
        const Tile* tile = grid->GetTileFromWorldPosition(position);
        if (tile == nullptr) return;  // the grid's edge
        const TrackAnchorLink* facing = tile->GetConnectingAnchor(start.NeighourEdge);
        if (facing == nullptr || facing->anchor == nullptr) continue;
        const RotationTrackAnchor* target = facing->anchor.get();
        const bool onValidPath = IsOnValidPath(TrackPieceComponent::LanePieceOf(target));
        if (m_CurrentBehaviour->AddConnection(angle, distance, start.TrackAnchor, endIsJump, target, onValidPath,
                                              m_OriginalGridObjectPosition))
            return;
    }
}

bool AutomaticRotationHandler::IsOnValidPath(const TrackPieceComponent* piece) const {
    return piece != nullptr &&
           std::find(m_ValidRacePath.begin(), m_ValidRacePath.end(), piece) != m_ValidRacePath.end();
}

void AutomaticRotationHandler::RotateTo(GridObject* gridObject, float angle) {
    ResetRotation(gridObject);
    gridObject->Rotate(angle, false);
}

void AutomaticRotationHandler::ResetRotation(GridObject* gridObject) {
    gridObject->transform()->setPosition(m_OriginalGridObjectPosition);
    gridObject->Rotate(CurrentGridObjectInitialRotation.y - gridObject->transform()->localEulerAngles().y, false);
}

void AutomaticRotationHandler::CleanUp() {
    for (const auto& behaviour : m_RotationBehaviours) behaviour->ResetResults();
    m_ConnectingEdgeData.clear();
    m_ValidRacePath.clear();
}

}  // namespace Tamsel::Racing
