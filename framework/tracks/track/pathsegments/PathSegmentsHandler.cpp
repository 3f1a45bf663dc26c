/*
 * Splits a list of local points into overlapping runs and answers nearness queries against them.
 * GeneratePathSegments chooses the run length, walks the list once and has CreatePathSegment
 * measure each run; the new runs replace the old ones. IsPointWithinBounds then scans the stored
 * runs with the squared radius that generation left behind, so before the first generation it
 * finds nothing. The path given to Initialize is kept for GetTrackPath, while generation works on
 * the path passed to it.
 */
#include "framework/tracks/track/pathsegments/PathSegmentsHandler.h"

#include <algorithm>

#include "framework/tracks/config/TrackConfig.h"
#include "framework/tracks/track/TrackPath.h"

namespace Tamsel::Gameplay::Tracks::Track::PathSegments {

using Config::TrackConfig;
using Engine::Vector3;

void PathSegmentsHandler::Initialize(Track::TrackPath* trackPath) { m_TrackPath = trackPath; }

// Lets go of the path alone: the runs, the squared radius and the data flag stay, so the bounds
// test still answers from the last generation.
void PathSegmentsHandler::CleanUp() { m_TrackPath = nullptr; }

Track::TrackPath* PathSegmentsHandler::GetTrackPath() const { return m_TrackPath.get(); }

void PathSegmentsHandler::GeneratePathSegments(const std::vector<Vector3>& pathPoints, float distanceBetweenPoints,
                                               Track::TrackPath* trackPath) {
    const float unit = TrackConfig::GetSegmentDistancePerUnit();
    m_MinDistanceSquaredMagnitude = unit * unit;
    m_PathSegments.clear();
    // Set ahead of the early return, so it is true even when the input yields no runs.
    m_HasData = true;
    const int n = static_cast<int>(pathPoints.size());
    // A spacing or unit that is not positive would divide by zero below: no runs.
    if (n <= 1 || !(distanceBetweenPoints > 0.0f) || !(unit > 0.0f) || trackPath == nullptr) return;
    // With 101 points, spacing 1 and unit 10 this gives ceil(10.1) = 11 runs; each then takes
    // ceil(101 / 11) = 10 points, a step of 9.
    const int segmentCount =
        std::max(1, static_cast<int>(std::ceil(static_cast<float>(n) * distanceBetweenPoints / unit)));
    // At least two points per run keeps the step at 1 or more; a step of 0 would divide by zero in
    // the reserve and never advance the loop.
    const int pointsPerRun =
        std::max(2, static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(segmentCount))));
    const int step = pointsPerRun - 1;
    m_PathSegments.reserve(static_cast<std::size_t>(n / step + 1));
    for (int start = 0;;) {
        int end = std::min(start + step, n - 1);
        // In the 101-point example the runs are 0–9, 9–18 and so on; the last would be 90–99, so
        // it is stretched to 90–100.
        if (end == n - 2) end = n - 1;  // no run of a single gap at the tail
        m_PathSegments.push_back(CreatePathSegment(pathPoints, start, end, trackPath));
        if (end == n - 1) break;
        // The next run starts on this run's last point, which leaves no gap between neighbours.
        start = end;
    }
}

PathSegment PathSegmentsHandler::CreatePathSegment(const std::vector<Vector3>& pathPoints, int startIndex, int endIndex,
                                                   Track::TrackPath* trackPath) const {
    const auto at = [&](int i) { return pathPoints[static_cast<std::size_t>(i)]; };
    Vector3 low = at(startIndex), high = at(startIndex);
    for (int i = startIndex + 1; i <= endIndex; ++i) {
        low = Vector3::Min(low, at(i));
        high = Vector3::Max(high, at(i));
    }
    const float pad = TrackConfig::GetSegmentBoundsPadding();
    const Vector3 padding(pad, pad, pad);
    const Vector3 size = (high + padding) - (low - padding);
    const Vector3 center = (low - padding) + size * 0.5f;
    // The caller has ruled out lists shorter than two points, so this divisor is at least 1.
    const float g = static_cast<float>(pathPoints.size() - 1);
    const float startRatio = static_cast<float>(startIndex) / g;
    const float endRatio = static_cast<float>(endIndex) / g;
    const int mid = startIndex + (endIndex - startIndex) / 2;
    // An odd number of gaps has no middle point: run 0–9 takes the mean of points 4 and 5, while
    // run 90–100 takes point 95.
    const Vector3 middle = (endIndex - startIndex) % 2 != 0 ? (at(mid) + at(mid + 1)) * 0.5f : at(mid);
    const Vector3 localForward = Vector3::Normalize(at(endIndex) - middle);
    const Engine::Transform* frame = trackPath->transform();
    // Both ends go through the transform as it stands now, so turning the path later leaves this
    // stored direction unchanged until the runs are rebuilt.
    const Vector3 worldForward =
        Vector3::Normalize(frame->TransformPoint(at(endIndex)) - frame->TransformPoint(middle));
    PathSegment segment;
    segment.Initialize(center, size, startIndex, endIndex, startRatio, endRatio, middle, localForward, worldForward,
                       trackPath->GetUp(startRatio));
    return segment;
}

bool PathSegmentsHandler::IsPointWithinBounds(Vector3 localPosition, float overrideMinDistanceSquaredMagnitude) {
    // NaN marks "no override", which leaves 0 usable as a real threshold that matches just the
    // middle point itself.
    const float threshold = std::isnan(overrideMinDistanceSquaredMagnitude) ? m_MinDistanceSquaredMagnitude
                                                                            : overrideMinDistanceSquaredMagnitude;
    for (const PathSegment& segment : m_PathSegments) {
        // Distance is measured to the middle point; the run's padded box plays no part here.
        m_TempVector = segment.MiddlePoint() - localPosition;
        if (m_TempVector.sqrMagnitude() <= threshold) return true;
    }
    return false;
}

}  // namespace Tamsel::Gameplay::Tracks::Track::PathSegments
