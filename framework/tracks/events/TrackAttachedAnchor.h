// A marker at a ratio on a track path. It registers with the scene's
// track-attached event controller while it exists and follows its path when
// the path's curve is reshaped. Its facing (IsReversed) lets the game pick
// the direction of travel that fires it.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents {

class TrackAttachedAnchor : public Engine::Behaviour {
public:
    /// Where an editor pick put the anchor: the path, the world point, its
    /// screen point and the pointer's distance to it.
    struct TrackAttachedAnchorPosition {
        Engine::Ref<Track::TrackPath> TrackPath;
        Engine::Vector3 TrackPathPointPosition;
        Engine::Vector2 TrackPathPointGUIPosition;
        float DistanceFromMouse = 0.0f;
    };

    /// The ratio step of the nearest-point search that snaps an anchor to a path.
    static constexpr float SnapSearchStep = 0.01f;

    /// Registers with the controller and follows the path's reshaping.
    void Awake() override;
    /// Leaves the controller (when one exists) and the path.
    void OnDestroy() override;

    Track::TrackPath* TrackPath() const { return m_TrackPath.get(); }
    /// Moves the reshape subscription to the new path; a null path is refused.
    void SetTrackPath(Track::TrackPath* path);
    float RatioOnPath() const { return m_RatioOnPath; }
    void SetRatioOnPath(float ratio);
    bool IsReversed() const { return m_IsReversed; }
    void SetIsReversed(bool value) { m_IsReversed = value; }
    float RatioOnPathForEditor() const { return m_RatioOnPathForEditor; }

    /// Places the anchor at its ratio on the path, facing along it (against
    /// it when reversed) with the path's up.
    void SnapToCurrentRatio();
    void Resnap() { SnapToCurrentRatio(); }
    /// An editor edit of the ratio: snaps again when the ratio changed.
    void OnRatioEdited();
    /// Puts the anchor on the picked path at its nearest ratio; an empty pick unsnaps it.
    void SnapAnchorToClosestTrackPath(const TrackAttachedAnchorPosition& position);
    /// No path, ratio 0, rotation reset.
    void Unsnap();

    static void DescribeFields(Engine::FieldTable<TrackAttachedAnchor>& f);

protected:
    /// The anchor's own clean-up (controller and path), for subclasses that replace OnDestroy.
    void CleanUpAnchor();
    void OnBezierPathUpdated() { SnapToCurrentRatio(); }

private:
    void Subscribe(Track::TrackPath* path);
    void Unsubscribe(Track::TrackPath* path);

    Engine::Ref<Track::TrackPath> m_TrackPath;
    float m_RatioOnPath = 0.0f;
    bool m_IsReversed = false;
    float m_RatioOnPathForEditor = 0.0f;
};

/// Sets IsReversed on every anchor below its object (its own included).
class TrackAttachedAnchorReverseApplyer : public Engine::Behaviour {
public:
    void ReverseChildren();
};

}  // namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents
