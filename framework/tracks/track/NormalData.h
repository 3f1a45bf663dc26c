// One entry of a track path's rotation profile: a rotation (Euler degrees)
// that holds at a distance along the path, with the ratio it is recomputed
// from when the length changes. Entries are ordered by distance.
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Gameplay::Tracks::Track {

class TrackPath;

class NormalData {
public:
    NormalData() = default;
    explicit NormalData(bool isLocked) : IsLocked(isLocked) {}
    NormalData(float distance, Engine::Vector3 normal) : Distance(distance) { SetNormal(normal); }
    /// A copy of the distance, normal, ratio and angle; not locked, not dirty.
    static NormalData CopyOf(const NormalData& data) {
        NormalData copy;
        copy.Distance = data.Distance;
        copy.m_Normal = data.m_Normal;
        copy.Ratio = data.Ratio;
        copy.m_Angle = data.m_Angle;
        return copy;
    }

    /// −1, 0 or 1 by distance.
    int CompareTo(const NormalData& other) const {
        if (Distance < other.Distance) return -1;
        if (Distance > other.Distance) return 1;
        return 0;
    }

    /// The rotation as Euler degrees (x pitch, y yaw, z roll).
    Engine::Vector3 Normal() const { return m_Normal; }
    /// Stores the normal (marking the entry dirty when it changes) and takes its z as the angle.
    void SetNormal(Engine::Vector3 normal) {
        if (normal != m_Normal) IsDirty = true;
        m_Normal = normal;
        m_Angle = normal.z;
    }
    /// The roll angle in degrees.
    float Angle() const { return m_Angle; }
    /// Stores the whole vector as the normal (angle and dirty flag untouched).
    void SetAngle(Engine::Vector3 upVector) { m_Normal = upVector; }
    /// Stores only the roll of the normal.
    void SetAngle(float angle) { m_Normal.z = angle; }

    /// Distance along the path (0 .. length) at which the rotation holds.
    float Distance = 0.0f;
    /// True for the entries at the tips.
    bool IsLocked = false;
    /// Ratio along the path; the distance is recomputed from it when the length changes.
    float Ratio = 0.0f;
    /// Set when the normal changes; never cleared here.
    bool IsDirty = false;

    static void DescribeFields(Engine::FieldTable<NormalData>& f);

private:
    float m_Angle = 0.0f;
    Engine::Vector3 m_Normal = Engine::Vector3::zero;
};

/// A named alternate of a path, authored on the template.
struct AlternateTrackPath {
    std::string PathName;
    Engine::Ref<TrackPath> Path;

    static void DescribeFields(Engine::FieldTable<AlternateTrackPath>& f);
};

}  // namespace Tamsel::Gameplay::Tracks::Track
