/*
 * Turns separate entry and exit events into one zone with a list of cars inside it. Initialize
 * subscribes to the piece and to the events; from then on cars arrive either through an entry
 * event or through CheckZoneEntry after attaching, and leave through an exit event or by
 * detaching. EnterZone and ExitZone run the effects, and m_VehiclesInZone keeps a car from being
 * entered twice or ended without having been recorded. CanTriggerEvents is asked anew on both
 * ways, and Unsubscribe undoes the subscriptions for re-initialising, clean-up and destruction
 * alike.
 */
#include "game/tracks/events/TrackEventRatioComponent.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "framework/tracks/events/TrackAttachedEvent.h"
#include "game/framework/services/RacingServices.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void TrackEventRatioComponent::DescribeFields(Engine::FieldTable<TrackEventRatioComponent>& f) {
    f.Field("m_TriggerAsLastPiece", &TrackEventRatioComponent::m_TriggerAsLastPiece);
    f.Field("m_ZoneEnteredEvents", &TrackEventRatioComponent::m_ZoneEnteredEvents);
    f.Field("m_ZoneExitedEvents", &TrackEventRatioComponent::m_ZoneExitedEvents);
    f.Field("m_TrackAttachedEventComponents", &TrackEventRatioComponent::m_TrackAttachedEventComponents);
    f.Field("m_TrackPieceComponent", &TrackEventRatioComponent::m_TrackPieceComponent);
}

void TrackEventRatioComponent::SetTrackPiece(TrackPieceComponent* piece) { m_TrackPieceComponent = piece; }

void TrackEventRatioComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    // Handlers from an earlier Initialize go first, so that initialising again does not leave the
    // zone subscribed to its former piece or hearing an event twice.
    Unsubscribe();
    if (TrackPieceComponent* piece = m_TrackPieceComponent.get()) {
        piece->OnVehicleTrackAttached().Add({this, &TrackEventRatioComponent::OnVehicleTrackAttached});
        piece->OnVehicleTrackDetached().Add({this, &TrackEventRatioComponent::OnVehicleTrackDetached});
        // Remembered apart from m_TrackPieceComponent, because SetTrackPiece may change that one
        // later, and the handlers must be removed from the piece they were added to.
        m_SubscribedPiece = piece;
        auto& pieceEvents = piece->TrackAttachedEvents();
        for (const auto* list : {&m_ZoneEnteredEvents, &m_ZoneExitedEvents})
            for (const auto& e : *list) {
                TrackAttachedEvent* event = e.get();
                if (event == nullptr) continue;
                // An event the piece already lists is left alone; only one that is new to the list
                // is added and initialised here. An event that stands in both zone lists is
                // therefore added once, since the second search finds it.
                if (std::find(pieceEvents.begin(), pieceEvents.end(), event) == pieceEvents.end()) {
                    pieceEvents.emplace_back(event);
                    event->Init();
                }
            }
    }
    for (const auto& e : m_ZoneEnteredEvents)
        if (TrackAttachedEvent* event = e.get())
            event->OnTriggered.Add({this, &TrackEventRatioComponent::OnZoneEntered});
    for (const auto& e : m_ZoneExitedEvents)
        if (TrackAttachedEvent* event = e.get())
            event->OnTriggered.Add({this, &TrackEventRatioComponent::OnZoneExited});
    for (const auto& c : m_TrackAttachedEventComponents)
        if (TrackAttachedEventComponent* component = c.get()) component->Init(nullptr);
    // The range starts inverted, so the first ratio sets both ends: events at 0.2 and 0.7 give 0.2
    // to 0.2, then 0.2 to 0.7. With no events it stays 1 to 0, which holds no ratio.
    m_MinTrackRatio = 1.0f;
    m_MaxTrackRatio = 0.0f;
    for (const auto* list : {&m_ZoneEnteredEvents, &m_ZoneExitedEvents})
        for (const auto& e : *list)
            if (const TrackAttachedEvent* event = e.get()) UpdateTrackRatioThreshold(event->RatioOnPath());
    m_RaceConfigurationManager = RacingServices::Get<RaceConfigurationManager>();
}

void TrackEventRatioComponent::UpdateTrackRatioThreshold(float ratio) {
    m_MinTrackRatio = std::min(m_MinTrackRatio, ratio);
    m_MaxTrackRatio = std::max(m_MaxTrackRatio, ratio);
}

void TrackEventRatioComponent::OnRaceModeInitialized() {
    GridObjectComponent::OnRaceModeInitialized();
    for (const auto& c : m_TrackAttachedEventComponents)
        if (TrackAttachedEventComponent* component = c.get()) component->Reset();
}

