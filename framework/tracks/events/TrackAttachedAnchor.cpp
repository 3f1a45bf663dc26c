/*
 * Keeps an object placed and turned on a track path at a stored ratio. Awake registers it with the
 * controller and subscribes to the path's OnBezierUpdated, which leads back to SnapToCurrentRatio
 * whenever it is raised. Setting a path or a ratio only stores it; the object moves when a snap
 * follows. Every change of path also moves or drops the subscription, so that the old path stops
 * calling this anchor.
 */
#include "framework/tracks/events/TrackAttachedAnchor.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Quaternion.h"
#include "framework/core/Exceptions.h"
#include "framework/tracks/events/TrackAttachedEventController.h"
#include "framework/tracks/track/TrackPath.h"

namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents {

void TrackAttachedAnchor::DescribeFields(Engine::FieldTable<TrackAttachedAnchor>& f) {
    f.Field("TrackPath", &TrackAttachedAnchor::m_TrackPath);
    f.Field("RatioOnPath", &TrackAttachedAnchor::m_RatioOnPath);
    f.Field("IsReversed", &TrackAttachedAnchor::m_IsReversed);
    f.Field("RatioOnPathForEditor", &TrackAttachedAnchor::m_RatioOnPathForEditor);
}

void TrackAttachedAnchor::Awake() {
    TrackAttachedEventController::Instance()->RegisterTrackAttachedAnchor(this);
    if (Track::TrackPath* path = m_TrackPath.get()) Subscribe(path);
}

void TrackAttachedAnchor::OnDestroy() { CleanUpAnchor(); }

void TrackAttachedAnchor::CleanUpAnchor() {
    // Instance is asked for only after the check, as the controller may already be gone at this
    // point.
    if (!TrackAttachedEventController::IsInstanceNull())
        TrackAttachedEventController::Instance()->RemoveTrackAttachedAnchor(this);
    if (Track::TrackPath* path = m_TrackPath.get()) Unsubscribe(path);
}

void TrackAttachedAnchor::Subscribe(Track::TrackPath* path) {
    // Removing first keeps a single subscription when the same path is set again.
    path->OnBezierUpdated.Remove({this, &TrackAttachedAnchor::OnBezierPathUpdated});
    path->OnBezierUpdated.Add({this, &TrackAttachedAnchor::OnBezierPathUpdated});
}

void TrackAttachedAnchor::Unsubscribe(Track::TrackPath* path) {
    path->OnBezierUpdated.Remove({this, &TrackAttachedAnchor::OnBezierPathUpdated});
}

void TrackAttachedAnchor::SetTrackPath(Track::TrackPath* path) {
    // Refusing null before any change leaves the old path and its subscription intact when this
    // throws.
    if (path == nullptr) throw Tamsel::ArgumentNullException("value");
    if (Track::TrackPath* old = m_TrackPath.get()) Unsubscribe(old);
    m_TrackPath = path;
    Subscribe(path);
}

void TrackAttachedAnchor::SetRatioOnPath(float ratio) {
    m_RatioOnPath = ratio;
    // Keeping both copies equal stops OnRatioEdited from taking a ratio set by code for an edit.
    m_RatioOnPathForEditor = ratio;
}

void TrackAttachedAnchor::SnapToCurrentRatio() {
    Track::TrackPath* path = m_TrackPath.get();
    if (path == nullptr) return;
    transform()->setPosition(path->GetPointOnPath(m_RatioOnPath));
    Engine::Vector3 forward = path->transform()->TransformDirection(path->GetLocalForward(m_RatioOnPath));
    if (m_IsReversed) forward = -forward;
    // A direction of almost no length cannot define a rotation, so the old one stays, though the
    // position has already moved. Both sides are squared, which avoids a root.
    if (forward.sqrMagnitude() <= Engine::Vector3::kEpsilon * Engine::Vector3::kEpsilon) return;
    transform()->setRotation(Engine::Quaternion::LookRotation(forward, path->GetWorldUp(m_RatioOnPath)));
}

void TrackAttachedAnchor::OnRatioEdited() {
    if (m_RatioOnPathForEditor == m_RatioOnPath) return;
    m_RatioOnPathForEditor = m_RatioOnPath;
    SnapToCurrentRatio();
}

void TrackAttachedAnchor::SnapAnchorToClosestTrackPath(const TrackAttachedAnchorPosition& position) {
    Track::TrackPath* path = position.TrackPath.get();
    if (path == nullptr) {
        Unsnap();
        return;
    }
    SetTrackPath(path);
    // The path is searched in world space, and the ratio must be stored before the snap reads it.
    SetRatioOnPath(path->GetNearestPoint(position.TrackPathPointPosition, SnapSearchStep, Engine::Space::World));
    SnapToCurrentRatio();
}

void TrackAttachedAnchor::Unsnap() {
    if (Track::TrackPath* old = m_TrackPath.get()) Unsubscribe(old);
    // The reference is reset directly because SetTrackPath refuses null. The position is left as
    // it was.
    m_TrackPath.reset();
    SetRatioOnPath(0.0f);
    transform()->setRotation(Engine::Quaternion());
}

void TrackAttachedAnchorReverseApplyer::ReverseChildren() {
    // Sets the flag rather than toggling it, so a second call changes nothing. Rotations follow at
    // each anchor's next snap.
    for (TrackAttachedAnchor* anchor : GetComponentsInChildren<TrackAttachedAnchor>(true)) anchor->SetIsReversed(true);
}

}  // namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents
