// The scene's registry of track-attached anchors, and the answer to the
// follower's question after each step: which events lie between its old
// position and its new one. The answer goes into a list the caller owns, so
// effects that move other cars (which query again while the first answer is
// being worked through) never overwrite it; a caller that keeps its list
// allocates nothing per step.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents {

class TrackAttachedAnchor;
class TrackAttachedEvent;

class TrackAttachedEventController : public Engine::Behaviour {
public:
    /// The name of the hidden object made when the scene has no controller.
    static constexpr const char* ObjectName = "TrackAttachedEventController";

    /// The scene's controller: the stored live one, else the first active one
    /// in the loaded scenes, else a new hidden, never-saved object of its own.
    static TrackAttachedEventController* Instance();
    static bool IsInstanceNull();

    /// Empties the registry for good: a destroyed controller takes no more anchors.
    void OnDestroy() override { ClearTrackAttachedAnchors(); }

    /// Appends the anchor unless it is registered already.
    void RegisterTrackAttachedAnchor(TrackAttachedAnchor* anchor);
    void RemoveTrackAttachedAnchor(TrackAttachedAnchor* anchor);
    bool ContainsTrackAttachedAnchor(const TrackAttachedAnchor* anchor) const;
    void ClearTrackAttachedAnchors();
    /// The number of registered anchors.
    int Count() const { return m_Count; }
    /// Every registered anchor, in registration order.
    const std::vector<Engine::Ref<TrackAttachedAnchor>>& TrackAttachedAnchors() const { return m_TrackAttachedAnchors; }

    /// Fills `results` (emptied first) with the registered events passed by a
    /// step from ratio s on the start path to ratio e on the end path (path
    /// ratios), in registration order; inactive events are included. On one
    /// path the start ratio counts as passed and the end ratio does not. A
    /// step across a path end is judged by the halves of the two paths: the
    /// vehicle left the start path through the end nearer to s and came into
    /// the end path through the end nearer to e, so a step must not cover
    /// more than half of either path for its events to be found exactly.
    void GetAllTrackAttachedEventBetweenRatios(const Track::TrackPath* startTrackPath, float ratioOnStartTrackPath,
                                               const Track::TrackPath* endTrackPath, float ratioOnEndTrackPath,
                                               std::vector<TrackAttachedEvent*>& results) const;
    /// The same query over a list of candidates instead of the registry.
    static void GetAllTrackAttachedEventBetweenRatios(const std::vector<Engine::Ref<TrackAttachedAnchor>>& candidates,
                                                      const Track::TrackPath* startTrackPath,
                                                      float ratioOnStartTrackPath, const Track::TrackPath* endTrackPath,
                                                      float ratioOnEndTrackPath,
                                                      std::vector<TrackAttachedEvent*>& results);

    /// For every registered event in order, its first component of type T when it has one.
    template <typename T>
    std::vector<T*> GetTrackAttachedEventComponent() const;

    /// For b1 <= b2: b1 <= value < b2; otherwise b1 >= value > b2. The first
    /// boundary is inside the range, the second is not.
    static bool IsFloatBetweenTwoFloat(float value, float boundary1, float boundary2) {
        return boundary1 <= boundary2 ? (boundary1 <= value && value < boundary2)
                                      : (boundary1 >= value && value > boundary2);
    }

private:
    std::vector<Engine::Ref<TrackAttachedAnchor>> m_TrackAttachedAnchors;
    int m_Count = 0;
    bool m_Cleared = false;  // destroyed: no more registrations
};

}  // namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents

#include "framework/tracks/events/TrackAttachedEvent.h"

namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents {

template <typename T>
std::vector<T*> TrackAttachedEventController::GetTrackAttachedEventComponent() const {
    std::vector<T*> found;
    for (const auto& anchor : m_TrackAttachedAnchors)
        if (auto* e = dynamic_cast<TrackAttachedEvent*>(anchor.get()))
            if (T* component = e->GetTrackAttachedEventComponent<T>()) found.push_back(component);
    return found;
}

}  // namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents
