// The octopus piece in a race: the octopus turns to face the race on a piece
// laid backwards, its animation pauses and resumes with the race, and a car
// leaving the piece loses the splash over its screen.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/grid/GridObjectComponent.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {
class GameSceneContext;
class VehicleComponent;
class VignettesCollider;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::Grids::SpecialPieces {

class OctopusGridObjectComponent : public GridObjectComponent {
public:
    /// The base; listens for cars leaving the piece and, in a race, for the race's state changes.
    void Initialize(GridObject* gridObject) override;
    /// The base; the head and the tentacles turn 180 degrees about the vertical on a piece run backwards.
    void OnRaceValidated() override;
    /// The base; stops listening and forgets the race.
    void CleanUp() override;
    /// Destroyed without a clean-up, it stops listening all the same.
    void OnDestroy() override;

    /// A car leaving the piece loses the splash vignette.
    void OnVehicleDetached(VehicleComponent* vehicle);
    /// The animator stops in the race's pause state and runs again in its play state.
    void OnRacingContextStatusUpdate();

    Engine::Animator* OctopusAnimator() const { return m_OctopusAnimator.get(); }
    bool IsInRace() const { return m_RacingModeContext.get() != nullptr; }

    static void DescribeFields(Engine::FieldTable<OctopusGridObjectComponent>& f);

private:
    void StopListening();

    Engine::Ref<Engine::Transform> m_OctopusHeadContainer;
    Engine::Ref<Engine::Transform> m_OctopusTentaclesContainer;
    Engine::Ref<TrackPieceComponent> m_TrackPiece;
    Engine::Ref<VignettesCollider> m_SplashVignette;
    Engine::Ref<Engine::Animator> m_OctopusAnimator;
    Engine::Ref<GameSceneContext> m_RacingModeContext;  // none outside a race
    Engine::Ref<TrackPieceComponent> m_ListenedPiece;   // the piece whose detach event is followed
};

}  // namespace Tamsel::Racing::Grids::SpecialPieces