void TrackEventRatioComponent::CleanUp() {
    GridObjectComponent::CleanUp();
    Unsubscribe();
    // With the pointer cleared, CanTriggerEvents finds no race path and answers true until
    // Initialize fetches the service again.
    m_RaceConfigurationManager = nullptr;
}

void TrackEventRatioComponent::OnDestroy() { Unsubscribe(); }

// Can be called at any time and repeatedly: the piece reference is reset and the waiting list
// emptied, and destroyed objects are skipped. The list of cars in the zone is not touched.
void TrackEventRatioComponent::Unsubscribe() {
    if (TrackPieceComponent* piece = m_SubscribedPiece.get()) {
        piece->OnVehicleTrackAttached().Remove({this, &TrackEventRatioComponent::OnVehicleTrackAttached});
        piece->OnVehicleTrackDetached().Remove({this, &TrackEventRatioComponent::OnVehicleTrackDetached});
    }
    m_SubscribedPiece.reset();
    for (const auto& e : m_ZoneEnteredEvents)
        if (TrackAttachedEvent* event = e.get())
            event->OnTriggered.Remove({this, &TrackEventRatioComponent::OnZoneEntered});
    for (const auto& e : m_ZoneExitedEvents)
        if (TrackAttachedEvent* event = e.get())
            event->OnTriggered.Remove({this, &TrackEventRatioComponent::OnZoneExited});
    for (const auto& car : m_AwaitingAttachment)
        if (VehicleComponent* c = car.get())
            c->OnAttachedToTrack().Remove({this, &TrackEventRatioComponent::CheckZoneEntry});
    m_AwaitingAttachment.clear();
}

bool TrackEventRatioComponent::CanTriggerEvents() const {
    // Without the race configuration service the zone acts as on any other piece.
    const RacePath* path =
        m_RaceConfigurationManager != nullptr ? m_RaceConfigurationManager->ValidRacePath() : nullptr;
    // On a valid path of pieces A, B, C, a zone on C with m_TriggerAsLastPiece off gets false, and
    // one on A or B gets true. The emptiness test must come before back(), which is undefined on
    // an empty list.
    if (path == nullptr || path->TracksInPath().empty() || m_TriggerAsLastPiece) return true;
    return path->TracksInPath().back() != m_TrackPieceComponent.get();
}

bool TrackEventRatioComponent::IsVehicleInZone(const VehicleComponent* car) const {
    return car != nullptr && std::find(m_VehiclesInZone.begin(), m_VehiclesInZone.end(), car) != m_VehiclesInZone.end();
}

void TrackEventRatioComponent::EnterZone(VehicleComponent* car, TRVehicleBase* follower) {
    // The car is recorded before the permission check, so a silent zone still knows who is inside,
    // and a second entry event does not count as a new entry.
    m_VehiclesInZone.emplace_back(car);
    if (!CanTriggerEvents()) return;
    for (const auto& c : m_TrackAttachedEventComponents)
        if (TrackAttachedEventComponent* component = c.get()) component->Trigger(follower);
}

// exitEvent is null when the car detached instead of passing an exit event, so the effects are
// ended without an event to refer to.
void TrackEventRatioComponent::ExitZone(TrackAttachedEvent* exitEvent, VehicleComponent* car, TRVehicleBase* follower) {
    if (CanTriggerEvents()) {
        for (const auto& c : m_TrackAttachedEventComponents)
            if (TrackAttachedEventComponent* component = c.get())
                component->OnEndTrackAttachedEventTriggered(exitEvent, follower);
    }
    // Runs even when the effects were not allowed to act, so the car can enter again later.
    // References to destroyed cars are swept out in the same pass.
    std::erase_if(m_VehiclesInZone, [car](const Engine::Ref<VehicleComponent>& v) { return !v || v == car; });
}

void TrackEventRatioComponent::OnZoneEntered(TrackAttachedEvent* /*trackAttachedEvent*/, VehicleBase* vehicleBase) {
    auto* follower = dynamic_cast<TRVehicleBase*>(vehicleBase);
    VehicleComponent* car = follower != nullptr ? follower->GetVehicleComponent() : nullptr;
    // A zone may have several entry events; the first one passed takes the car in, and the others
    // change nothing while it stays inside.
    if (car == nullptr || IsVehicleInZone(car)) return;
    EnterZone(car, follower);
}

void TrackEventRatioComponent::OnZoneExited(TrackAttachedEvent* trackAttachedEvent, VehicleBase* vehicleBase) {
    auto* follower = dynamic_cast<TRVehicleBase*>(vehicleBase);
    VehicleComponent* car = follower != nullptr ? follower->GetVehicleComponent() : nullptr;
    // Passing an exit event without having been recorded in the zone ends nothing.
    if (car == nullptr || !IsVehicleInZone(car)) return;
    ExitZone(trackAttachedEvent, car, follower);
}

void TrackEventRatioComponent::OnVehicleTrackDetached(VehicleComponent* car) {
    // Comes before the zone test, since a waiting car must stop being listened to whether or not
    // it is in the zone. A null car is handled inside the call.
    StopAwaitingAttachment(car);
    if (car == nullptr || !IsVehicleInZone(car)) return;
    ExitZone(nullptr, car, car->VehicleBase());
}

void TrackEventRatioComponent::OnVehicleTrackAttached(VehicleComponent* car) {
    if (car == nullptr) return;
    TrackPieceComponent* piece = m_TrackPieceComponent.get();
    // A car already on the piece's tracks has a ratio to test at once; otherwise the test is put
    // off until the car reports its attachment to a track.
    if (piece != nullptr && piece->IsVehicleOnTracks(car->VehicleBase())) {
        CheckZoneEntry(car);
        return;
    }
    if (!IsVehicleInZone(car)) m_VehiclesInZone.emplace_back(car);
    car->OnAttachedToTrack().Add({this, &TrackEventRatioComponent::CheckZoneEntry});
    // The list mirrors the subscription made above, one entry per car, so that Unsubscribe can
    // find the cars to detach from.
    if (std::find(m_AwaitingAttachment.begin(), m_AwaitingAttachment.end(), car) == m_AwaitingAttachment.end())
        m_AwaitingAttachment.emplace_back(car);
}

void TrackEventRatioComponent::StopAwaitingAttachment(VehicleComponent* car) {
    if (car == nullptr) return;
    car->OnAttachedToTrack().Remove({this, &TrackEventRatioComponent::CheckZoneEntry});
    std::erase_if(m_AwaitingAttachment, [car](const Engine::Ref<VehicleComponent>& v) { return !v || v == car; });
}

void TrackEventRatioComponent::CheckZoneEntry(VehicleComponent* car) {
    TrackPieceComponent* piece = m_TrackPieceComponent.get();
    TRVehicleBase* follower = car != nullptr ? car->VehicleBase() : nullptr;
    // Leaving here keeps a waiting car subscribed: attachment to a track that is not this piece's
    // does not end the wait.
    if (piece == nullptr || follower == nullptr || !piece->IsVehicleOnTracks(follower)) return;
    StopAwaitingAttachment(car);
    float r = follower->GetCurrentTrackRatio();
    // On a piece connected backwards the car's ratio is mirrored before it is compared with the
    // events' ratios, so 0.3 becomes 0.7.
    if (piece->IsConnectedBackwards()) r = 1.0f - r;
    for (const auto& e : m_ZoneEnteredEvents) {
        TrackAttachedEvent* event = e.get();
        // Being between the ratios is not enough: CanTriggerEvent can still refuse, for instance
        // when the car travels against the event's direction. The first event that accepts settles
        // the matter, and the rest are not tried.
        if (event == nullptr || !IsWithinEventRatios(event, follower, r) || !event->CanTriggerEvent(follower)) continue;
        if (!IsVehicleInZone(car)) EnterZone(car, follower);
        return;
    }
}

bool TrackEventRatioComponent::IsWithinEventRatios(const TrackAttachedEvent* event, const TRVehicleBase* follower,
                                                   float ratio) const {
    // Ratios are comparable only along one path, so an event on another lane is ruled out first.
    if (event->TrackPath() != follower->CurrentTrackPath()) return false;
    const TrackAttachedEvent* end = event->EndTrackAttachedEvent();
    // An entry event without an end event has no stretch of its own and borrows the range of the
    // whole zone.
    if (end == nullptr) return m_MinTrackRatio <= ratio && ratio <= m_MaxTrackRatio;
    const TrackPieceComponent* piece = m_TrackPieceComponent.get();
    if (piece == nullptr || event->IsReversed() != piece->IsConnectedBackwards()) return false;
    // A reversed event has its end at the lower ratio, so the two are sorted: an event at 0.8
    // ending at 0.3 covers 0.3 to 0.8, and a car at 0.5 is inside. Both bounds count as inside.
    const float lo = std::min(event->RatioOnPath(), end->RatioOnPath());
    const float hi = std::max(event->RatioOnPath(), end->RatioOnPath());
    return lo <= ratio && ratio <= hi;
}

}  // namespace Tamsel::Racing
