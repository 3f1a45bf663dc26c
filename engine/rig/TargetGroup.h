// A group of targets that cameras follow or look at as one: each member is a
// transform with a weight and a radius. The group's own transform moves to
// the group's position (the centre of the members' bounds, or their weighted
// average) and, when asked, to their weighted average rotation, each update
// (in Update or LateUpdate) and on request (DoUpdate). Members whose
// transform is gone, whose weight is 0 or whose position is not finite
// (logged) are left out; a group with no member left, or whose weights sum to
// 0, keeps its position.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Engine::Rig {

#define eGroupPositionMode_LIST(X) X(GroupCenter, 0) X(GroupAverage, 1)
ENGINE_ENUM(eGroupPositionMode, int, eGroupPositionMode_LIST)
#define eGroupRotationMode_LIST(X) X(Manual, 0) X(GroupAverage, 1)
ENGINE_ENUM(eGroupRotationMode, int, eGroupRotationMode_LIST)
#define eGroupUpdateMethod_LIST(X) X(Update, 0) X(LateUpdate, 1)
ENGINE_ENUM(eGroupUpdateMethod, int, eGroupUpdateMethod_LIST)

class TargetGroup : public Behaviour {
public:
    struct Target {
        Ref<Transform> target;
        float weight = 1.0f;
        float radius = 0.0f;

        static void DescribeFields(FieldTable<Target>& fields);
    };

    eGroupPositionMode m_PositionMode = eGroupPositionMode::GroupCenter;
    eGroupRotationMode m_RotationMode = eGroupRotationMode::Manual;
    eGroupUpdateMethod m_UpdateMethod = eGroupUpdateMethod::LateUpdate;
    std::vector<Target> m_Targets;

    /// Adds a member (or sets the weight and radius of one already in).
    void AddMember(Transform* target, float weight, float radius);
    void RemoveMember(Transform* target);
    /// The member's index, or -1.
    int FindMember(const Transform* target) const;

    /// Moves the group to its members now.
    void DoUpdate();
    /// No member counts (none left, or the weights sum to 0).
    bool IsEmpty() const { return m_IsEmpty; }
    /// The members' bounds (their spheres) at the last update.
    const Bounds& BoundingBox() const { return m_BoundingBox; }
    /// The sphere about the group's position that holds every member's sphere.
    float SphereRadius() const { return m_SphereRadius; }

    static void DescribeFields(FieldTable<TargetGroup>& fields);

protected:
    void Update() override;
    void LateUpdate() override;

private:
    bool m_IsEmpty = true;
    Bounds m_BoundingBox;
    float m_SphereRadius = 0.0f;
};

}  // namespace Engine::Rig
