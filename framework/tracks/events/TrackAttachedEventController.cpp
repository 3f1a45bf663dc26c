/*
 * Keeps a flat list of track-attached anchors and works out from it which events a vehicle passed
 * in one step. Anchors join and leave through the register and remove calls, and the query filters
 * the list in order by path, type and ratio. A reference reads as null once its anchor is
 * destroyed, so the query skips dead entries. Clearing is final: later registrations are ignored.
 */
#include "framework/tracks/events/TrackAttachedEventController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "framework/tracks/events/TrackAttachedEvent.h"
#include "framework/tracks/utilities/HiddenController.h"

namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents {

namespace {

Engine::Ref<TrackAttachedEventController>& TrackAttachedEventControllerInstance() {
    static Engine::Ref<TrackAttachedEventController> s_instance;
    return s_instance;
}

}  // namespace

TrackAttachedEventController* TrackAttachedEventController::Instance() {
    return Utilities::FindOrCreateHiddenController(TrackAttachedEventControllerInstance(), ObjectName, false);
}

// Looks at the stored reference alone; unlike Instance, it neither searches the scenes nor creates
// a controller.
bool TrackAttachedEventController::IsInstanceNull() { return !TrackAttachedEventControllerInstance(); }

void TrackAttachedEventController::RegisterTrackAttachedAnchor(TrackAttachedAnchor* anchor) {
    if (anchor == nullptr || m_Cleared || ContainsTrackAttachedAnchor(anchor)) return;
    m_TrackAttachedAnchors.emplace_back(anchor);
    // Count() returns this number and not the list's size, so it is refreshed whenever the list
    // changes.
    m_Count = static_cast<int>(m_TrackAttachedAnchors.size());
}

void TrackAttachedEventController::RemoveTrackAttachedAnchor(TrackAttachedAnchor* anchor) {
    // Entries of anchors destroyed without unregistering go at the same time.
    std::erase_if(m_TrackAttachedAnchors, [anchor](const Engine::Ref<TrackAttachedAnchor>& registered) {
        return registered.get() == nullptr || registered.get() == anchor;
    });
    m_Count = static_cast<int>(m_TrackAttachedAnchors.size());
}

bool TrackAttachedEventController::ContainsTrackAttachedAnchor(const TrackAttachedAnchor* anchor) const {
    return anchor != nullptr &&
           std::any_of(m_TrackAttachedAnchors.begin(), m_TrackAttachedAnchors.end(),
                       [anchor](const Engine::Ref<TrackAttachedAnchor>& registered) { return registered == anchor; });
}

void TrackAttachedEventController::ClearTrackAttachedAnchors() {
    m_TrackAttachedAnchors.clear();
    m_TrackAttachedAnchors.shrink_to_fit();
    m_Count = 0;
    // From here on RegisterTrackAttachedAnchor returns at once, even when the clearing was asked
    // for directly and not by OnDestroy.
    m_Cleared = true;
}

void TrackAttachedEventController::GetAllTrackAttachedEventBetweenRatios(
    const Track::TrackPath* startTrackPath, float ratioOnStartTrackPath, const Track::TrackPath* endTrackPath,
    float ratioOnEndTrackPath, std::vector<TrackAttachedEvent*>& results) const {
    GetAllTrackAttachedEventBetweenRatios(m_TrackAttachedAnchors, startTrackPath, ratioOnStartTrackPath, endTrackPath,
                                          ratioOnEndTrackPath, results);
}

void TrackAttachedEventController::GetAllTrackAttachedEventBetweenRatios(
    const std::vector<Engine::Ref<TrackAttachedAnchor>>& candidates, const Track::TrackPath* startTrackPath, float s,
    const Track::TrackPath* endTrackPath, float e, std::vector<TrackAttachedEvent*>& results) {
    results.clear();
    for (const auto& candidate : candidates) {
        TrackAttachedAnchor* anchor = candidate.get();
        if (anchor == nullptr) continue;
        const Track::TrackPath* path = anchor->TrackPath();
        // An anchor on a third path is skipped, so a step that leaps over a whole short path
        // reports nothing from it.
        if (path == nullptr || (path != startTrackPath && path != endTrackPath)) continue;
        auto* event = dynamic_cast<TrackAttachedEvent*>(anchor);
        if (event == nullptr) continue;
        const float r = anchor->RatioOnPath();
        bool passed;
        if (startTrackPath == endTrackPath) {
            // Moving from 0.2 to 0.5 passes an event at 0.2 but not one at 0.5; the next step,
            // starting at 0.5, reports that one. With s equal to e nothing is passed.
            passed = IsFloatBetweenTwoFloat(r, s, e);
        } else if (path == startTrackPath) {
            // Leaving from s = 0.9 passes an event at 0.95 but not one at 0.1; from s = 0.1,
            // ratios up to 0.1 count instead.
            passed = s >= 0.5f ? r >= s : r <= s;  // left through the end nearer to s
        } else {
            passed = e >= 0.5f ? r >= e : r <= e;  // came in through the end nearer to e
        }
        if (passed) results.push_back(event);
    }
}

}  // namespace Tamsel::Gameplay::Tracks::Track::AttachedEvents
