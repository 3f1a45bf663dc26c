/*
 * Feeds the shaders the values they need for reflections, the car and the ocean. The setters only
 * store references; nothing reaches a material until an update call reads the transforms. What is
 * sent are plain vectors, so the updates must be repeated whenever the car, the camera or the sun
 * moves. Apply stands apart: it sets the reflection texture for all shaders at once and is not
 * part of UpdateAllMaterials.
 */
#include "game/rendering/GameLightSettings.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Shader.h"

namespace Tamsel::Racing {

namespace {

// A w of 0 marks a direction, which a matrix's translation does not shift.
Engine::Vector4 Direction(Engine::Vector3 v) { return {v.x, v.y, v.z, 0.0f}; }

}  // namespace

void GameLightSettings::DescribeFields(Engine::FieldTable<GameLightSettings>& fields) {
    fields.Field("m_Camera", &GameLightSettings::m_Camera);
    fields.Field("m_ReflectionCubeMap", &GameLightSettings::m_ReflectionCubeMap);
    fields.Field("m_CarMaterials", &GameLightSettings::m_CarMaterials);
    fields.Field("m_CarTransform", &GameLightSettings::m_CarTransform);
    fields.Field("m_OceanMaterial", &GameLightSettings::m_OceanMaterial);
    fields.Field("m_SunPosition", &GameLightSettings::m_SunPosition);
}

void GameLightSettings::SetCamera(Engine::Camera* camera) { m_Camera = camera; }

void GameLightSettings::SetCar(Engine::Transform* car, std::vector<std::shared_ptr<Engine::Material>> materials) {
    m_CarTransform = car;
    // Replaces the whole list, so materials of the previous car get no further updates from here.
    m_CarMaterials = std::move(materials);
}

void GameLightSettings::SetOcean(std::shared_ptr<Engine::Material> ocean, Engine::Transform* sun) {
    m_OceanMaterial = std::move(ocean);
    m_SunPosition = sun;
}

void GameLightSettings::Apply() {
    // Without a cube map the global texture keeps whatever was set before.
    if (m_ReflectionCubeMap != nullptr) Engine::Shader::SetGlobalTexture("_CubeMapTex", m_ReflectionCubeMap);
}

void GameLightSettings::UpdateAllMaterials() {
    UpdateCarMaterial();
    UpdateOceanMaterial();
}

void GameLightSettings::UpdateCarMaterial() {
    const Engine::Transform* car = m_CarTransform.get();
    const Engine::Camera* camera = m_Camera.get();
    for (const std::shared_ptr<Engine::Material>& material : m_CarMaterials) {
        if (material == nullptr) continue;
        // Car and camera are checked separately, so a missing one leaves its own vectors at their
        // last values while the other's are still updated.
        if (car != nullptr) material->SetVector("_ObjectForward", Direction(car->forward()));
        if (camera != nullptr) {
            material->SetVector("_CameraRight", Direction(camera->transform()->right()));
            material->SetVector("_CameraForward", Direction(camera->transform()->forward()));
        }
    }
}

void GameLightSettings::UpdateOceanMaterial() {
    const Engine::Camera* camera = m_Camera.get();
    const Engine::Transform* sun = m_SunPosition.get();
    // Unlike the car, the ocean is updated only when all three are present, so its two positions
    // come from the same call.
    if (m_OceanMaterial == nullptr || camera == nullptr || sun == nullptr) return;
    const Engine::Vector3 s = sun->position();
    const Engine::Vector3 c = camera->transform()->position();
    m_OceanMaterial->SetVector("_SunPosition", {s.x, s.y, s.z, 0.0f});
    m_OceanMaterial->SetVector("_CameraPosition", {c.x, c.y, c.z, 0.0f});
}

}  // namespace Tamsel::Racing
