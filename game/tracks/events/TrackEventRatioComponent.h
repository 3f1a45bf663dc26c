// A zone on a piece of road: entry and exit events of the piece turn into
// one stretch with its own list of effects. A car is taken into the zone
// once, when it passes an entry event (or attaches to the piece inside the
// zone's ratios), and leaves it at an exit event or when it detaches from
// the piece; the zone's effects run on entry and end on leaving. On the
// last piece of the valid race path the zone stays silent unless it is told
// to work there too; in a scene without a race configuration it acts as on
// any other piece.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/grid/GridObjectComponent.h"

namespace Tamsel::Gameplay::Tracks::Vehicle {
class VehicleBase;
}

namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents {
class TrackAttachedEvent;
class TrackAttachedEventComponent;
}  // namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents

namespace Tamsel::Racing {

class RaceConfigurationManager;
class TRVehicleBase;
class TrackPieceComponent;
class VehicleComponent;

class TrackEventRatioComponent : public GridObjectComponent {
public:
    using TrackAttachedEvent = Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEvent;
    using TrackAttachedEventComponent = Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventComponent;
    using VehicleBase = Gameplay::Tracks::Vehicle::VehicleBase;

    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    /// Resets every effect of the zone.
    void OnRaceModeInitialized() override;
    void OnDestroy() override;

    TrackPieceComponent* TrackPiece() const { return m_TrackPieceComponent.get(); }
    void SetTrackPiece(TrackPieceComponent* piece);
    std::vector<Engine::Ref<TrackAttachedEventComponent>>& TrackAttachedEventComponents() {
        return m_TrackAttachedEventComponents;
    }
    std::vector<Engine::Ref<TrackAttachedEvent>>& ZoneEnteredEvents() { return m_ZoneEnteredEvents; }
    std::vector<Engine::Ref<TrackAttachedEvent>>& ZoneExitedEvents() { return m_ZoneExitedEvents; }
    bool TriggerAsLastPiece() const { return m_TriggerAsLastPiece; }
    void SetTriggerAsLastPiece(bool value) { m_TriggerAsLastPiece = value; }
    float MinTrackRatio() const { return m_MinTrackRatio; }
    float MaxTrackRatio() const { return m_MaxTrackRatio; }
    /// Widens the zone's ratio range to hold the ratio.
    void UpdateTrackRatioThreshold(float ratio);
    /// Whether the zone may act: always without a valid race path or when
    /// told to work on the last piece; otherwise unless its piece is the
    /// last piece of the valid race path.
    bool CanTriggerEvents() const;
    bool IsVehicleInZone(const VehicleComponent* car) const;

    static void DescribeFields(Engine::FieldTable<TrackEventRatioComponent>& f);

private:
    void OnZoneEntered(TrackAttachedEvent* trackAttachedEvent, VehicleBase* vehicleBase);
    void OnZoneExited(TrackAttachedEvent* trackAttachedEvent, VehicleBase* vehicleBase);
    void OnVehicleTrackAttached(VehicleComponent* car);
    void OnVehicleTrackDetached(VehicleComponent* car);
    void CheckZoneEntry(VehicleComponent* car);
    bool IsWithinEventRatios(const TrackAttachedEvent* event, const TRVehicleBase* follower, float ratio) const;
    void EnterZone(VehicleComponent* car, TRVehicleBase* follower);
    void ExitZone(TrackAttachedEvent* exitEvent, VehicleComponent* car, TRVehicleBase* follower);
    void StopAwaitingAttachment(VehicleComponent* car);
    void Unsubscribe();

    bool m_TriggerAsLastPiece = true;
    std::vector<Engine::Ref<TrackAttachedEvent>> m_ZoneEnteredEvents;
    std::vector<Engine::Ref<TrackAttachedEvent>> m_ZoneExitedEvents;
    std::vector<Engine::Ref<TrackAttachedEventComponent>> m_TrackAttachedEventComponents;
    Engine::Ref<TrackPieceComponent> m_TrackPieceComponent;
    float m_MinTrackRatio = 1.0f;
    float m_MaxTrackRatio = 0.0f;
    RaceConfigurationManager* m_RaceConfigurationManager = nullptr;
    std::vector<Engine::Ref<VehicleComponent>> m_VehiclesInZone;
    // Cars recorded on attaching off the piece's paths, whose attachment to
    // a track the zone waits for (dropped on detach and clean-up).
    std::vector<Engine::Ref<VehicleComponent>> m_AwaitingAttachment;
    Engine::Ref<TrackPieceComponent> m_SubscribedPiece;
};

}  // namespace Tamsel::Racing
