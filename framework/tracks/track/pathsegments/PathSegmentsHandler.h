// Cuts a distance-defined track path's precalculated points into runs about
// one segment unit long (the track configuration's), and answers whether a
// local point lies near one of the runs' middle points.
#pragma once

#include <cmath>
#include <limits>
#include <vector>

#include "engine/Object.h"
#include "framework/tracks/track/pathsegments/PathSegment.h"

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Gameplay::Tracks::Track::PathSegments {

class PathSegmentsHandler {
public:
    const std::vector<PathSegment>& PathSegments() const { return m_PathSegments; }

    void Initialize(Track::TrackPath* trackPath);
    void CleanUp();
    Track::TrackPath* GetTrackPath() const;

    /// Rebuilds every run. A spacing or unit that is not positive makes none.
    void GeneratePathSegments(const std::vector<Engine::Vector3>& pathPoints, float distanceBetweenPoints,
                              Track::TrackPath* trackPath);
    /// True when some run's middle point is within the square root of the
    /// threshold (the default threshold when the override is not a number).
    bool IsPointWithinBounds(Engine::Vector3 localPosition,
                             float overrideMinDistanceSquaredMagnitude = std::numeric_limits<float>::quiet_NaN());

    bool HasData() const { return m_HasData; }
    float MinDistanceSquaredMagnitude() const { return m_MinDistanceSquaredMagnitude; }

protected:
    PathSegment CreatePathSegment(const std::vector<Engine::Vector3>& pathPoints, int startIndex, int endIndex,
                                  Track::TrackPath* trackPath) const;
    void SetPathSegments(std::vector<PathSegment> segments) { m_PathSegments = std::move(segments); }

private:
    Engine::Ref<Track::TrackPath> m_TrackPath;  // the path whose points the runs describe
    std::vector<PathSegment> m_PathSegments;
    bool m_HasData = false;                      // true after the first generation
    Engine::Vector3 m_TempVector;                // scratch of the bounds test
    float m_MinDistanceSquaredMagnitude = 0.0f;  // the default squared radius of the bounds test
};

}  // namespace Tamsel::Gameplay::Tracks::Track::PathSegments
