// The puzzle finish piece: its wheel waits at the end of the road. Once the
// race-end sequence has started, a player's car that reaches the wheel plays
// the wheel-hit sequence and warps into the vortex, with the race camera
// turning to follow. In the builder the wheel stands at its builder spot; in
// play, cars driving onto the piece stop their roadside effects.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/finish/FinishLineComponent.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents {
class TrackAttachedEventComponent;
}  // namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents

namespace Tamsel::Gameplay::Tracks::Vehicle {
class VehicleBase;
}  // namespace Tamsel::Gameplay::Tracks::Vehicle

namespace Tamsel::Racing {

class PuzzleFinishLineComponent : public FinishLineComponent {
public:
    using WheelTrigger = Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventComponent;

    /// In the builder the wheel stands at its builder anchor; elsewhere every car that
    /// drives onto the piece stops playing its road-side effects.
    void Initialize(GridObject* gridObject) override;
    /// Stops listening to the wheel trigger and to the piece.
    void CleanUp() override;
    /// Active exactly while the race is valid; the wheel-hit sequence advances without looping.
    void UpdateComponent(float deltaTime) override;
    /// Both lines are set again.
    void OnRaceValidated() override;
    /// The finish piece's own road lies before its finish line.
    float GetOwnTrackPathDistanceBeforeFinishLine() const override;
    /// Nothing once the race has ended; otherwise the race-end sequence, and the wheel
    /// trigger is listened to.
    void TriggerRaceEndSequence() override;

    /// The wheel's trigger fired for a car: a human player's car, after the race-end
    /// sequence started, stops the idle sequences, plays the wheel-hit sequence, warps
    /// into the vortex and, in a race, its camera turns to the vortex.
    void OnWheelHitTriggered(VehicleComponent* vehicle);
    bool IsWaitingForWheelHit() const { return m_WaitingForWheelHit; }

    Engine::Director* WheelAppearTimeline() const { return m_WheelAppearTimeline.get(); }
    Engine::Transform* PuzzleIntroCameraAnchor() const { return m_PuzzleIntroCameraAnchor.get(); }

    static void DescribeFields(Engine::FieldTable<PuzzleFinishLineComponent>& fields);

    // Authored.
    Engine::Ref<Engine::Director> m_WheelHitTimeline;
    Engine::Ref<WheelTrigger> m_WheelHitTrackTrigger;
    Engine::Ref<Engine::Transform> m_WheelParent;
    Engine::Ref<Engine::Transform> m_WheelBuilderModeAnchor;
    Engine::Ref<Engine::Director> m_WheelAppearTimeline;
    Engine::Ref<Engine::Transform> m_PuzzleIntroCameraAnchor;
    Engine::Ref<TrackPieceComponent> m_TrackPiece;

private:
    void OnWheelTriggerFired(WheelTrigger* trigger, Gameplay::Tracks::Vehicle::VehicleBase* vehicleBase);
    void OnVehicleTrackAttached(VehicleComponent* vehicle);
    void StopListening();

    bool m_WaitingForWheelHit = false;
    Engine::Ref<TrackPieceComponent> m_ListenedPiece;
    Engine::Ref<WheelTrigger> m_ListenedWheelTrigger;
};

}  // namespace Tamsel::Racing
