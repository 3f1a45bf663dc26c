#include "game/vehicles/VehicleVisualElementsAccessor.h"

#include <cmath>
#include <functional>

#include "engine/GameObject.h"
#include "engine/math/Mathf.h"

namespace Tamsel::Racing {

using Engine::Mathf;
using Engine::Vector3;

Vector3 VehicleVisualElementsAccessor::ShellTransformInfo::GetLocalEulerAngle(float signedRatio) const {
    const Vector3 limit = signedRatio < 0.0f ? m_MinLocalEulerAngles : m_MaxLocaleulerAngles;
    return limit * std::min(std::fabs(signedRatio), 1.0f);
}

Vector3 VehicleVisualElementsAccessor::ShellTransformInfo::ClampLocalEulerAngles(Vector3 inputAngle) const {
    return Vector3(Mathf::Clamp(inputAngle.x, m_MinLocalEulerAngles.x, m_MaxLocaleulerAngles.x),
                   Mathf::Clamp(inputAngle.y, m_MinLocalEulerAngles.y, m_MaxLocaleulerAngles.y),
                   Mathf::Clamp(inputAngle.z, m_MinLocalEulerAngles.z, m_MaxLocaleulerAngles.z));
}

void VehicleVisualElementsAccessor::BuildTransformMap() {
    m_AllVisualTransformsMap.clear();
    for (const auto& transform : m_AllVisualTransforms) {
        if (transform.get() == nullptr) continue;
        m_AllVisualTransformsMap.try_emplace(transform->name(), transform.get());
    }
}

Engine::Transform* VehicleVisualElementsAccessor::GetVisualTransform(std::string_view name) const {
    const auto it = m_AllVisualTransformsMap.find(std::string(name));
    return it == m_AllVisualTransformsMap.end() ? nullptr : it->second;
}

void VehicleVisualElementsAccessor::CacheAllVisualTransforms() {
    m_AllVisualTransforms.clear();
    const std::function<void(Engine::Transform*)> add = [&](Engine::Transform* t) {
        m_AllVisualTransforms.emplace_back(t);
        for (int i = 0; i < t->childCount(); ++i) add(t->GetChild(i));
    };
    add(transform());
}

void VehicleVisualElementsAccessor::ValidateCircumferences() {
    const auto fix = [](float radius, float& circumference) {
        const float expected = radius * 2.0f * Mathf::PI;
        if (std::fabs(circumference - expected) > 0.01f) circumference = expected;
    };
    fix(m_FrontWheelsRadius, m_CalculatedFrontWheelsCircumference);
    fix(m_RearWheelsRadius, m_CalculatedRearWheelsCircumference);
}

}  // namespace Tamsel::Racing
