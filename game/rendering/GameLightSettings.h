// Feeds the camera's and the car's directions to the car materials and the
// sun's and camera's positions to the ocean material every frame, and can
// publish a reflection cube map as "_CubeMapTex".
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Camera;
class Cubemap;
class Material;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class GameLightSettings : public Engine::Behaviour {
public:
    /// Publishes the reflection cube map when one is set.
    virtual void Apply();
    virtual void UpdateAllMaterials();
    /// "_ObjectForward" from the car, "_CameraRight" and "_CameraForward" from the camera.
    virtual void UpdateCarMaterial();
    /// "_SunPosition" and "_CameraPosition", with the material, camera and sun all present.
    virtual void UpdateOceanMaterial();

    void SetCamera(Engine::Camera* camera);
    void SetCar(Engine::Transform* car, std::vector<std::shared_ptr<Engine::Material>> materials);
    void SetOcean(std::shared_ptr<Engine::Material> ocean, Engine::Transform* sun);

    static void DescribeFields(Engine::FieldTable<GameLightSettings>& fields);

protected:
    void Update() override { UpdateAllMaterials(); }

private:
    Engine::Ref<Engine::Camera> m_Camera;
    std::shared_ptr<Engine::Cubemap> m_ReflectionCubeMap;
    std::vector<std::shared_ptr<Engine::Material>> m_CarMaterials;
    Engine::Ref<Engine::Transform> m_CarTransform;
    std::shared_ptr<Engine::Material> m_OceanMaterial;
    Engine::Ref<Engine::Transform> m_SunPosition;
};

}  // namespace Tamsel::Racing
