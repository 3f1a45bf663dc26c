// A piece that must be driven one way only, such as the switching road: once
// the race path is known, a piece that faces against the race (or with it,
// when inverted) is lifted, turned round and put back on its tiles.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/grid/GridObjectComponent.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Tamsel::Racing {
class TrackPieceComponent;
}  // namespace Tamsel::Racing

namespace RXN {

/// Turns its piece around after a validation so that it faces the race
/// direction (against it when inverted).
class ForceDirectionRotateComponent : public Tamsel::Racing::GridObjectComponent {
public:
    void OnRaceValidated() override;

    void SetTrackPieceComponent(Tamsel::Racing::TrackPieceComponent* piece) { _trackPieceComponent = piece; }
    void SetForceInverse(bool value) { _forceInverse = value; }

    static void DescribeFields(Engine::FieldTable<ForceDirectionRotateComponent>& fields);

private:
    bool _forceInverse = false;
    Engine::Ref<Tamsel::Racing::TrackPieceComponent> _trackPieceComponent;
};

}  // namespace RXN
