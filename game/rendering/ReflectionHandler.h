// Mirror images for shiny floors. Before each registered camera renders, the
// handler finds the ground under the bottom centre of that camera's view,
// mirrors the camera in the ground's plane, renders the scene from the
// mirrored camera into a square texture with an oblique clip plane at the
// ground (so nothing below it shows), and publishes the texture as the
// global shader texture "_ReflectionTex" for the floor shaders.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/LayerMask.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"
#include "game/rendering/ReplacementShaderData.h"

namespace Engine {
class RenderTexture;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing::Rendering {

class ReflectionHandler : public Engine::Behaviour {
public:
    static constexpr float GROUND_RAYCAST_MAX_DISTANCE = 1000.0f;
    static constexpr std::string_view MIRROR_REFLECTION_TEXTURE_NAME = "_MirrorReflection";
    static constexpr std::string_view MIRROR_CAMERA_GAME_OBJECT_NAME = "ReflectionCameraHolder";
    static constexpr std::string_view REFLECTION_TEXTURE_ID = "_ReflectionTex";
    /// The layer the ground ray hits.
    static constexpr int REFLECTION_REBOUND_LAYER = 0;

    /// Once: the mirror objects and the subscriptions to every camera's render.
    virtual void Initialize();
    /// Removes every trace: texture, camera, registrations and subscriptions.
    virtual void CleanUp();

    void RegisterCamera(Engine::Camera* targetCamera);
    void UnregisterCamera(Engine::Camera* targetCamera);

    /// The ground's transform under the bottom centre of the camera's view, or null.
    static Engine::Transform* GetGroundTransform(const Engine::Camera* targetCamera);
    /// The reflection about the plane (a, b, c, d) with a unit normal (a, b, c).
    static void CalculateReflectionMatrix(Engine::Matrix4x4& reflectionMatrix, Engine::Vector4 plane);
    /// The plane through pos + normal x offset in the camera's view space, its normal times sideSign.
    Engine::Vector4 CameraSpacePlane(const Engine::Camera* cam, Engine::Vector3 pos, Engine::Vector3 normal,
                                     float sideSign) const;

    bool IsInitialized() const { return m_IsInit; }
    Engine::Camera* ReflectionCamera() const { return m_ReflectionCamera.get(); }
    const std::shared_ptr<Engine::RenderTexture>& ReflectionTexture() const { return m_ReflectionTexture; }
    const std::vector<Engine::Ref<Engine::Camera>>& RegisteredCameras() const { return m_RegisteredCameras; }
    void SetLayerMask(Engine::LayerMask mask) { m_LayerMask = mask; }
    void SetTextureSize(int size) { m_TextureSize = size; }
    float ClipPlaneOffset() const { return m_ClipPlaneOffset; }
    ReplacementShaderData& ReplacementShader() { return m_ReplacementShaderData; }
    /// How many reflections were rendered (for the tools and the tests).
    int ReflectionRenders() const { return m_ReflectionRenders; }

    static void DescribeFields(Engine::FieldTable<ReflectionHandler>& fields);

protected:
    void OnDestroy() override { CleanUp(); }

private:
    void CreateMirrorObjects();
    void OnCameraPreRender(Engine::Camera* targetCamera);
    void OnCameraPostRender(Engine::Camera* /*camera*/) {}
    void PositionCamera(Engine::Camera* targetCamera);
    void UpdateReflections(Engine::Camera* targetCamera);

    float m_ClipPlaneOffset = 0.07f;  // how far the clip plane sits above the ground
    Engine::LayerMask m_LayerMask;    // what the reflection camera renders
    ReplacementShaderData m_ReplacementShaderData;
    Engine::Ref<Engine::Camera> m_ReflectionCamera;
    std::shared_ptr<Engine::RenderTexture> m_ReflectionTexture;
    bool m_IsInit = false;
    bool m_IsPaused = false;   // read by no operation
    int m_TextureSize = 1024;  // width and height of the reflection texture
    std::vector<Engine::Ref<Engine::Camera>> m_RegisteredCameras;
    int m_ReflectionRenders = 0;
};

}  // namespace Tamsel::Racing::Rendering
