/*
 * Finds the arrows' renderer by object name, gives it its own material through a group id, and has
 * CleanUp delete the group by that id. The race direction is read only in OnRaceValidated, where a
 * piece connected backwards gets x tiling -1 instead of 1.
 */
#include "game/tracks/stations/WheelBoosterTrackPiece.h"

#include "game/tracks/stations/StationPieceSupport.h"

namespace Tamsel::Racing {

void WheelBoosterTrackPiece::Initialize(GridObject* gridObject) {
    TrackPieceComponent::Initialize(gridObject);
    // Cleared first, so a piece without a matching child hands null to both helpers.
    m_ArrowsMeshRenderer = nullptr;
    for (Engine::MeshRenderer* renderer : gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(true))
        if (renderer != nullptr && renderer->gameObject()->name() == WHEEL_BOOSTER_ARROWS) {
            m_ArrowsMeshRenderer = renderer;
            break;
        }
    m_GroupID = StationPieces::DuplicateRendererMaterial(m_ArrowsMeshRenderer.get(), *this);
}

void WheelBoosterTrackPiece::OnRaceValidated() {
    TrackPieceComponent::OnRaceValidated();
    StationPieces::SetArrowTiling(m_ArrowsMeshRenderer.get(), IsPieceConnectedBackwards(this),
                                  CONNECTED_FOWARD_ARROW_TILING, CONNECTED_BACKWARD_ARROW_TILING);
}

void WheelBoosterTrackPiece::CleanUp() {
    TrackPieceComponent::CleanUp();
    StationPieces::DeleteMaterialGroup(m_GroupID);
}

}  // namespace Tamsel::Racing
