/*
 * Sets the creature's local rotation from the piece's connection direction whenever the race is
 * validated, and does nothing more than the base step when no creature is assigned.
 */
#include "game/tracks/slammers/TriceratopsTrackPiece.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing::Grids::SpecialPieces {

void TriceratopsTrackPiece::OnRaceValidated() {
    TrackPieceComponent::OnRaceValidated();
    // The rotation is assigned, not added, so validating again cannot turn the creature twice.
    if (Engine::Transform* creature = m_TriceratopsTransform.get())
        creature->setLocalEulerAngles(IsConnectedBackwards() ? Engine::Vector3::zero : ROTATE_ORIENTATION);
}

void TriceratopsTrackPiece::DescribeFields(Engine::FieldTable<TriceratopsTrackPiece>& f) {
    f.Field("m_TriceratopsTransform", &TriceratopsTrackPiece::m_TriceratopsTransform);
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces
