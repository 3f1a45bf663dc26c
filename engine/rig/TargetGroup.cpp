/*
 * Moves the group's transform to stand for its members. DoUpdate gathers bounds, weighted position
 * and rotation in one pass, chooses the group's position, measures the enclosing radius from it in
 * a second pass, and only then moves the transform. The frame callbacks both lead to DoUpdate, but
 * m_UpdateMethod lets just one of them through. Bounds, radius and emptiness are results of the
 * last DoUpdate, and a group counts as empty until the first.
 */
#include "engine/rig/TargetGroup.h"

#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Engine::Rig {

namespace {

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void TargetGroup::Target::DescribeFields(FieldTable<Target>& f) {
    f.Field("target", &Target::target);
    f.Field("weight", &Target::weight);
    f.Field("radius", &Target::radius);
}

// A transform already in the group is changed in place, so adding it twice does not double its
// pull on the average.
void TargetGroup::AddMember(Transform* target, float weight, float radius) {
    if (target == nullptr) return;
    const int index = FindMember(target);
    if (index >= 0) {
        m_Targets[static_cast<std::size_t>(index)].weight = weight;
        m_Targets[static_cast<std::size_t>(index)].radius = radius;
        return;
    }
    m_Targets.push_back({target, weight, radius});
}

// Members behind the removed one move down, so indices taken earlier from FindMember no longer
// hold. A null or unknown target changes nothing.
void TargetGroup::RemoveMember(Transform* target) {
    const int index = FindMember(target);
    if (index >= 0) m_Targets.erase(m_Targets.begin() + index);
}

// Null is never found, even though members whose transform is gone also read as null;
// RemoveMember(nullptr) therefore does not drop one of them.
int TargetGroup::FindMember(const Transform* target) const {
    for (std::size_t i = 0; i < m_Targets.size(); ++i)
        if (target != nullptr && m_Targets[i].target.get() == target) return static_cast<int>(i);
    return -1;
}

void TargetGroup::DoUpdate() {
    float totalWeight = 0.0f;
    Vector3 average = Vector3::zero;
    bool any = false;
    Bounds box;
    Quaternion rotation = Quaternion::identity;
    float rotationWeight = 0.0f;
    for (const Target& member : m_Targets) {
        const Transform* t = member.target.get();
        // Written as !(weight > 0) so that a NaN weight is skipped along with zero and negative
        // ones.
        if (t == nullptr || !(member.weight > 0.0f) || !std::isfinite(member.weight)) continue;
        const Vector3 p = t->position();
        if (!Finite(p)) {
            Debug::LogError("[Rig] A member of the target group " + gameObject()->name() +
                                " is not at a finite position; it is left out.",
                            this);
            continue;
        }
        const float radius = Mathf::Max(member.radius, 0.0f);
        const Bounds sphere(p, Vector3::one * (radius * 2.0f));
        // The first member replaces the box, so its default value never stretches the bounds.
        if (!any)
            box = sphere;
        else
            box.Encapsulate(sphere);
        any = true;
        totalWeight += member.weight;
        average = average + p * member.weight;
        rotationWeight += member.weight;
        // A running average: the first member's fraction is 1 and replaces the identity, and
        // weights 1 then 3 turn 0.75 of the way to the second. With three or more members the
        // result can depend on their order.
        rotation = Quaternion::Slerp(rotation, t->rotation(), member.weight / rotationWeight);
    }
    m_IsEmpty = !any || !(totalWeight > 0.0f);
    // Bounds and radius also keep their last values, so test IsEmpty() before relying on them.
    if (m_IsEmpty) return;  // the group keeps its position

    m_BoundingBox = box;
    // For members without radius at x = 0 and x = 10 with weights 1 and 3, the centre is 5 and the
    // average 7.5.
    const Vector3 position = m_PositionMode == eGroupPositionMode::GroupCenter ? box.center : average / totalWeight;
    // Needs the chosen position, hence the second pass: in the example above, the average at 7.5
    // gives a radius of 7.5.
    m_SphereRadius = 0.0f;
    for (const Target& member : m_Targets) {
        const Transform* t = member.target.get();
        if (t == nullptr || !(member.weight > 0.0f) || !Finite(t->position())) continue;
        m_SphereRadius =
            Mathf::Max(m_SphereRadius, Vector3::Distance(position, t->position()) + Mathf::Max(member.radius, 0.0f));
    }
    // Set after both passes, so members parented under the group are read before this move carries
    // them along.
    transform()->setPosition(position);
    if (m_RotationMode == eGroupRotationMode::GroupAverage) transform()->setRotation(rotation);
}

void TargetGroup::Update() {
    if (m_UpdateMethod == eGroupUpdateMethod::Update) DoUpdate();
}

void TargetGroup::LateUpdate() {
    if (m_UpdateMethod == eGroupUpdateMethod::LateUpdate) DoUpdate();
}

void TargetGroup::DescribeFields(FieldTable<TargetGroup>& f) {
    f.Field("m_PositionMode", &TargetGroup::m_PositionMode);
    f.Field("m_RotationMode", &TargetGroup::m_RotationMode);
    f.Field("m_UpdateMethod", &TargetGroup::m_UpdateMethod);
    f.Field("m_Targets", &TargetGroup::m_Targets);
}

}  // namespace Engine::Rig
