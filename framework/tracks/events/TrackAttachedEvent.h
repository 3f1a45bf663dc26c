// An event at a ratio on a track path: an anchor with a list of effect
// components that run, in list order, for each vehicle that passes it. An
// event may be paired with an end event further along: passing the end
// event tells this event's components that the vehicle left the stretch.
// Firing an event can switch other events off and on, and an alternator
// hands the active mark on along its list each time it fires, so that a
// track can fire a different event on each lap.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/content/EnumNames.h"
#include "engine/math/Color.h"
#include "framework/tracks/events/TrackAttachedAnchor.h"
#include "framework/tracks/events/TrackAttachedEventComponent.h"

namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents {

class TrackAttachedEvent : public TrackAttachedAnchor {
public:
    using VehicleBase = Vehicle::VehicleBase;

    /// The anchor's clean-up, then every OnTriggered handler is dropped and
    /// the subscription to the end event is removed.
    void OnDestroy() override;

    /// Active as at race start; every component gets Init(this); pairs with
    /// the end event (subscribing once).
    virtual void Init();
    virtual void Load();
    /// Active as at race start, the end-event subscription dropped until
    /// the next Init, every component reset.
    virtual void Reset();
    virtual bool CanTriggerEvent(VehicleBase* vehicleBase);
    /// Runs the components (when asked), applies the disable and enable
    /// lists and raises OnTriggered; nothing while inactive.
    virtual void Trigger(VehicleBase* vehicleBase, bool triggerComponents);
    /// The end event fired: an active event tells its components.
    void OnEndTrackAttachedEventTriggered(TrackAttachedEvent* trackAttachedEvent, VehicleBase* vehicleBase);

    /// The first component of type T, or none.
    template <typename T>
    T* GetTrackAttachedEventComponent() const {
        for (const auto& component : m_TrackAttachedEventComponents)
            if (T* typed = dynamic_cast<T*>(component.get())) return typed;
        return nullptr;
    }

    const std::string& EventId() const { return m_EventId; }
    void SetEventId(std::string id) { m_EventId = std::move(id); }
    bool IsEventActive() const { return m_IsEventActive; }
    void SetIsEventActive(bool value) { m_IsEventActive = value; }
    bool IsEventActiveOnRaceStart() const { return m_IsEventActiveOnRaceStart; }
    void SetIsEventActiveOnRaceStart(bool value) { m_IsEventActiveOnRaceStart = value; }
    bool IsListeningToEndTrackAttachedEvent() const { return m_IsListeningToEndTrackAttachedEvent; }
    std::vector<Engine::Ref<TrackAttachedEventComponent>>& TrackAttachedEventComponents() {
        return m_TrackAttachedEventComponents;
    }
    const std::vector<Engine::Ref<TrackAttachedEventComponent>>& TrackAttachedEventComponents() const {
        return m_TrackAttachedEventComponents;
    }
    TrackAttachedEvent* EndTrackAttachedEvent() const { return m_EndTrackAttachedEvent.get(); }
    void SetEndTrackAttachedEvent(TrackAttachedEvent* endEvent) { m_EndTrackAttachedEvent = endEvent; }
    TrackAttachedEvent* StartTrackAttachedEvent() const { return m_StartTrackAttachedEvent.get(); }
    std::vector<Engine::Ref<TrackAttachedEvent>>& TrackAttachedEventToDisableOnTrigger() {
        return m_TrackAttachedEventToDisableOnTrigger;
    }
    std::vector<Engine::Ref<TrackAttachedEvent>>& TrackAttachedEventToEnableOnTrigger() {
        return m_TrackAttachedEventToEnableOnTrigger;
    }
    float CircleSize() const { return m_CircleSize; }
    void SetCircleSize(float value) { m_CircleSize = value; }

    /// Raised at the end of every trigger, with the event and the vehicle.
    Tamsel::Event<TrackAttachedEvent*, VehicleBase*> OnTriggered;

    static void DescribeFields(Engine::FieldTable<TrackAttachedEvent>& f);

protected:
    /// The event's own clean-up (anchor, handlers, end event), for
    /// subclasses that replace OnDestroy.
    void CleanUpEvent();

    std::string m_EventId;
    bool m_IsEventActiveOnRaceStart = true;
    std::vector<Engine::Ref<TrackAttachedEventComponent>> m_TrackAttachedEventComponents;
    Engine::Ref<TrackAttachedEvent> m_EndTrackAttachedEvent;
    std::vector<Engine::Ref<TrackAttachedEvent>> m_TrackAttachedEventToDisableOnTrigger;
    std::vector<Engine::Ref<TrackAttachedEvent>> m_TrackAttachedEventToEnableOnTrigger;
    Engine::Ref<TrackAttachedEvent> m_StartTrackAttachedEvent;
    bool m_IsListeningToEndTrackAttachedEvent = false;
    bool m_IsEventActive = false;
    // Marker drawing in the editor only.
    bool m_ShowGizmo = true;
    std::string m_GizmoText;
    Engine::Color m_GizmoColor{1.0f, 0.0f, 0.0f, 1.0f};
    float m_CircleSize = 7.0f;

private:
    void UnsubscribeFromEndEvent();
};

#define TAMSEL_TRACK_ALTERNATOR_MODE(X) X(None, 0) X(Loop, 1) X(RepeatLast, 2)
ENGINE_ENUM(TrackAlternatorMode, int, TAMSEL_TRACK_ALTERNATOR_MODE)

/// An event that, each time it fires, moves the active mark one step along
/// its list of events.
class TrackAttachedEventAlternator : public TrackAttachedEvent {
public:
    void Trigger(VehicleBase* vehicleBase, bool triggerComponents) override;

    std::vector<Engine::Ref<TrackAttachedEvent>>& TrackAttachedEvents() { return m_TrackAttachedEvents; }
    TrackAlternatorMode AlternatorMode() const { return m_AlternatorMode; }
    void SetAlternatorMode(TrackAlternatorMode mode) { m_AlternatorMode = mode; }
    int CurrentIndex() const { return m_CurrentIndex; }

    static void DescribeFields(Engine::FieldTable<TrackAttachedEventAlternator>& f);

private:
    void SetEntryActive(int index, bool active);

    std::vector<Engine::Ref<TrackAttachedEvent>> m_TrackAttachedEvents;
    TrackAlternatorMode m_AlternatorMode = TrackAlternatorMode::Loop;
    int m_CurrentIndex = 0;
};

}  // namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents
