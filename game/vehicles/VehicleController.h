// The car's driving controller over the track package's velocity model: the
// car drives it every frame it is on the track, after the simulation step
// set the velocity. It moves the follower by that velocity and reports what
// the move did to the road: the end of the road (the dead end, once), leaving
// one piece and entering another (to the car, the game event bus and the
// pieces). It also attaches the car to a path and detaches it. Cars carry
// the drive type None, so the velocity model never changes the simulation's
// velocity.
#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/tracks/vehicle/Player.h"

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Racing {

class TRVehicleBase;
class VehicleComponent;

class VehicleController : public Gameplay::Tracks::Vehicle::Player {
public:
    using TrackPath = Gameplay::Tracks::Track::TrackPath;

    VehicleController();

    /// Keeps the car, then runs the velocity model's initialisation.
    void Initialize(VehicleComponent* vehicleComponent);
    /// Refused: the car initialises its controller with Initialize.
    void Init() override;
    void CleanUp();
    /// The engine's own frame does nothing: the car drives the controller.
    void Update() override {}
    void OnDestroy() override;

    /// One step: velocity and move, then the dead end and the road events.
    void UpdateVehicleController(float deltaTime);
    void LegacyUpdate(float customDeltaTime);

    void AttachToTrack(TrackPath* path, Engine::Vector3 attachPosition, bool snapToTrackPath);
    void DetachFromCurrentTrack();
    void Rotate180AndReattach(TrackPath* trackPathToAttach);
    void SendVehicleRoadEvent(TrackPath* trackPath, bool attach);
    void TriggerVehicleAttachedEvents(TrackPath* trackPath);
    void TriggerVehicleDetachedEvents(TrackPath* trackPath);

    /// Raised when a move leaves the car without a path.
    Tamsel::Event<>& OnCurrentTrackReachedDeadEnd() { return m_OnCurrentTrackReachedDeadEnd; }
    VehicleComponent* GetVehicleComponent() const { return m_VehicleComponent.get(); }
    TRVehicleBase* GetTRVehicleBase() const;
    float CurrentDeltaTime() const { return m_CurrentDeltaTime; }

    static void DescribeFields(Engine::FieldTable<VehicleController>& f);

private:
    Tamsel::Event<> m_OnCurrentTrackReachedDeadEnd;
    float m_CurrentDeltaTime = 0.0f;
    Engine::Ref<VehicleComponent> m_VehicleComponent;
};

}  // namespace Tamsel::Racing
