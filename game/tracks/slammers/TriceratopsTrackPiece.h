// The triceratops's road piece: once the race path is known, the creature
// turns to face the way the race runs over it.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Tamsel::Racing::Grids::SpecialPieces {

/// The triceratops's road piece: the creature faces the race's way.
class TriceratopsTrackPiece : public TrackPieceComponent {
public:
    TriceratopsTrackPiece() : ROTATE_ORIENTATION(0.0f, 180.0f, 0.0f) {}

    /// The piece's own step, then the creature's local rotation: (0, 0, 0) run backwards,
    /// ROTATE_ORIENTATION run forwards.
    void OnRaceValidated() override;

    Engine::Transform* TriceratopsTransform() const { return m_TriceratopsTransform.get(); }

    static void DescribeFields(Engine::FieldTable<TriceratopsTrackPiece>& f);

    Engine::Vector3 ROTATE_ORIENTATION;

private:
    Engine::Ref<Engine::Transform> m_TriceratopsTransform;
};

}  // namespace Tamsel::Racing::Grids::SpecialPieces
