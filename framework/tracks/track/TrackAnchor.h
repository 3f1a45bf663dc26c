// An end of one or more track paths (a fork has several on one anchor). It
// lists those paths and chooses which one a follower takes on arriving: a
// forced path, a cycling switch position, the path the caller prefers, or
// the first path. Anchors face outward from the paths they end.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"

namespace Tamsel::Gameplay::Tracks::Track {

class TrackPath;

class TrackAnchor : public Engine::Behaviour {
public:
    /// The anchor object's own transform (set at creation).
    Engine::Transform* AnchorPosition() const { return m_AnchorPosition ? m_AnchorPosition.get() : transform(); }

    /// The anchor's normal in its local plane (authoring aid).
    Engine::Vector2 LocalNormal{1.0f, 0.0f};
    /// The paths with an end here; paths append themselves when they assign their anchors.
    std::vector<Engine::Ref<TrackPath>> Paths;
    /// Authored references; nothing reads them.
    Engine::Ref<TrackPath> LeftPath, RightPath;

    /// Missing paths are dropped and the switch cycle is set up.
    void Awake() override;

    /// The anchor's choice (see the .cpp); none when it has no path to give.
    TrackPath* GetTrackPath(TrackPath* preferedPath = nullptr, bool doCycle = true);
    /// Steps a cycling switch back by one.
    void RevertToPreviousPath();
    /// Sets or clears (with null) the forced path.
    void SetForceTrackPath(TrackPath* path);
    bool ContainsTrackPath(const TrackPath* trackPath) const;

    /// The switch position: an index into Paths (it may hold the count between calls).
    int CurrentPathIndex() const { return m_CurrentPath; }
    void SetCurrentPathIndex(int index) { m_CurrentPath = index; }
    bool IsSnapped() const { return m_IsSnapped; }
    void SetIsSnapped(bool value) { m_IsSnapped = value; }
    bool CyclePaths() const { return m_CyclePaths; }
    void SetCyclePaths(bool value) { m_CyclePaths = value; }

    // Normal operations (authoring aids).
    static Engine::Vector2 AngleToNormal(float angle);
    static float NormalToAngle(Engine::Vector2 normal);
    void SetLocalNormal(float angle) { LocalNormal = AngleToNormal(angle); }
    void SetLocalNormal(Engine::Vector2 normal) { LocalNormal = normal; }
    float GetLocalNormalAngle() const { return NormalToAngle(LocalNormal); }
    Engine::Vector2 GetWorldNormal() const;
    void SetWorldNormal(float angle);
    float GetWorldNormalAngle() const;

    static void DescribeFields(Engine::FieldTable<TrackAnchor>& f);

protected:
    /// The cycle takes the number of paths of this moment; the switch starts at 0.
    void InitializePathCycle();

private:
    Engine::Vector2 WithScaleSigns(Engine::Vector2 normal) const;

    Engine::Ref<Engine::Transform> m_AnchorPosition;
    bool m_CyclePaths = false;                // a cycling switch
    int m_AlternatePathMaxCount = 0;          // paths in the cycle, counted at creation
    int m_CurrentPath = 0;                    // the switch position
    Engine::Ref<TrackPath> m_ForceTrackPath;  // always the choice when set
    bool m_IsSnapped = false;                 // flag for authoring tools
};

}  // namespace Tamsel::Gameplay::Tracks::Track
