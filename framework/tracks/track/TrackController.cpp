/*
 * Keeps a registry of track paths by ID and answers which path follows when a vehicle reaches the
 * end of its current one. A search takes the current path's anchor nearest to the vehicle,
 * resolves the connecting IDs through the registry, and looks for anchors within snap distance of
 * that end. The meeting anchor then makes the choice, which may turn its switch. Connected paths
 * must therefore be registered before they can be found, and previews put the meeting switch back
 * afterwards.
 */
#include "framework/tracks/track/TrackController.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "framework/tracks/config/TrackConfig.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackPath.h"
#include "framework/tracks/track/TrackPiece.h"
#include "framework/tracks/utilities/HiddenController.h"

namespace Tamsel::Gameplay::Tracks::Track {

using Engine::Vector3;

namespace {

// Holds the shared reference without creating a controller, so IsInstanceNull can test it with no
// side effect.
Engine::Ref<TrackController>& TrackControllerInstance() {
    static Engine::Ref<TrackController> s_Instance;
    return s_Instance;
}

/// Puts a cycling switch back where a preview found it.
class TrackSwitchRestore {
public:
    // The anchor must not be null even when inactive, since its index is read either way. An
    // inactive guard keeps a null anchor and restores nothing.
    TrackSwitchRestore(TrackAnchor* anchor, bool active)
        : m_Anchor(active ? anchor : nullptr), m_Index(anchor->CurrentPathIndex()) {}
    ~TrackSwitchRestore() {
        if (m_Anchor != nullptr) m_Anchor->SetCurrentPathIndex(m_Index);
    }
    // A copy would write the saved index a second time, possibly after a later turn of the switch.
    TrackSwitchRestore(const TrackSwitchRestore&) = delete;
    TrackSwitchRestore& operator=(const TrackSwitchRestore&) = delete;

private:
    TrackAnchor* m_Anchor;
    int m_Index;
};

}  // namespace

TrackController* TrackController::Instance() {
    // A never-saved object outlives scene loads, as its registry must.
    return Utilities::FindOrCreateHiddenController(TrackControllerInstance(), ObjectName, true);
}

bool TrackController::IsInstanceNull() { return !TrackControllerInstance(); }

void TrackController::RegisterPath(TrackPath* path) {
    if (path == nullptr) return;
    // An existing entry is left as it is by try_emplace, so a live path keeps both its ID and its
    // place in the order. A second path with the same ID is not registered while the first one
    // lives.
    auto [it, added] = m_Registry.try_emplace(path->ID, Registered{path, m_NextOrder});
    if (added || !it->second.path) it->second = Registered{path, m_NextOrder++};  // a dead entry gives way
    m_Count = static_cast<int>(m_Registry.size());
}

void TrackController::RemovePath(TrackPath* path) {
    if (path == nullptr) return;
    // The lookup uses the current ID, so a path whose ID changed after registering is not found
    // under its old one.
    auto it = m_Registry.find(path->ID);
    // Only the path's own entry goes: another live path registered under
    // the same text keeps its place.
    if (it != m_Registry.end() && (it->second.path == path || !it->second.path)) m_Registry.erase(it);
    m_Count = static_cast<int>(m_Registry.size());
}

bool TrackController::ContainsPath(const TrackPath* path) const {
    // Tests the ID alone: the result is also true when a different path is registered under it.
    return path != nullptr && m_Registry.contains(path->ID);
}

void TrackController::ClearPaths() {
    m_Registry.clear();
    m_PathList.clear();
    m_Count = 0;
}

TrackPath* TrackController::GetTrackPath(const std::string& id) const {
    auto it = m_Registry.find(id);
    return it == m_Registry.end() ? nullptr : it->second.path.get();
}

TrackPiece* TrackController::GetTrackPiece(const std::string& pathId) const {
    TrackPath* path = GetTrackPath(pathId);
    return path == nullptr ? nullptr : path->gameObject()->GetComponentInParent<TrackPiece>(true);
}

// Rebuilds the list on each call, leaving out dead entries and sorting by registration order. The
// returned reference is to a shared member, so a later call or ClearPaths changes its contents;
// copy it to keep it.
const std::vector<TrackPath*>& TrackController::TrackPaths() {
    m_PathList.clear();
    std::vector<const Registered*> ordered;
    ordered.reserve(m_Registry.size());
    for (const auto& [id, entry] : m_Registry)
        if (entry.path) ordered.push_back(&entry);
    std::sort(ordered.begin(), ordered.end(),
              [](const Registered* a, const Registered* b) { return a->order < b->order; });
    for (const Registered* entry : ordered) m_PathList.push_back(entry->path.get());
    return m_PathList;
}

// Neither anchor may be null. A gap exactly equal to the snap distance still counts as touching.
bool TrackController::IsWithinSnapDistance(const TrackAnchor* a, const TrackAnchor* b) {
    return Vector3::Distance(a->AnchorPosition()->position(), b->AnchorPosition()->position()) <=
           Config::TrackConfig::GetTrackPieceSnapDistance();
}

TrackAnchor* TrackController::FindEndAnchorOnTrackPath(Vector3 vehiclePosition, TrackPath* path) const {
    if (path == nullptr) return nullptr;
    TrackAnchor* nearest = nullptr;
    float best = 0.0f;
    for (const auto& anchor : path->Anchors()) {
        if (!anchor) continue;
        const float d = Vector3::Distance(anchor->AnchorPosition()->position(), vehiclePosition);
        // The strict comparison lets the first listed anchor win a tie.
        if (nearest == nullptr || d < best) {
            nearest = anchor.get();
            best = d;
        }
    }
    return nearest;
}

TrackPath* TrackController::GetNextTrackPath(Vector3 vehiclePosition, TrackPath* currentPath, bool doCycle,
                                             bool checkForDeadEnd) {
    return FindNextTrackPath(vehiclePosition, currentPath, doCycle, checkForDeadEnd, false);
}

TrackPath* TrackController::PreviewNextTrackPath(Vector3 vehiclePosition, TrackPath* currentPath, bool doCycle,
                                                 bool checkForDeadEnd) {
    return FindNextTrackPath(vehiclePosition, currentPath, doCycle, checkForDeadEnd, true);
}

TrackPath* TrackController::GetNextLeftTrackPath(Vector3 vehiclePosition, TrackPath* currentPath,
                                                 Vector3 vehiculeLeftDirection, bool doCycle, bool checkForDeadEnd) {
    return FindNextLeftMostTrackPath(vehiclePosition, currentPath, vehiculeLeftDirection, doCycle, checkForDeadEnd,
                                     false);
}

// Returns the choice at the first connecting path that meets the end, so the order of
// ConnectingPaths sets the priority. With checkForDeadEnd, a path that leads onward is tried
// first; if there is none, the ordinary choice is still given, even if it is a dead end.
TrackPath* TrackController::FindNextTrackPath(Vector3 vehiclePosition, TrackPath* currentPath, bool doCycle,
                                              bool checkForDeadEnd, bool isPreview) {
    TrackAnchor* endAnchor = FindEndAnchorOnTrackPath(vehiclePosition, currentPath);
    if (endAnchor == nullptr) return nullptr;
    const std::size_t count = currentPath->ConnectingPaths.size();
    // The size is read again each round, so a list that shrinks during the search is not overrun,
    // and entries added meanwhile are not visited.
    for (std::size_t c = 0; c < count && c < currentPath->ConnectingPaths.size(); ++c) {
        TrackPath* connected = GetTrackPath(currentPath->ConnectingPaths[c]);
        if (connected == nullptr) continue;
        for (const auto& target : connected->Anchors()) {
            if (!target || !connected->IsPathActive() || !IsWithinSnapDistance(endAnchor, target.get())) continue;
            // A preview puts the meeting switch back however often it turned.
            const TrackSwitchRestore restore(target.get(), doCycle && isPreview);
            if (checkForDeadEnd)
                if (TrackPath* open =
                        FindNonDeadEndPath(target.get(), endAnchor, currentPath, connected, doCycle, isPreview))
                    return open;
            if (TrackPath* result = target->GetTrackPath(connected, doCycle)) return result;
            // One meeting anchor per connected path is enough; if it gives no path, the search
            // moves on to the next connection.
            break;
        }
    }
    return nullptr;
}

// Asks the switch once per listed path until a candidate leads on to something other than the
// current path. When cycling, each attempt turns the switch: with three paths at position 1, where
// only the third leads on, the second attempt returns it and leaves the position at 3. Without
// cycling, the switch stays where it is.
TrackPath* TrackController::FindNonDeadEndPath(TrackAnchor* targetAnchor, TrackAnchor* endAnchor,
                                               TrackPath* currentPath, TrackPath* connectedPath, bool doCycle,
                                               bool /*isPreview*/) {
    const std::size_t tries = targetAnchor->Paths.size();
    for (std::size_t attempt = 0; attempt < tries; ++attempt) {
        TrackPath* candidate = targetAnchor->GetTrackPath(connectedPath, doCycle);
        if (candidate == nullptr) continue;
        for (const auto& far : candidate->Anchors()) {
            if (!far || IsWithinSnapDistance(far.get(), endAnchor)) continue;
            // Looks one step past the candidate's far end with cycling off, so switches further
            // along are not turned, and with the dead-end check off, so the search does not go
            // deeper.
            TrackPath* next = FindNextTrackPath(far->AnchorPosition()->position(), candidate, false, false, false);
            if (next != nullptr && next != currentPath) return candidate;
        }
    }
    return nullptr;
}

// Picks the touching path whose far end lies furthest to the left. For left (-1, 0, 0) and far
// ends offset by (-3, 0, 5) and (2, 0, 5), the leans are 3 and -2, so the first wins. If no path
// qualifies, the last choice made by a touching anchor is returned.
TrackPath* TrackController::FindNextLeftMostTrackPath(Vector3 vehiclePosition, TrackPath* currentPath,
                                                      Vector3 vehiculeLeftDirection, bool doCycle, bool checkForDeadEnd,
                                                      bool isPreview) {
    TrackAnchor* endAnchor = FindEndAnchorOnTrackPath(vehiclePosition, currentPath);
    if (endAnchor == nullptr) return nullptr;
    // A lean must exceed -1 to be chosen, so a path bending further right than that is reached
    // through the fallback.
    float best = -1.0f;
    TrackPath* chosen = nullptr;
    TrackPath* fallback = nullptr;
    const Vector3 endPosition = endAnchor->AnchorPosition()->position();
    for (const std::string& id : currentPath->ConnectingPaths) {
        TrackPath* connected = GetTrackPath(id);
        if (connected == nullptr || connected->Anchors().empty()) continue;
        bool touched = false, deadEnd = false;
        float lean = std::numeric_limits<float>::lowest();
        for (const auto& anchor : connected->Anchors()) {
            if (!anchor) continue;
            if (IsWithinSnapDistance(anchor.get(), endAnchor) && connected->IsPathActive()) {
                const TrackSwitchRestore restore(anchor.get(), doCycle && isPreview);
                // This request turns a cycling switch even if a path is later chosen by its lean.
                fallback = anchor->GetTrackPath(connected, doCycle);
                touched = true;
            } else {
                lean = Vector3::Dot(vehiculeLeftDirection, anchor->AnchorPosition()->position() - endPosition);
                if (checkForDeadEnd &&
                    FindNextTrackPath(anchor->AnchorPosition()->position(), connected, false, false, false) == nullptr)
                    deadEnd = true;
            }
        }
        // Without an anchor away from the meeting point, lean keeps the lowest float and cannot
        // pass this test.
        if (touched && lean > best && !deadEnd) {
            best = lean;
            chosen = connected;
        }
    }
    return chosen != nullptr ? chosen : fallback;
}

std::vector<TrackPath*> TrackController::GetNextTrackPaths(Vector3 vehicleDirection, TrackPath* currentPath) {
    std::vector<TrackPath*> out;
    // The first argument is used as a position here, to find the nearest end of the current path.
    TrackAnchor* endAnchor = FindEndAnchorOnTrackPath(vehicleDirection, currentPath);
    if (endAnchor == nullptr) return out;
    for (const std::string& id : currentPath->ConnectingPaths) {
        TrackPath* connected = GetTrackPath(id);
        if (connected == nullptr) continue;
        // Inactive paths are listed too, and no switch is turned. A path with two anchors at this
        // end appears twice.
        for (const auto& anchor : connected->Anchors())
            if (anchor && IsWithinSnapDistance(anchor.get(), endAnchor)) out.push_back(connected);
    }
    return out;
}

bool TrackController::IsPointOnPath(const TrackPath* path, Vector3 point, float minPathToPointDistance,
                                    float pathRatioIncrement) {
    if (path == nullptr) return false;
    // A zero step would never end the loop, so zero, negative and NaN steps are replaced by the
    // default.
    if (!(pathRatioIncrement > 0.0f)) pathRatioIncrement = DefaultSearchPathRatioIncrement;
    float best = std::numeric_limits<float>::max();
    // Just the sampled points are measured, so the step limits the accuracy: 0.25 tests ratios 0,
    // 0.25, 0.5, 0.75 and 1, while 0.3 stops at about 0.9 and leaves out the end.
    for (float ratio = 0.0f; ratio <= 1.0f; ratio += pathRatioIncrement)
        best = std::min(best, Vector3::Distance(path->GetPointOnPath(ratio), point));
    return best <= minPathToPointDistance;
}

}  // namespace Tamsel::Gameplay::Tracks::Track
