/*
 * Switches two lists of objects so that one is active and the other is not, by the way the piece
 * is connected. ApplyDirection does the switching; the start of race mode always reaches it, a
 * validation only when the flag allows.
 */
#include "game/tracks/utility/DirectionObjectEnablerComponent.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/utility/PieceUtilitySupport.h"

namespace Tamsel::Racing {

// A missing piece counts as forward, so the forward set is then shown. An object put in both lists
// ends with the backward setting, which is applied last.
void DirectionObjectEnablerComponent::ApplyDirection() {
    const bool backwards = IsPieceConnectedBackwards(m_TrackPieceComponent.get());
    PieceUtilitySetActive(m_ConnectedForwardGO, !backwards);
    PieceUtilitySetActive(m_ConnectedBackwardGO, backwards);
}

void DirectionObjectEnablerComponent::OnRaceModeInitialized() {
    GridObjectComponent::OnRaceModeInitialized();
    ApplyDirection();
}

void DirectionObjectEnablerComponent::OnRaceValidated() {
    GridObjectComponent::OnRaceValidated();
    if (!_setDirectionInBuilder) return;
    GridObjectComponent::OnRaceModeInitialized();
    ApplyDirection();
}

void DirectionObjectEnablerComponent::DescribeFields(Engine::FieldTable<DirectionObjectEnablerComponent>& fields) {
    fields.Field("m_TrackPieceComponent", &DirectionObjectEnablerComponent::m_TrackPieceComponent);
    fields.Field("m_ConnectedForwardGO", &DirectionObjectEnablerComponent::m_ConnectedForwardGO);
    fields.Field("m_ConnectedBackwardGO", &DirectionObjectEnablerComponent::m_ConnectedBackwardGO);
    fields.Field("_setDirectionInBuilder", &DirectionObjectEnablerComponent::_setDirectionInBuilder);
}

}  // namespace Tamsel::Racing
