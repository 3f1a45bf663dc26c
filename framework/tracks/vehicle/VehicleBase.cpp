/*
 * Keeps a vehicle's place as a distance from the end where it entered its path, plus a flag for
 * the direction of travel; dividing by the length gives a travel ratio, which ToPathRatio turns
 * into a ratio along the path. InitPosition sets path, direction and distance in that order.
 * MoveBy then adds signed steps, asks GetNextTrackPath for a path when an end is reached, places
 * and turns the vehicle, and triggers events last. Looking ahead goes through previews, so it
 * neither uses up the queue nor turns a switch.
 */
#include "framework/tracks/vehicle/VehicleBase.h"

#include <cmath>
#include <limits>
#include "engine/content/FieldTable.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "framework/tracks/events/TrackAttachedEvent.h"
#include "framework/tracks/events/TrackAttachedEventController.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackController.h"
#include "framework/tracks/track/TrackPath.h"

namespace Tamsel::Gameplay::Tracks::Vehicle {

using Engine::Vector3;
using Track::TrackController;
using Track::TrackPath;

namespace {

// For unit vectors this is a band of about 17 degrees either side of square to the anchor; inside
// it the facing is too weak a hint and distances decide instead.
constexpr float kVehicleSideOnDot = 0.3f;
// The forward walk of the look-ahead gives up after this many path changes
// (a loop of paths without length would never use the distance up).
constexpr int kVehicleAheadMaxPathChanges = 1024;

/// num / den for a path of length den; a path without length is passed at
/// once forwards (1) and held at its entry end otherwise (0).
float VehicleRatioOn(float num, float den) {
    // The result is not clamped, because callers read a value of 1 or more, or 0 or less, as
    // having left the path: 12 on a length of 10 gives 1.2.
    if (den > 0.0f) return num / den;
    return num > 0.0f ? 1.0f : 0.0f;
}

float VehicleClampedRatioOn(float num, float den) { return Engine::Mathf::Clamp01(VehicleRatioOn(num, den)); }

Vector3 VehicleStartPointOf(TrackPath* path) {
    return path->StartAnchor ? path->StartAnchor->AnchorPosition()->position() : path->GetPointOnPath(0.0f);
}

Vector3 VehicleEndPointOf(TrackPath* path) {
    return path->EndAnchor ? path->EndAnchor->AnchorPosition()->position() : path->GetPointOnPath(1.0f);
}

}  // namespace

// NaN compares unequal even to itself, so test a returned position with isnan, not by comparing it
// with this constant.
const Vector3 VehicleBase::InvalidVector3{std::numeric_limits<float>::quiet_NaN(),
                                          std::numeric_limits<float>::quiet_NaN(),
                                          std::numeric_limits<float>::quiet_NaN()};

void VehicleBase::DescribeFields(Engine::FieldTable<VehicleBase>& f) {
    f.Field("LookAtDistance", &VehicleBase::LookAtDistance);
    f.Field("CurrentTrackPath", &VehicleBase::m_CurrentTrackPath);
    f.Field("DestinationPathIds", &VehicleBase::m_DestinationPathIds);
    f.Field("TriggerTrackAttachedEvents", &VehicleBase::m_TriggerTrackAttachedEvents);
}

void VehicleBase::SetCurrentTrackPath(TrackPath* path) {
    m_CurrentTrackPath = path;
    // Listeners run inside this call. During a path change in MoveBy they see the new path but
    // still the old distance and direction.
    OnCurrentTrackUpdated.Invoke();
}

void VehicleBase::ClearDestinationPathIds() {
    m_DestinationPathIds.clear();
    m_CurrentTrackIndex = 0;
}

void VehicleBase::SetDestinationPathIds(const std::vector<std::string>& ids) {
    if (TrackPath* path = CurrentTrackPath()) m_DestinationPathIds.push_back(path->ID);
    AddDestinationPathIds(ids);
}

void VehicleBase::AddDestinationPathId(const std::string& id) { m_DestinationPathIds.push_back(id); }

void VehicleBase::AddDestinationPathIds(const std::vector<std::string>& ids) {
    m_DestinationPathIds.insert(m_DestinationPathIds.end(), ids.begin(), ids.end());
}

void VehicleBase::InitPosition(TrackPath* initialTrackPath, Vector3 startPosition) {
    SetCurrentTrackPath(initialTrackPath);
    m_PreviousMoveByTrackPath = initialTrackPath;
    if (initialTrackPath == nullptr) return;
    // The direction must be known before the snap, which uses it to turn the nearest path ratio
    // into a distance from the entry end.
    UpdatePathDirectionNormal();
    SnapVehicleToPosition(startPosition, initialTrackPath, IncrementRatio);
    UpdateOrientation();
    m_VehicleTurnState = VehicleTurnState::Left;
}

void VehicleBase::UpdatePathDirectionNormal() {
    TrackPath* path = CurrentTrackPath();
    if (path == nullptr) return;
    const Vector3 f = transform()->forward();
    // Anchors face outward: without a start anchor, the way out of the start is
    // the path's first direction turned round.
    const Vector3 s = path->StartAnchor ? path->StartAnchor->AnchorPosition()->forward()
                                        : -path->transform()->TransformDirection(path->GetLocalForward(0.0f));
    // The start anchor's forward points out of the path, so facing against it (a dot of -0.9, say)
    // means heading for the end, and facing along it means heading back out through the start.
    const float dot = Vector3::Dot(f, s);
    if (dot < -kVehicleSideOnDot) {
        m_IsTowardEnd = true;
    } else if (dot > kVehicleSideOnDot) {
        m_IsTowardEnd = false;
    } else {
        // Side-on case: the end nearer to a point one forward vector ahead of the vehicle wins,
        // and a tie counts as toward the end.
        const Vector3 probe = transform()->position() + f;
        m_IsTowardEnd =
            Vector3::Distance(probe, VehicleStartPointOf(path)) >= Vector3::Distance(probe, VehicleEndPointOf(path));
    }
}

bool VehicleBase::MoveBy(float distance) {
    // A path change below may flip the direction, yet the ratio at the start of the step has to be
    // converted with the direction that held then.
    const bool entryTowardEnd = m_IsTowardEnd;
    TrackPath* path = CurrentTrackPath();
    if (std::fabs(distance) <= MovementThreshold || path == nullptr) return false;
    const float length = path->Length();
    m_PreviousMoveByTrackPath = path;
    m_PreviousMoveByTrackPathRatio = VehicleRatioOn(m_CurrentDistance, length);
    // Counted before the outcome is known, so a step that runs off the end of the track still adds
    // its full distance.
    m_TraveledDistance += distance;
    const float d = m_CurrentDistance + distance;
    const float r = VehicleRatioOn(d, length);
    bool moved = false;
    float p = 0.0f;
    const auto changePath = [&](bool forwards) {
        TrackPath* next = GetNextTrackPath();
        SetCurrentTrackPath(next);
        // With no next path the current path is now null: the vehicle stays where it is, this call
        // returns false, and so do later ones until a path is assigned.
        if (next == nullptr) {
            m_TrackCompleted = true;
            return;
        }
        // Reads the vehicle's position, which is still on the old path here; placing the vehicle
        // first would spoil the test of which end is nearer.
        m_IsTowardEnd = UpdatePathDirection(next);
        const float nextLength = next->Length();
        // Forwards, 12 on a path of length 10 leaves 2 on the next one. Backwards, -3 with a next
        // path of length 20 becomes 17, that is, 3 short of its exit end.
        m_CurrentDistance = forwards ? d - length : d + nextLength;
        // Only the placement is clamped. An overshoot of 15 onto a path of length 10 puts the
        // vehicle at its end but keeps 15 stored, so the next step changes path again.
        p = VehicleClampedRatioOn(m_CurrentDistance, nextLength);
        m_TrackCompleted = false;
        moved = true;
    };
    // Both ends are excluded, so landing exactly on the far end already changes path.
    if (r > 0.0f && r < 1.0f) {
        m_CurrentDistance = d;
        p = r;
        moved = true;
    } else if (r >= 1.0f) {
        changePath(true);
    } else if (!IsGoingBackwards() || IsForceStopBackwards()) {
        // With -2 stored, a later step of 5 resumes at 3, not at 5.
        m_CurrentDistance = d;  // held at the entry end until the distance is paid back
        p = 0.0f;
        moved = true;
    } else {
        changePath(false);
    }
    if (TrackPath* now = CurrentTrackPath())
        transform()->setPosition(now->GetPointOnPath(ToPathRatio(p, m_IsTowardEnd)));
    // Has to follow the placement, since the facing is measured from the vehicle's new position.
    UpdateOrientation();
    if (!moved) return false;
    if (m_TriggerTrackAttachedEvents) {
        std::vector<TrackAttachedEvent*> events = std::move(m_PassedTrackAttachedEvents);
        GetAllTrackAttachedEventBetweenRatios(m_PreviousMoveByTrackPath.get(),
                                              ToPathRatio(m_PreviousMoveByTrackPathRatio, entryTowardEnd),
                                              CurrentTrackPath(), ToPathRatio(p, m_IsTowardEnd), events);
        TriggerAllTrackAttachedEvents(&events);
        // Emptied before it is handed back, so the next step reuses the storage without triggering
        // old events again.
        events.clear();
        m_PassedTrackAttachedEvents = std::move(events);  // kept for the next step
    }
    return true;
}

void VehicleBase::UpdateOrientation() {
    TrackPath* path = CurrentTrackPath();
    if (path == nullptr || !(LookAtDistance > 0.0f)) return;
    const float length = path->Length();
    const Vector3 up =
        Vector3::Normalize(path->GetUp(ToPathRatio(VehicleClampedRatioOn(m_CurrentDistance, length), m_IsTowardEnd)));
    const float ahead = m_CurrentDistance + LookAtDistance;
    // Left unclamped so that a look-at point beyond the path shows up as a value outside 0 to 1;
    // travelling toward the start, running past the exit gives a value below 0.
    const float q = ToPathRatio(VehicleRatioOn(ahead, length), m_IsTowardEnd);
    Vector3 target;
    if (q > 0.0f && q < 1.0f) {
        target = path->GetPointOnPath(q);
    } else if (TrackPath* next = PeekNextTrackPath()) {
        // The part of the look-ahead that reaches past this path, measured from the end of the
        // next path that is nearer to the vehicle.
        const float t = VehicleRatioOn(ahead - length, next->Length());
        target = next->GetPointOnPath(Engine::Mathf::Clamp01(IsGoingTowardPathEnd(next) ? t : 1.0f - t));
    } else {
        target = path->GetPointOnPath(Engine::Mathf::Clamp01(q));
    }
    const Vector3 facing = target - transform()->position();
    if (facing.sqrMagnitude() <= Vector3::kEpsilon * Vector3::kEpsilon) return;  // nothing to face
    transform()->setRotation(Engine::Quaternion::LookRotation(facing, path->transform()->TransformDirection(up)));
}

Vector3 VehicleBase::GetAheadPosition(float distance) {
    TrackPath* ignored = nullptr;
    return GetAheadPosition(distance, ignored);
}

Vector3 VehicleBase::GetAheadPosition(float distance, TrackPath*& aheadTrackPath) {
    aheadTrackPath = nullptr;
    TrackPath* path = CurrentTrackPath();
    if (path == nullptr) return InvalidVector3;
    TrackController* controller = TrackController::Instance();
    float d = m_CurrentDistance + distance;
    const float r = VehicleRatioOn(d, path->Length());
    if (r > 0.0f && r < 1.0f) {
        aheadTrackPath = path;
        return path->GetPointOnPath(ToPathRatio(r, m_IsTowardEnd));
    }
    // The look-ahead previews the paths ahead: it never turns a switch.
    if (r <= 0.0f) {
        // Only one path back is looked at. With d at -3 and a previous path of length 10 the point
        // lies 0.3 in from its nearer end; a longer reach stops at its other end.
        const Vector3 entry = path->GetPointOnPath(ToPathRatio(0.0f, m_IsTowardEnd));
        if (IsForceStopBackwards()) {
            aheadTrackPath = path;
            return entry;
        }
        TrackPath* previous = controller->PreviewNextTrackPath(entry, path, true, true);
        if (previous == nullptr) return InvalidVector3;
        const float t = VehicleClampedRatioOn(-d, previous->Length());
        aheadTrackPath = previous;
        return previous->GetPointOnPath(IsGoingTowardPathEnd(previous) ? t : 1.0f - t);
    }
    bool towardEnd = m_IsTowardEnd;
    for (int change = 0; change < kVehicleAheadMaxPathChanges; ++change) {
        // PeekNextTrackPath would not serve here: it searches from the vehicle's position and
        // current path, while this walk needs the far end of the path it has reached.
        const Vector3 farEnd = path->GetPointOnPath(ToPathRatio(1.0f, towardEnd));
        TrackPath* next = controller->PreviewNextTrackPath(farEnd, path, true, true);
        // From 8 on a path of length 10, looking 10 ahead starts with 18. That leaves 8 for a next
        // path of length 4, which is passed, then 4 on the one after; at length 20 that is a ratio
        // of 0.2.
        d -= path->Length();
        if (next == nullptr) {
            // Updated only by this forward walk; a look-ahead that stays on the current path
            // leaves the flag as it was.
            m_HasReachedLookAtEndOfPath = true;
            aheadTrackPath = path;
            return farEnd;
        }
        m_HasReachedLookAtEndOfPath = false;
        towardEnd = IsGoingTowardPathEnd(next);
        const float t = VehicleClampedRatioOn(d, next->Length());
        if (t < 1.0f) {
            aheadTrackPath = next;
            return next->GetPointOnPath(ToPathRatio(t, towardEnd));
        }
        path = next;
    }
    aheadTrackPath = path;
    return path->GetPointOnPath(ToPathRatio(1.0f, towardEnd));
}

void VehicleBase::SnapVehicleToPosition(Vector3 positionToSnap, TrackPath* path, float incrementRatio) {
    if (path == nullptr) return;
    const float ratio = path->GetNearestPoint(positionToSnap, incrementRatio, Engine::Space::World);
    // The position comes from the current path but ratio and length from the argument, so the two
    // agree only when both are the same path, as InitPosition arranges.
    if (TrackPath* current = CurrentTrackPath()) transform()->setPosition(current->GetPointOnPath(ratio));
    m_PreviousMoveByTrackPathRatio = ratio;
    // Nearest ratio 0.2 on a path of length 30 is distance 6 when travelling toward the end and 24
    // when travelling toward the start.
    m_CurrentDistance = ToPathRatio(ratio, m_IsTowardEnd) * path->Length();
}

TrackPath* VehicleBase::GetNextTrackPath() {
    if (!m_DestinationPathIds.empty()) {
        // Any queued id lifts the backwards stop, even one that turns out to be unknown.
        m_ForceStopBackwards = false;
        const std::string id = std::move(m_DestinationPathIds.front());
        m_DestinationPathIds.erase(m_DestinationPathIds.begin());
        // An id the controller cannot find is already used up by now, and the ordinary search
        // answers instead.
        if (TrackPath* queued = TrackController::Instance()->GetTrackPath(id)) return queued;
    }
    return TrackController::Instance()->GetNextTrackPath(transform()->position(), CurrentTrackPath(), true, true);
}

TrackPath* VehicleBase::PeekNextTrackPath() {
    if (!m_DestinationPathIds.empty())
        if (TrackPath* queued = TrackController::Instance()->GetTrackPath(m_DestinationPathIds.front())) return queued;
    return TrackController::Instance()->PreviewNextTrackPath(transform()->position(), CurrentTrackPath(), true, true);
}

TrackPath* VehicleBase::GetNextTrackPathWithPosition(Vector3 givenPosition, TrackPath* trackPath) {
    return TrackController::Instance()->GetNextTrackPath(givenPosition, trackPath, true, true);
}

void VehicleBase::GetAllTrackAttachedEventBetweenRatios(TrackPath* startTrackPath, float ratioOnStartTrackPath,
                                                        TrackPath* endTrackPath, float ratioOnEndTrackPath,
                                                        std::vector<TrackAttachedEvent*>& results) {
    Track::AttachedEvents::TrackAttachedEventController::Instance()->GetAllTrackAttachedEventBetweenRatios(
        startTrackPath, ratioOnStartTrackPath, endTrackPath, ratioOnEndTrackPath, results);
}

void VehicleBase::TriggerAllTrackAttachedEvents(const std::vector<TrackAttachedEvent*>* events) {
    if (events == nullptr) return;
    for (TrackAttachedEvent* e : *events)
        if (e != nullptr && e->IsEventActive() && e->CanTriggerEvent(this)) e->Trigger(this, true);
}

Vector3 VehicleBase::GetCurrentTrackPathEnd(Vector3& direction) const {
    TrackPath* path = CurrentTrackPath();
    if (path == nullptr) return InvalidVector3;
    Track::TrackAnchor* anchor = m_IsTowardEnd ? path->EndAnchor.get() : path->StartAnchor.get();
    if (anchor == nullptr) return path->GetPointOnPath(m_IsTowardEnd ? 1.0f : 0.0f);
    // Written only when there is an anchor; with no path or no anchor the caller's value stays, so
    // it should be initialised beforehand.
    direction = anchor->AnchorPosition()->forward();
    return anchor->AnchorPosition()->position();
}

void VehicleBase::UseAlternatePath(const std::string& alternatePathName) {
    TrackPath* path = CurrentTrackPath();
    if (path == nullptr) return;
    TrackPath* alternate = path->GetAlternatePath(alternatePathName);
    if (alternate == nullptr || alternate->ID == path->ID) return;
    // Gives the alternate the same connections as the path it replaces, overwriting its own for
    // good. The vehicle itself is not moved here; the next MoveBy places it, using the alternate's
    // length.
    alternate->ConnectingPaths = path->ConnectingPaths;
    SetCurrentTrackPath(alternate);
}

bool VehicleBase::IsGoingTowardPathEnd(TrackPath* path) const {
    if (path == nullptr) return false;
    const Vector3 position = transform()->position();
    // A vehicle equally far from both ends gets false, unlike the side-on tie in
    // UpdatePathDirectionNormal.
    return Vector3::Distance(position, VehicleStartPointOf(path)) <
           Vector3::Distance(position, VehicleEndPointOf(path));
}

}  // namespace Tamsel::Gameplay::Tracks::Vehicle
