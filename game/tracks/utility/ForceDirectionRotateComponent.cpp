#include "game/tracks/utility/ForceDirectionRotateComponent.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace RXN {

void ForceDirectionRotateComponent::OnRaceValidated() {
    GridObjectComponent::OnRaceValidated();
    const Tamsel::Racing::TrackPieceComponent* piece = _trackPieceComponent.get();
    Tamsel::Racing::GridObject* owner = OwnerGridObject();
    if (piece == nullptr || owner == nullptr || piece->IsConnectedBackwards() == _forceInverse) return;
    owner->DetachFromGrid();
    owner->Rotate(180.0f, true);
    if (auto* manager = Tamsel::Racing::RacingServices::Get<Tamsel::Racing::GridObjectManager>()) {
        manager->ForceDeselectGridObject();
        manager->SnapDeselectingObjects();
    }
    // The deselection places only the selected object: a turned piece that was
    // not selected goes back onto its tiles here rather than staying off the grid.
    if (!owner->IsAttachedToGrid()) Tamsel::Racing::Grids::GridObjectPlacement::HandleGridObjectPlacement(owner);
}

void ForceDirectionRotateComponent::DescribeFields(Engine::FieldTable<ForceDirectionRotateComponent>& fields) {
    fields.Field("_forceInverse", &ForceDirectionRotateComponent::_forceInverse);
    fields.Field("_trackPieceComponent", &ForceDirectionRotateComponent::_trackPieceComponent);
}

}  // namespace RXN
