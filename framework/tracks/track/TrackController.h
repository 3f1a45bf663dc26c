// The scene-wide registry of track paths by id, created on first use as a
// hidden object, and the answer to the central question of the track model:
// at the end of the current path, which path comes next. It finds the
// current path's anchor nearest to the vehicle, looks through the path's
// connecting ids in order for an active path with an anchor within the snap
// distance, optionally skips dead-end branches, and lets the meeting anchor
// choose. A preview search answers what the real search would, and leaves
// every switch as it found it.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Gameplay::Tracks::Track {

class TrackAnchor;
class TrackPath;
class TrackPiece;

class TrackController : public Engine::Behaviour {
public:
    static constexpr float MinimumPathToPointDistance = 4.0f;
    static constexpr float DefaultSearchPathRatioIncrement = 0.01f;
    /// The name of the hidden object made when the scene has no controller.
    static constexpr const char* ObjectName = "TrackController";

    /// The shared instance: the stored live one, else the first active one in
    /// the loaded scenes, else a new hidden, never-saved object of its own.
    static TrackController* Instance();
    static bool IsInstanceNull();

    /// Number of registered paths.
    int Count() const { return m_Count; }
    /// Adds the path under its id unless the id is taken (the first stays).
    void RegisterPath(TrackPath* path);
    /// Removes the entry under the path's id when it is this path's (or dead).
    void RemovePath(TrackPath* path);
    bool ContainsPath(const TrackPath* path) const;
    void ClearPaths();
    TrackPath* GetTrackPath(const std::string& id) const;
    /// The track piece on the path's object or its nearest ancestor.
    TrackPiece* GetTrackPiece(const std::string& pathId) const;
    /// Every registered path in registration order; the same list object each call.
    const std::vector<TrackPath*>& TrackPaths();

    /// The path that follows `currentPath` at the end nearest to the vehicle
    /// (a cycling switch advances).
    TrackPath* GetNextTrackPath(Engine::Vector3 vehiclePosition, TrackPath* currentPath, bool doCycle = true,
                                bool checkForDeadEnd = true);
    /// The same answer, leaving every switch where it was.
    TrackPath* PreviewNextTrackPath(Engine::Vector3 vehiclePosition, TrackPath* currentPath, bool doCycle = true,
                                    bool checkForDeadEnd = true);
    /// The leftmost touching branch.
    TrackPath* GetNextLeftTrackPath(Engine::Vector3 vehiclePosition, TrackPath* currentPath,
                                    Engine::Vector3 vehiculeLeftDirection, bool doCycle = true,
                                    bool checkForDeadEnd = true);
    /// Every connecting path touching the end anchor, once per touching anchor.
    std::vector<TrackPath*> GetNextTrackPaths(Engine::Vector3 vehicleDirection, TrackPath* currentPath);

    /// Whether a sampled point of the path lies within the distance of the point.
    static bool IsPointOnPath(const TrackPath* path, Engine::Vector3 point,
                              float minPathToPointDistance = MinimumPathToPointDistance,
                              float pathRatioIncrement = DefaultSearchPathRatioIncrement);

    void OnDestroy() override { ClearPaths(); }

private:
    TrackAnchor* FindEndAnchorOnTrackPath(Engine::Vector3 vehiclePosition, TrackPath* path) const;
    TrackPath* FindNextTrackPath(Engine::Vector3 vehiclePosition, TrackPath* currentPath, bool doCycle = true,
                                 bool checkForDeadEnd = true, bool isPreview = false);
    TrackPath* FindNextLeftMostTrackPath(Engine::Vector3 vehiclePosition, TrackPath* currentPath,
                                         Engine::Vector3 vehiculeLeftDirection, bool doCycle = true,
                                         bool checkForDeadEnd = true, bool isPreview = false);
    TrackPath* FindNonDeadEndPath(TrackAnchor* targetAnchor, TrackAnchor* endAnchor, TrackPath* currentPath,
                                  TrackPath* connectedPath, bool doCycle, bool isPreview = false);
    static bool IsWithinSnapDistance(const TrackAnchor* a, const TrackAnchor* b);

    struct Registered {
        Engine::Ref<TrackPath> path;
        std::size_t order = 0;  // registration order, for TrackPaths
    };
    std::unordered_map<std::string, Registered> m_Registry;
    std::vector<TrackPath*> m_PathList;  // reused result of TrackPaths
    std::size_t m_NextOrder = 0;
    int m_Count = 0;
};

}  // namespace Tamsel::Gameplay::Tracks::Track
