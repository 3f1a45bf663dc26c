// The grid-object component that decides when a car has reached the end of
// a lap or of the race. It keeps two short lines across the road, each with
// a crossing direction: the finish line near the exit end of its piece, and
// the vortex-trigger line a set distance before it. Every frame it tests the
// last step of every car against them. In a race a car must first cross the
// vortex-trigger line (on the last lap it then goes to the autopilot and the
// first human starts the race-end sequence) and then the finish line (the
// end of the lap or race); in the builder the vortex-trigger line puts the
// car back on the start line. Both crossings are announced on the game
// event bus. The finish-line object, the start piece of a looping track and
// the puzzle finish piece carry subclasses (RaceFinishLineComponent.h,
// StartPieceFinishLineComponent.h, PuzzleFinishLineComponent.h).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/framework/events/GameEvent.h"
#include "game/framework/events/VehicleCrossingFinishLineGameEvent.h"
#include "game/grid/GridObjectComponent.h"
#include "game/tracks/finish/FinishLineIntersection.h"
#include "game/tracks/finish/FinishLineLapTracker.h"
#include "game/tracks/finish/IVortexTriggerLine.h"

namespace Engine {
class Director;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class GameSceneContext;
class Grid;
class GridObjectManager;
class RaceConfigurationManager;
class IRaceModeQueries;
class StatsModifiers;
class TrackPieceComponent;
class VehicleComponent;
class VehicleManager;

/// A car crossed the vortex-trigger line. One shared instance per finish line.
class VehicleCrossingVortexLineGameEvent final : public Utilities::BaseGameEvent {
public:
    VehicleComponent* Vehicle = nullptr;
    void CleanUp() override {
        BaseGameEvent::CleanUp();
        Vehicle = nullptr;
    }
};

class FinishLineComponent : public GridObjectComponent, public IVortexTriggerLine, private IFinishLineLapListener {
public:
    static constexpr std::string_view VORTEX_CAMERA_ANCHOR_NAME = "VortexCameraAnchor";
    static constexpr float DEFAULT_EVALUATING_RADIUS = FinishLineIntersection::DEFAULT_EVALUATING_RADIUS;
    static constexpr float FINISH_LINE_DIRECTION_DOT_THRESHOLD =
        FinishLineIntersection::FINISH_LINE_DIRECTION_DOT_THRESHOLD;
    static constexpr float VORTEX_ATTACHING_TRACK_PIECE_BEFORE_FINISH_LINE_MAX_RATIO =
        FinishLineIntersection::VORTEX_ATTACHING_TRACK_PIECE_BEFORE_FINISH_LINE_MAX_RATIO;
    /// How long a car reaching the finish under the marketing camera waits before it is watched again.
    static constexpr float MARKETING_CAMERA_REWATCH_DELAY = 1.0f;

    FinishLineComponent();
    ~FinishLineComponent() override;

    // --- Grid hooks.
    /// Takes the grid, the race configuration, the vehicle manager and the grid-object manager.
    void Initialize(GridObject* gridObject) override;
    /// Stops the idle sequences, forgets the services and every car, stops listening.
    void CleanUp() override;
    void UpdateComponent(float deltaTime) override;
    /// Becomes active and sets both lines.
    void OnObjectPlacedOnGrid() override;
    void OnObjectRemovedFromGrid() override;
    /// A race starts afresh: every car of the vehicle manager is watched again.
    void OnRaceModeInitialized() override;

    // --- The variants' hooks.
    /// The owner's position is final (the finish-line service placed it).
    virtual void ProcessGridObjectPositionFinalized() {}
    /// Sets the finish line, then the vortex-trigger line.
    virtual void BaseProcessAttachToGrid();
    virtual void SetFinishLineIntersectionPoints();
    virtual void SetVortexTriggerIntersectionPoints();
    /// The road of the component's own that lies before the finish line (none here).
    virtual float GetOwnTrackPathDistanceBeforeFinishLine() const { return 0.0f; }
    virtual void ProcessVehicleCrossVortexTriggerNotLoopingNotFinalLap(VehicleComponent* /*vehicle*/) {}
    /// Dispatches a new race-end event with the car and its player.
    virtual void ProcessRacingModeReachFinishLine(VehicleComponent* vehicle);
    virtual bool CanEvaluateVehicle(const VehicleComponent* /*vehicle*/) const { return true; }
    /// The race-end sequence starts: the racing context goes to its vortex end.
    virtual void TriggerRaceEndSequence();

    // --- Crossing queries.
    /// The car's step (the given ends, else its own last step) crosses the line in its direction.
    bool IsVehicleCrossingIntersectionLine(const VehicleComponent* vehicle, const IntersectionLineData& line,
                                           const Engine::Vector3* previousPosition,
                                           const Engine::Vector3* currentPosition) const;
    /// The vortex-trigger line; an airborne car must also head for the finish or land on this road.
    bool IsVehicleCrossingVertexTrigger(const VehicleComponent* vehicle, const Engine::Vector3* startPosition,
                                        const Engine::Vector3* endPosition) const;
    /// The car's last step heads along the line's crossing direction (false before its first step).
    bool IsVehicleTowardsIntersectionLine(const VehicleComponent* vehicle, const IntersectionLineData& line) const;
    bool IsVehicleCrossingFinishLine(const VehicleComponent* vehicle) const;
    /// The car crossed the vortex-trigger line and has not yet reached the finish line.
    bool IsVehicleInBetweenVortexAndFinishLines(const VehicleComponent* vehicle) const;
    /// Puts the car's grid anchor `m_EvaluatingRadius` before the finish piece's exit on its lane.
    void PlaceVehicleAtVortexStart(VehicleComponent* vehicle);
    /// The line across the piece's road at ratio `evaluatingRatio`.
    static void GenerateIntersectionPoints(const TrackPieceComponent* trackPiece, float evaluatingRatio,
                                           IntersectionLineData& intersectionData);
    /// The forward anchor's forward (the owner's without one).
    Engine::Vector3 Forward() const;

    // --- Properties.
    TrackPieceComponent* StraightTrack() const { return m_TrackPieceComponent.get(); }
    void SetStraightTrack(TrackPieceComponent* piece) { m_TrackPieceComponent = piece; }
    bool IsFinishLineActive() const { return m_IsFinishLineActive; }
    const IntersectionLineData& VortexTriggerIntersectionLineData() const { return m_VortexTriggerIntersectionData; }
    // What the lap-count hologram on the piece reads.
    IntersectionLineData* VortexTriggerLine() override { return &m_VortexTriggerIntersectionData; }
    bool IsVehicleCrossingVortexTrigger(const VehicleComponent* vehicle) const override {
        return IsVehicleCrossingVertexTrigger(vehicle, nullptr, nullptr);
    }
    const IntersectionLineData& FinishLineIntersectionLineData() const { return m_FinishLineIntersectionData; }
    bool RaceEndSequenceTriggered() const { return m_LapTracker.RaceEndSequenceTriggered(); }
    float RaceEndSequenceTriggerProgressRatio() const { return m_RaceEndSequenceTriggerProgressRatio; }
    /// Finished cars still in the air, waiting to touch the road before the autopilot takes them.
    const std::vector<Engine::Ref<VehicleComponent>>& PendingLandingVehicles() const {
        return m_PendingLandingVehicles;
    }

    static void DescribeFields(Engine::FieldTable<FinishLineComponent>& fields);

    // Authored.
    float m_EvaluatingRadius = DEFAULT_EVALUATING_RADIUS;
    float m_RaceEndSequenceTriggerDistance = 10.0f;
    Engine::Ref<Engine::Transform> m_ForwardAnchor;
    Engine::Ref<TrackPieceComponent> m_TrackPieceComponent;
    std::shared_ptr<StatsModifiers> m_SlowDownModifier;
    /// Shown while their player is on the last lap: a director on the race camera's layer
    /// belongs to player one, one on the second race camera's layer to player two.
    std::vector<Engine::Ref<Engine::Director>> m_IdleAnimations;

protected:
    void SetIsFinishLineActive(bool value) { m_IsFinishLineActive = value; }
    /// What the scene's race answers, none outside a race (taken when the race starts).
    IRaceModeQueries* RacingContext() const;
    RaceConfigurationManager* RaceConfiguration() const;
    VehicleManager* Vehicles() const;
    /// The scene's grid-object manager.
    GridObjectManager* GridObjects() const;
    bool IsVehicleAtLastLap(const VehicleComponent* vehicle) const;
    /// The players' cars in player order, then the others.
    std::vector<VehicleComponent*> AllVehicles() const;
    void StopIdleAnimations();

    bool m_IsFinishLineActive = false;
    IntersectionLineData m_VortexTriggerIntersectionData;
    IntersectionLineData m_FinishLineIntersectionData;

private:
    void EvaluateVehicles();
    void UpdateCarProgress();
    void UpdateIdleAnimationStatus();
    /// The finish events, the lap or race end (or the builder's return to the start line).
    void ProcessVehicleReachedFinishLine(VehicleComponent* vehicle);
    void ProcessBuilderModeReachFinishLine(VehicleComponent* vehicle);
    /// A car on its last lap past the vortex-trigger line: to the autopilot, after landing when airborne.
    void OnVehicleTriggered(VehicleComponent* vehicle);
    void SetVehicleToAutopilot(VehicleComponent* vehicle);
    void HandleVehicleTrackAttachEvent(VehicleComponent* vehicle);
    void ReleasePendingLandingVehicles();
    VehicleComponent* FindVehicle(int vehicleId) const;
    FinishLineCarFrame CarFrame(const VehicleComponent* vehicle, bool withVortex, bool withFinish) const;

    // The bookkeeping's reports.
    void OnVortexCrossedNotLoopingNotFinalLap(int vehicleId) override;
    void OnVortexCrossed(int vehicleId) override;
    void OnVehicleFinished(int vehicleId) override;
    void OnRaceEndSequenceTriggered() override;
    void OnReachedFinishLine(int vehicleId) override;

    Engine::Ref<GameSceneContext> m_RacingModeContext;  // the race's context; none outside a race
    Engine::Ref<Grid> m_Grid;
    bool m_HasCarProgress = false;  // the race's progress bars measure the race-end trigger
    float m_RaceEndSequenceTriggerProgressRatio = -1.0f;
    FinishLineLapTracker m_LapTracker;
    std::vector<Engine::Ref<VehicleComponent>> m_PendingLandingVehicles;
    std::vector<int> m_MarketingRewatchCalls;  // delayed calls still pending
    std::unique_ptr<VehicleCrossingVortexLineGameEvent> m_VehicleCrossingVortexGameEvent;
    std::unique_ptr<VehicleCrossingFinishLineGameEvent> m_VehicleCrossingFinishLineGameEvent;
};

}  // namespace Tamsel::Racing
