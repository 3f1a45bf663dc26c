// The base of every effect hung on a track-attached event: it is initialised
// with its event (or with none when a zone drives it), loaded, reset, and
// triggered for the vehicles that pass, and it hears when the vehicle passes
// the event's paired end event. The base trigger raises OnComponentTriggered;
// subclasses call it when they want listeners told.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Gameplay::Tracks::Vehicle {
class VehicleBase;
}

namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents {

class TrackAttachedEvent;

class TrackAttachedEventComponent : public Engine::Behaviour {
public:
    using VehicleBase = Vehicle::VehicleBase;

    /// Drops every OnComponentTriggered handler.
    void OnDestroy() override { OnComponentTriggered.Clear(); }

    virtual void Init(TrackAttachedEvent* trackAttachedEvent);
    virtual void Load() {}
    virtual void Reset() {}
    /// Raises OnComponentTriggered.
    virtual void Trigger(VehicleBase* vehicleBase) { OnComponentTriggered.Invoke(this, vehicleBase); }
    virtual void OnEndTrackAttachedEventTriggered(TrackAttachedEvent* /*trackAttachedEvent*/,
                                                  VehicleBase* /*vehicleBase*/) {}

    /// The owning event, set by Init (none under a zone).
    TrackAttachedEvent* GetTrackAttachedEvent() const { return m_TrackAttachedEvent.get(); }

    Tamsel::Event<TrackAttachedEventComponent*, VehicleBase*> OnComponentTriggered;

    static void DescribeFields(Engine::FieldTable<TrackAttachedEventComponent>& f);

private:
    Engine::Ref<TrackAttachedEvent> m_TrackAttachedEvent;
};

}  // namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents
