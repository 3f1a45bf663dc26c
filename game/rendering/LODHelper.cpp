/*
 * Works out which detail level a group shows: its size and distance become a share of the view's
 * height, which is compared with each level's transition height in turn. It also keeps two static
 * settings, and setting either one registers a hook that puts its default back.
 */
#include "game/rendering/LODHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "engine/render/QualitySettings.h"

namespace KOVA::Culling {

void LODHelper::SetIsLowEnd(bool value) {
    Engine::Application::AddResetHook("KOVA.Culling.LODHelper", [] { s_IsLowEnd = false; });
    s_IsLowEnd = value;
}

void LODHelper::SetHighEndPhysicsQuery(bool (*query)()) {
    Engine::Application::AddResetHook("KOVA.Culling.LODHelper.HighEndPhysics", [] { s_HighEndPhysicsQuery = nullptr; });
    s_HighEndPhysicsQuery = query;
}

float LODHelper::GetWorldSpaceScale(const Engine::Transform& transform) {
    const Engine::Vector3 scale = transform.lossyScale();
    // Absolute values make a mirrored object count by its size: (-3, 1, 2) gives 3.
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

float LODHelper::GetWorldSpaceSize(const Engine::LODGroup& group) {
    return GetWorldSpaceScale(*group.transform()) * group.size;
}

int LODHelper::GetMaxLOD(const Engine::LODGroup& group) { return group.lodCount(); }

float LODHelper::DistanceToRelativeHeight(const Engine::Camera& camera, float distance, float size) {
    // Distance plays no part in an orthographic view: size 4 at orthographic size 10 gives 0.2.
    if (camera.orthographic) return size * 0.5f / camera.orthographicSize;
    // At 90 degrees the tangent is 1, so size 2 at distance 10 gives 0.1.
    const float halfAngle = std::tan(Engine::Mathf::Deg2Rad * camera.fieldOfView * 0.5f);
    return size * 0.5f / (distance * halfAngle);
}

float LODHelper::GetRelativeHeight(const Engine::LODGroup& group, const Engine::Camera& camera) {
    const Engine::Vector3 reference = group.transform()->TransformPoint(group.localReferencePoint);
    // A bias of 2 halves the distance and so doubles the height, which keeps finer levels visible
    // for longer.
    const float distance =
        Engine::Vector3::Distance(camera.transform()->position(), reference) / Engine::QualitySettings::lodBias();
    return DistanceToRelativeHeight(camera, distance, GetWorldSpaceSize(group));
}

int LODHelper::GetVisibleLOD(const Engine::LODGroup& group, const Engine::Camera* camera) {
    if (camera == nullptr) camera = Engine::Camera::current();
    if (camera == nullptr) camera = Engine::Camera::main();
    const auto& lods = group.GetLODs();
    if (camera == nullptr) return static_cast<int>(lods.size());
    const float height = GetRelativeHeight(group, *camera);
    // The first match wins, so levels must run from the largest transition height down. With 0.6,
    // 0.3 and 0.1, a height of 0.4 gives 1 and 0.05 gives 3.
    for (std::size_t i = 0; i < lods.size(); ++i)
        if (lods[i].screenRelativeTransitionHeight <= height) return static_cast<int>(i);
    return static_cast<int>(lods.size());
}

}  // namespace KOVA::Culling
