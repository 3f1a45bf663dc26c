/*
 * Runs events on a track that pass a trigger on to their components, switch other events on or off
 * and can be paired with an end event. Init sets the starting state and subscribes to the end
 * event; Trigger then does the work while the event is active, and Reset restores the starting
 * state and drops that subscription. Because of this, Init has to run again after Reset before the
 * end event is heard. The alternator builds on Trigger to hand the active state along a list of
 * events.
 */
#include "framework/tracks/events/TrackAttachedEvent.h"

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents {

void TrackAttachedEventComponent::DescribeFields(Engine::FieldTable<TrackAttachedEventComponent>& f) {
    f.Field("TrackAttachedEvent", &TrackAttachedEventComponent::m_TrackAttachedEvent);
}

void TrackAttachedEvent::DescribeFields(Engine::FieldTable<TrackAttachedEvent>& f) {
    f.Field("EventId", &TrackAttachedEvent::m_EventId);
    f.Field("IsEventActiveOnRaceStart", &TrackAttachedEvent::m_IsEventActiveOnRaceStart);
    f.Field("TrackAttachedEventComponents", &TrackAttachedEvent::m_TrackAttachedEventComponents);
    f.Field("EndTrackAttachedEvent", &TrackAttachedEvent::m_EndTrackAttachedEvent);
    f.Field("TrackAttachedEventToDisableOnTrigger", &TrackAttachedEvent::m_TrackAttachedEventToDisableOnTrigger);
    f.Field("TrackAttachedEventToEnableOnTrigger", &TrackAttachedEvent::m_TrackAttachedEventToEnableOnTrigger);
    f.Field("ShowGizmo", &TrackAttachedEvent::m_ShowGizmo);
    f.Field("GizmoText", &TrackAttachedEvent::m_GizmoText);
    f.Field("GizmoColor", &TrackAttachedEvent::m_GizmoColor);
    f.Field("CircleSize", &TrackAttachedEvent::m_CircleSize);
}

void TrackAttachedEventAlternator::DescribeFields(Engine::FieldTable<TrackAttachedEventAlternator>& f) {
    f.Field("TrackAttachedEvents", &TrackAttachedEventAlternator::m_TrackAttachedEvents);
    f.Field("AlternatorMode", &TrackAttachedEventAlternator::m_AlternatorMode);
    f.Field("CurrentIndex", &TrackAttachedEventAlternator::m_CurrentIndex);
}

void TrackAttachedEvent::OnDestroy() { CleanUpEvent(); }

// Does the anchor's clean-up itself, since OnDestroy here replaces the anchor's. Clearing
// OnTriggered drops the start events that listen to this one, and the last call removes this event
// from its own end event.
void TrackAttachedEvent::CleanUpEvent() {
    CleanUpAnchor();
    OnTriggered.Clear();
    UnsubscribeFromEndEvent();
}

void TrackAttachedEvent::UnsubscribeFromEndEvent() {
    if (TrackAttachedEvent* end = m_EndTrackAttachedEvent.get())
        end->OnTriggered.Remove({this, &TrackAttachedEvent::OnEndTrackAttachedEventTriggered});
}

void TrackAttachedEvent::Init() {
    m_IsEventActive = m_IsEventActiveOnRaceStart;
    for (const auto& component : m_TrackAttachedEventComponents)
        if (TrackAttachedEventComponent* c = component.get()) c->Init(this);
    if (TrackAttachedEvent* end = m_EndTrackAttachedEvent.get()) {
        // Add removes an equal handler first, so a second Init subscribes once.
        end->OnTriggered.Add({this, &TrackAttachedEvent::OnEndTrackAttachedEventTriggered});
        // Gives the end event a way back to its start. If two events share one end event, the
        // later Init wins this field, while both stay subscribed.
        end->m_StartTrackAttachedEvent = this;
    }
}

void TrackAttachedEvent::Load() {
    for (const auto& component : m_TrackAttachedEventComponents)
        if (TrackAttachedEventComponent* c = component.get()) c->Load();
}

void TrackAttachedEvent::Reset() {
    m_IsEventActive = m_IsEventActiveOnRaceStart;
    UnsubscribeFromEndEvent();
    // A component destroyed or left unset in the list is skipped, as Init and Load do.
    for (const auto& component : m_TrackAttachedEventComponents)
        if (TrackAttachedEventComponent* c = component.get()) c->Reset();
}

// The vehicle plays no part in this version; the active flag alone decides.
bool TrackAttachedEvent::CanTriggerEvent(VehicleBase* /*vehicleBase*/) { return m_IsEventActive; }

// The active flag is checked once at the start, so an event in its own disable list still finishes
// this trigger and notifies its listeners.
void TrackAttachedEvent::Trigger(VehicleBase* vehicleBase, bool triggerComponents) {
    if (!m_IsEventActive) return;
    if (m_EndTrackAttachedEvent) m_IsListeningToEndTrackAttachedEvent = true;
    if (triggerComponents) {
        for (const auto& component : m_TrackAttachedEventComponents)
            if (TrackAttachedEventComponent* c = component.get()) c->Trigger(vehicleBase);
    }
    // Disabling comes before enabling, so an event in both lists ends up active.
    for (const auto& other : m_TrackAttachedEventToDisableOnTrigger)
        if (TrackAttachedEvent* e = other.get()) e->m_IsEventActive = false;
    for (const auto& other : m_TrackAttachedEventToEnableOnTrigger)
        if (TrackAttachedEvent* e = other.get()) e->m_IsEventActive = true;
    OnTriggered.Invoke(this, vehicleBase);
}

void TrackAttachedEvent::OnEndTrackAttachedEventTriggered(TrackAttachedEvent* trackAttachedEvent,
                                                          VehicleBase* vehicleBase) {
    // An event switched off since its trigger, for instance by its own disable list, does not pass
    // the end on to its components.
    if (!m_IsEventActive) return;
    m_IsListeningToEndTrackAttachedEvent = false;
    for (const auto& component : m_TrackAttachedEventComponents)
        if (TrackAttachedEventComponent* c = component.get())
            c->OnEndTrackAttachedEventTriggered(trackAttachedEvent, vehicleBase);
}

void TrackAttachedEventAlternator::SetEntryActive(int index, bool active) {
    // Out-of-range indices are ignored on purpose: in None mode the index rests one past the last
    // entry.
    if (index < 0 || index >= static_cast<int>(m_TrackAttachedEvents.size())) return;
    if (TrackAttachedEvent* e = m_TrackAttachedEvents[static_cast<std::size_t>(index)].get())
        e->SetIsEventActive(active);
}

void TrackAttachedEventAlternator::Trigger(VehicleBase* vehicleBase, bool triggerComponents) {
    TrackAttachedEvent::Trigger(vehicleBase, triggerComponents);
    const int n = static_cast<int>(m_TrackAttachedEvents.size());
    if (n == 0) return;
    // A reference, so each step below is stored in m_CurrentIndex for the next trigger.
    int& i = m_CurrentIndex;
    switch (m_AlternatorMode) {
        case TrackAlternatorMode::Loop:
            // Switching off comes before switching on so that a list of one entry ends up active.
            // With three entries the index runs 0, 1, 2, 0.
            SetEntryActive(i, false);
            i = (i + 1 >= n) ? 0 : i + 1;
            SetEntryActive(i, true);
            break;
        case TrackAlternatorMode::RepeatLast:
            // The last entry stays active from here on; with three entries the index stops at 2.
            if (i >= n - 1) return;
            SetEntryActive(i, false);
            ++i;
            SetEntryActive(i, true);
            break;
        case TrackAlternatorMode::None:
            SetEntryActive(i, false);
            // After the last entry nothing is active any more. With three entries the index goes
            // from 2 to 3 and stays there on later triggers.
            if (i + 1 >= n) {
                i = n;
                return;
            }
            ++i;
            SetEntryActive(i, true);
            break;
    }
}

void TrackAttachedEventComponent::Init(TrackAttachedEvent* trackAttachedEvent) {
    // Init of the owning event passes itself in, which replaces a value that was set through the
    // field table.
    m_TrackAttachedEvent = trackAttachedEvent;
}

}  // namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents
