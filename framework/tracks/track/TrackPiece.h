// The component at the root of a track piece's object: it lists the piece's
// anchors and keeps the connection lists of the piece's paths tidy. It
// gathers the distinct ids of the paths at its anchors, links the paths of
// two meeting anchors, drops connections whose paths no longer touch (or no
// longer exist, or are the path itself) and drops links inside the piece.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Gameplay::Tracks::Track {

class TrackAnchor;
class TrackPath;

class TrackPiece : public Engine::Behaviour {
public:
    static constexpr float MinSnapDistance = 0.05f;

    /// The piece's anchors.
    std::vector<Engine::Ref<TrackAnchor>> AnchorPoints;
    bool Locked = false;
    bool AfterSnapRotationLock = false;

    /// The distinct ids of the paths at the anchors; the same list object each call.
    const std::vector<std::string>& PathIDs() { return GetAllPathID(); }
    /// Every path's ConnectingPaths, concatenated in anchor and path order, duplicates kept.
    std::vector<std::string> GetConnectingPathIDs() const;
    /// SnapToAnchor, UpdateSnapping, CheckForCircularPath.
    void RegenerateLinks();
    /// Moves nothing at run time: aligning pieces belongs to the authoring tools.
    void SnapToAnchor() {}
    /// Links every path of one anchor with every path of the other, both ways.
    void AssignPathAnchors(TrackAnchor* thisAnchor, TrackAnchor* otherAnchor);

    static void DescribeFields(Engine::FieldTable<TrackPiece>& f);

protected:
    bool DoDistanceCheck = true;
    bool UpdateInEditor = true;
    Engine::Vector3 PreviousLocalPosition = Engine::Vector3::zero;
    std::vector<std::string> CachedAllPathIDs;

private:
    static constexpr float MinTileDistance = 155.0f;

    const std::vector<std::string>& GetAllPathID();
    void UpdateSnapping();
    void CheckSnappingForAnchor(TrackPath* currentPath);
    void CheckForCircularPath();
};

}  // namespace Tamsel::Gameplay::Tracks::Track
