/*
 * Chooses which path an anchor hands out and converts its normal between angles and vectors. Awake
 * drops empty path entries and then counts the rest for the switch cycle. In cycling mode, each
 * choice may advance the stored switch position, so asking is not free of side effects unless
 * cycling is turned off in the call.
 */
#include "framework/tracks/track/TrackAnchor.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "framework/tracks/track/TrackPath.h"

namespace Tamsel::Gameplay::Tracks::Track {

namespace {
constexpr float kTrackAnchorDegToRad = 0.017453292f;
constexpr float kTrackAnchorRadToDeg = 57.29578f;
}  // namespace

void TrackAnchor::DescribeFields(Engine::FieldTable<TrackAnchor>& f) {
    f.Field("LocalNormal", &TrackAnchor::LocalNormal);
    f.Field("Paths", &TrackAnchor::Paths);
    f.Field("LeftPath", &TrackAnchor::LeftPath);
    f.Field("RightPath", &TrackAnchor::RightPath);
    f.Field("CyclePaths", &TrackAnchor::m_CyclePaths);
    f.Field("CurrentPath", &TrackAnchor::m_CurrentPath);
    f.Field("ForceTrackPath", &TrackAnchor::m_ForceTrackPath);
    f.Field("IsSnapped", &TrackAnchor::m_IsSnapped);
}

void TrackAnchor::Awake() {
    m_AnchorPosition = transform();
    // Walking backwards keeps the indices still to be visited valid after an erase. The cycle is
    // counted afterwards, so it covers just the remaining paths.
    for (std::size_t i = Paths.size(); i-- > 0;)
        if (!Paths[i]) Paths.erase(Paths.begin() + static_cast<std::ptrdiff_t>(i));
    InitializePathCycle();
}

void TrackAnchor::InitializePathCycle() {
    m_AlternatePathMaxCount = static_cast<int>(Paths.size());
    m_CurrentPath = 0;
}

TrackPath* TrackAnchor::GetTrackPath(TrackPath* preferedPath, bool doCycle) {
    if (m_ForceTrackPath) return m_ForceTrackPath.get();
    if (!m_CyclePaths) {
        if (Paths.empty()) return nullptr;
        // The preferred path is returned without checking that it is listed in Paths; use
        // ContainsTrackPath for that.
        return preferedPath != nullptr ? preferedPath : Paths.front().get();
    }
    int i = m_CurrentPath;
    // The position wraps on the next request, not when it is advanced. With three paths, a request
    // at 2 returns the third and stores 3; the following one starts again at 0.
    if (i > m_AlternatePathMaxCount - 1) m_CurrentPath = i = 0;
    // A cycle counted over more paths than the anchor still holds (or over
    // none) has no path at that position.
    TrackPath* result =
        i >= 0 && i < static_cast<int>(Paths.size()) ? Paths[static_cast<std::size_t>(i)].get() : nullptr;
    if (doCycle) ++m_CurrentPath;
    return result;
}

void TrackAnchor::RevertToPreviousPath() {
    if (!m_CyclePaths) return;
    // Stepping back from 0 goes to the last path. With no paths the position becomes -1, which
    // GetTrackPath answers with null.
    if (--m_CurrentPath < 0) m_CurrentPath = static_cast<int>(Paths.size()) - 1;
}

void TrackAnchor::SetForceTrackPath(TrackPath* path) { m_ForceTrackPath = path; }

bool TrackAnchor::ContainsTrackPath(const TrackPath* trackPath) const {
    return std::any_of(Paths.begin(), Paths.end(), [&](const Engine::Ref<TrackPath>& p) { return p == trackPath; });
}

Engine::Vector2 TrackAnchor::AngleToNormal(float angle) {
    const float a = angle * kTrackAnchorDegToRad;
    return Engine::Vector2(std::cos(a), std::sin(a)).normalized();
}

float TrackAnchor::NormalToAngle(Engine::Vector2 normal) {
    return std::atan2(normal.y, normal.x) * kTrackAnchorRadToDeg;
}

// Mirrors the normal where the anchor's world scale is negative; the normal's y follows the
// scale's z. Applying it twice restores the input, so the getter and the setter can share it.
Engine::Vector2 TrackAnchor::WithScaleSigns(Engine::Vector2 normal) const {
    const Engine::Vector3 scale = AnchorPosition()->lossyScale();
    if (scale.x < 0.0f) normal.x = -normal.x;
    if (scale.z < 0.0f) normal.y = -normal.y;
    return normal;
}

Engine::Vector2 TrackAnchor::GetWorldNormal() const { return WithScaleSigns(LocalNormal); }

void TrackAnchor::SetWorldNormal(float angle) {
    LocalNormal = WithScaleSigns(AngleToNormal(AnchorPosition()->eulerAngles().y + angle));
}

float TrackAnchor::GetWorldNormalAngle() const {
    // Undoes SetWorldNormal up to full turns: yaw 90 and angle 30 store a normal at 120, which
    // reads back as 30. The difference is not wrapped, so yaw 200 and angle 0 read back as -360.
    return NormalToAngle(GetWorldNormal()) - AnchorPosition()->eulerAngles().y;
}

}  // namespace Tamsel::Gameplay::Tracks::Track
