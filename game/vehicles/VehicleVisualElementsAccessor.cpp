/*
 * Describes the accessor's fields to the engine and does the arithmetic and look-ups over them.
 * CacheAllVisualTransforms fills the transform list, BuildTransformMap derives the name map from
 * that list, and GetVisualTransform reads only the map. A change to the list is therefore
 * invisible to look-ups until the map is built again.
 */
#include "game/vehicles/VehicleVisualElementsAccessor.h"

#include <cmath>
#include <functional>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"

namespace Tamsel::Racing {

using Engine::Mathf;
using Engine::Vector3;

void CarWheelsData::CarWheelTransforms::DescribeFields(Engine::FieldTable<CarWheelTransforms>& fields) {
    fields.Field("m_WheelRoot", &CarWheelTransforms::m_WheelRoot);
    fields.Field("m_WheelPivot", &CarWheelTransforms::m_WheelPivot);
    fields.Field("m_WheelRotation", &CarWheelTransforms::m_WheelRotation);
}

void CarWheelsData::CarWheels::DescribeFields(Engine::FieldTable<CarWheels>& fields) {
    fields.Field("m_FrontRightWheel", &CarWheels::m_FrontRightWheel);
    fields.Field("m_FrontLeftWheel", &CarWheels::m_FrontLeftWheel);
    fields.Field("m_RearRightWheel", &CarWheels::m_RearRightWheel);
    fields.Field("m_RearLeftWheel", &CarWheels::m_RearLeftWheel);
    fields.Field("m_MiddleRightWheel", &CarWheels::m_MiddleRightWheel);
    fields.Field("m_MiddleLeftWheel", &CarWheels::m_MiddleLeftWheel);
}

void VehicleVisualElementsAccessor::ShellTransformInfo::DescribeFields(Engine::FieldTable<ShellTransformInfo>& fields) {
    fields.Field("m_ShellTransform", &ShellTransformInfo::m_ShellTransform);
    fields.Field("m_MinLocalEulerAngles", &ShellTransformInfo::m_MinLocalEulerAngles);
    fields.Field("m_MaxLocaleulerAngles", &ShellTransformInfo::m_MaxLocaleulerAngles);
}

// The name map is not described because it is derived data: Awake rebuilds it from
// m_AllVisualTransforms.
void VehicleVisualElementsAccessor::DescribeFields(Engine::FieldTable<VehicleVisualElementsAccessor>& fields) {
    using A = VehicleVisualElementsAccessor;
    fields.Field("m_RootTransform", &A::m_RootTransform);
    fields.Field("m_ShellTransformInfo", &A::m_ShellTransformInfo);
    fields.Field("m_AllVisualTransforms", &A::m_AllVisualTransforms);
    fields.Field("m_CarWheels", &A::m_CarWheels);
    fields.Field("m_FrontWheelsRadius", &A::m_FrontWheelsRadius);
    fields.Field("m_CalculatedFrontWheelsCircumference", &A::m_CalculatedFrontWheelsCircumference);
    fields.Field("m_RearWheelsRadius", &A::m_RearWheelsRadius);
    fields.Field("m_CalculatedRearWheelsCircumference", &A::m_CalculatedRearWheelsCircumference);
    fields.Field("m_DriftAnchor", &A::m_DriftAnchor);
    fields.Field("m_WheelieAnchor", &A::m_WheelieAnchor);
    fields.Field("m_AnimationXTransform", &A::m_AnimationXTransform);
    fields.Field("m_AnimationYTransform", &A::m_AnimationYTransform);
    fields.Field("m_AnimationZTransform", &A::m_AnimationZTransform);
    fields.Field("m_VortexAnimatorTransform", &A::m_VortexAnimatorTransform);
}

void BaseVehicleVisualController::DescribeFields(Engine::FieldTable<BaseVehicleVisualController>& fields) {
    fields.Field("m_VehicleVisualElementsAccessor", &BaseVehicleVisualController::m_VehicleVisualElementsAccessor);
}

// The sign only picks the limit and the size scales it, so the limit carries its own sign. With a
// minimum z of -10, a ratio of -0.5 gives -5, and a ratio of -3 counts as -1 and gives -10.
Vector3 VehicleVisualElementsAccessor::ShellTransformInfo::GetLocalEulerAngle(float signedRatio) const {
    const Vector3 limit = signedRatio < 0.0f ? m_MinLocalEulerAngles : m_MaxLocaleulerAngles;
    return limit * std::min(std::fabs(signedRatio), 1.0f);
}

// Angles are compared as plain numbers with no wrap at 360: with limits of -10 and 10, an input of
// 350 gives 10, not -10. Callers need to pass signed angles.
Vector3 VehicleVisualElementsAccessor::ShellTransformInfo::ClampLocalEulerAngles(Vector3 inputAngle) const {
    return Vector3(Mathf::Clamp(inputAngle.x, m_MinLocalEulerAngles.x, m_MaxLocaleulerAngles.x),
                   Mathf::Clamp(inputAngle.y, m_MinLocalEulerAngles.y, m_MaxLocaleulerAngles.y),
                   Mathf::Clamp(inputAngle.z, m_MinLocalEulerAngles.z, m_MaxLocaleulerAngles.z));
}

void VehicleVisualElementsAccessor::BuildTransformMap() {
    m_AllVisualTransformsMap.clear();
    for (const auto& transform : m_AllVisualTransforms) {
        // Empty references are skipped because the next line reads the name through the pointer.
        if (transform.get() == nullptr) continue;
        // try_emplace leaves an existing entry alone, so list order decides between equal names.
        // The map holds plain pointers and does not own the transforms.
        m_AllVisualTransformsMap.try_emplace(transform->name(), transform.get());
    }
}

Engine::Transform* VehicleVisualElementsAccessor::GetVisualTransform(std::string_view name) const {
    // The map has no transparent hash, so find needs a real std::string built from the view.
    const auto it = m_AllVisualTransformsMap.find(std::string(name));
    return it == m_AllVisualTransformsMap.end() ? nullptr : it->second;
}

// Only the list is refilled here; BuildTransformMap must follow before look-ups see the result.
// The walk puts a parent before its children: a node A with children B and D, where B has child C,
// is listed as A, B, C, D.
void VehicleVisualElementsAccessor::CacheAllVisualTransforms() {
    m_AllVisualTransforms.clear();
    // A std::function is used because the lambda has to call itself by name.
    const std::function<void(Engine::Transform*)> add = [&](Engine::Transform* t) {
        m_AllVisualTransforms.emplace_back(t);
        for (int i = 0; i < t->childCount(); ++i) add(t->GetChild(i));
    };
    add(transform());
}

void VehicleVisualElementsAccessor::ValidateCircumferences() {
    const auto fix = [](float radius, float& circumference) {
        const float expected = radius * 2.0f * Mathf::PI;
        // For a radius of 0.35 the expected value is about 2.199: a stored 2.2 is within the
        // tolerance and stays, while a stored 2.0 is replaced.
        if (std::fabs(circumference - expected) > 0.01f) circumference = expected;
    };
    fix(m_FrontWheelsRadius, m_CalculatedFrontWheelsCircumference);
    fix(m_RearWheelsRadius, m_CalculatedRearWheelsCircumference);
}

}  // namespace Tamsel::Racing
