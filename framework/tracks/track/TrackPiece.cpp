/*
 * Maintains the links between the paths on this piece's anchors and those of other pieces, stored
 * as path ids in each path's ConnectingPaths. Linking adds the ids on both sides; the snapping
 * check drops a link once no anchors of the two paths are within snap distance, and the circular
 * check drops links between paths of the same piece. RegenerateLinks runs the whole sequence.
 */
#include "framework/tracks/track/TrackPiece.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "framework/tracks/config/TrackConfig.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackController.h"
#include "framework/tracks/track/TrackPath.h"

namespace Tamsel::Gameplay::Tracks::Track {

namespace {

void RemoveFirstPathId(std::vector<std::string>& ids, const std::string& id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it != ids.end()) ids.erase(it);
}

bool ContainsPathId(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void TrackPiece::DescribeFields(Engine::FieldTable<TrackPiece>& f) {
    f.Field("AnchorPoints", &TrackPiece::AnchorPoints);
    f.Field("Locked", &TrackPiece::Locked);
    f.Field("AfterSnapRotationLock", &TrackPiece::AfterSnapRotationLock);
    f.Field("DoDistanceCheck", &TrackPiece::DoDistanceCheck);
    f.Field("UpdateInEditor", &TrackPiece::UpdateInEditor);
}

// The returned list is a member refilled on each call, so copy it if it must outlast the next one.
// A path that sits on both of its anchors is listed once.
const std::vector<std::string>& TrackPiece::GetAllPathID() {
    CachedAllPathIDs.clear();
    for (const auto& anchor : AnchorPoints) {
        if (!anchor) continue;
        for (const auto& path : anchor->Paths)
            if (path && !ContainsPathId(CachedAllPathIDs, path->ID)) CachedAllPathIDs.push_back(path->ID);
    }
    return CachedAllPathIDs;
}

// Duplicates are kept: a path found on two of the anchors contributes its ids twice.
std::vector<std::string> TrackPiece::GetConnectingPathIDs() const {
    std::vector<std::string> ids;
    for (const auto& anchor : AnchorPoints) {
        if (!anchor) continue;
        for (const auto& path : anchor->Paths)
            if (path) ids.insert(ids.end(), path->ConnectingPaths.begin(), path->ConnectingPaths.end());
    }
    return ids;
}

// Snapping comes first, so both checks judge the links and positions it leaves.
void TrackPiece::RegenerateLinks() {
    SnapToAnchor();
    UpdateSnapping();
    CheckForCircularPath();
}

void TrackPiece::UpdateSnapping() {
    if (AnchorPoints.size() <= 1) return;
    for (const auto& anchor : AnchorPoints) {
        if (!anchor) continue;
        // A copy: the checks below may change the anchors' lists.
        const std::vector<Engine::Ref<TrackPath>> paths = anchor->Paths;
        for (const auto& path : paths) CheckSnappingForAnchor(path.get());
    }
}

// Drops links to unregistered paths, links to paths that no longer touch this one, and a link to
// itself.
void TrackPiece::CheckSnappingForAnchor(TrackPath* currentPath) {
    if (currentPath == nullptr || TrackController::IsInstanceNull() || currentPath->Anchors().empty()) return;
    TrackController* controller = TrackController::Instance();
    // Ids are collected first and erased after the loop, because erasing from ConnectingPaths
    // while iterating over it would invalidate the iterators.
    std::vector<std::string> marked;
    for (const std::string& id : currentPath->ConnectingPaths) {
        TrackPath* other = controller->GetTrackPath(id);
        if (other == nullptr) {
            marked.push_back(id);
            continue;
        }
        bool touches = false;
        for (const auto& theirs : other->Anchors())
            for (const auto& ours : currentPath->Anchors())
                if (theirs && ours &&
                    Engine::Vector3::Distance(theirs->AnchorPosition()->position(),
                                              ours->AnchorPosition()->position()) <=
                        Config::TrackConfig::GetTrackPieceSnapDistance())
                    touches = true;
        if (!touches) {
            // The other path loses its link too, so that neither side leads to a path it doesn't
            // touch.
            RemoveFirstPathId(other->ConnectingPaths, currentPath->ID);
            marked.push_back(id);
        }
    }
    // A path's anchors are at distance 0 from themselves, so the loop above sees a self link as
    // touching; it has to be marked separately.
    if (ContainsPathId(currentPath->ConnectingPaths, currentPath->ID)) marked.push_back(currentPath->ID);
    for (const std::string& id : marked) RemoveFirstPathId(currentPath->ConnectingPaths, id);
}

void TrackPiece::CheckForCircularPath() {
    const std::vector<std::string> ids = GetAllPathID();
    if (ids.empty()) return;
    for (const auto& anchor : AnchorPoints) {
        if (!anchor) continue;
        for (const auto& path : anchor->Paths) {
            if (!path) continue;
            auto& connecting = path->ConnectingPaths;
            // Each match removes the first equal id, which may sit before i. For A, B, A with A on
            // this piece, i = 2 leaves B, A; i = 1 leaves B.
            for (std::size_t i = connecting.size(); i-- > 0;)
                if (i < connecting.size() && ContainsPathId(ids, connecting[i])) {
                    // Copied because the call erases from the very vector that holds the string.
                    const std::string id = connecting[i];
                    RemoveFirstPathId(connecting, id);
                }
        }
    }
}

// Links every path of one anchor with every path of the other, in both directions. Ids already
// present are skipped, so repeated calls add nothing and the hook runs only for a real addition.
// New ids go to the end, which gives them the lowest priority.
void TrackPiece::AssignPathAnchors(TrackAnchor* thisAnchor, TrackAnchor* otherAnchor) {
    if (thisAnchor == nullptr || otherAnchor == nullptr) return;
    for (const auto& p : thisAnchor->Paths)
        for (const auto& q : otherAnchor->Paths) {
            if (!p || !q) continue;
            if (!ContainsPathId(p->ConnectingPaths, q->ID)) {
                p->ConnectingPaths.push_back(q->ID);
                p->OnTrackPathConnectionsUpdated();
            }
            if (!ContainsPathId(q->ConnectingPaths, p->ID)) {
                q->ConnectingPaths.push_back(p->ID);
                q->OnTrackPathConnectionsUpdated();
            }
        }
}

}  // namespace Tamsel::Gameplay::Tracks::Track
