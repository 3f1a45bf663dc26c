/*
 * Listens to the engine's camera render events and makes one extra render ahead of each registered
 * camera that has ground in view. A single hidden camera and a single texture serve all registered
 * cameras, so the image belongs to whichever camera was mirrored last and is renewed right before
 * its draw. OnCameraPreRender filters the event, PositionCamera copies the viewer's pose and lens,
 * and UpdateReflections then replaces the view and projection matrices and renders. CleanUp undoes
 * Initialize, after which Initialize may run again.
 */
#include "game/rendering/ReflectionHandler.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace Tamsel::Racing::Rendering {

void ReflectionHandler::DescribeFields(Engine::FieldTable<ReflectionHandler>& fields) {
    fields.Field("m_ClipPlaneOffset", &ReflectionHandler::m_ClipPlaneOffset);
    fields.Field("m_LayerMask", &ReflectionHandler::m_LayerMask);
    fields.Field("m_ReplacementShaderData", &ReflectionHandler::m_ReplacementShaderData);
    fields.Field("m_IsPaused", &ReflectionHandler::m_IsPaused);
    fields.Field("m_TextureSize", &ReflectionHandler::m_TextureSize);
}

void ReflectionHandler::Initialize() {
    // Several cameras may initialize the same handler; without this check each call would add the
    // handlers again and repeat the render.
    if (m_IsInit) return;
    CreateMirrorObjects();
    Engine::Camera::onPreRender.Add({this, &ReflectionHandler::OnCameraPreRender});
    Engine::Camera::onPostRender.Add({this, &ReflectionHandler::OnCameraPostRender});
    m_IsInit = true;
}

// Texture size, layer mask and replacement shader are read only while the objects are created, so
// changes to them must come before Initialize, or wait for a CleanUp and a new Initialize. The
// texture comes first because the camera takes it as its target.
void ReflectionHandler::CreateMirrorObjects() {
    if (m_ReflectionTexture == nullptr) {
        m_ReflectionTexture = std::make_shared<Engine::RenderTexture>(m_TextureSize, m_TextureSize, 16);
        m_ReflectionTexture->setName(
            std::string(MIRROR_REFLECTION_TEXTURE_NAME).append(std::to_string(GetInstanceID())));
        m_ReflectionTexture->isPowerOfTwo = true;
        m_ReflectionTexture->setHideFlags(Engine::HideFlags::DontSave);
    }
    if (m_ReflectionCamera == nullptr) {
        Engine::GameObject* holder = Engine::GameObject::Create(std::string(MIRROR_CAMERA_GAME_OBJECT_NAME));
        holder->setHideFlags(Engine::HideFlags::DontSaveInEditor);
        auto* camera = holder->AddComponent<Engine::Camera>();
        // Disabled, the camera takes no part in normal drawing; it renders only when
        // UpdateReflections calls Render.
        camera->setEnabled(false);
        camera->allowHDR = false;
        camera->allowMSAA = false;
        camera->allowDynamicResolution = false;
        camera->cullingMask = m_LayerMask;
        camera->targetTexture = m_ReflectionTexture;
        m_ReplacementShaderData.ApplyToCamera(camera);
        m_ReflectionCamera = camera;
    }
}

// Null and repeated cameras are ignored. Registering works before Initialize too, but CleanUp
// empties the list, so cameras must register again after it.
void ReflectionHandler::RegisterCamera(Engine::Camera* targetCamera) {
    if (targetCamera == nullptr) return;
    if (std::find(m_RegisteredCameras.begin(), m_RegisteredCameras.end(), targetCamera) != m_RegisteredCameras.end())
        return;
    m_RegisteredCameras.emplace_back(targetCamera);
}

void ReflectionHandler::UnregisterCamera(Engine::Camera* targetCamera) {
    std::erase(m_RegisteredCameras, Engine::Ref<Engine::Camera>(targetCamera));
}

// OnDestroy calls this as well, so it may run twice; the null checks and resets leave the second
// run nothing to destroy.
void ReflectionHandler::CleanUp() {
    if (m_ReflectionTexture != nullptr) Engine::Object::DestroyImmediate(m_ReflectionTexture.get());
    m_ReflectionTexture.reset();
    if (Engine::Camera* camera = m_ReflectionCamera.get()) Engine::Object::DestroyImmediate(camera->gameObject());
    m_ReflectionCamera = nullptr;
    m_RegisteredCameras.clear();
    Engine::Camera::onPreRender.Remove({this, &ReflectionHandler::OnCameraPreRender});
    Engine::Camera::onPostRender.Remove({this, &ReflectionHandler::OnCameraPostRender});
    m_IsInit = false;
}

void ReflectionHandler::OnCameraPreRender(Engine::Camera* targetCamera) {
    if (!m_IsInit || m_ReflectionCamera == nullptr || targetCamera == nullptr) return;
    // The mirror camera's own render can raise this event too; turning it away here keeps one
    // reflection from starting another.
    if (targetCamera == m_ReflectionCamera.get() || !targetCamera->isActiveAndEnabled()) return;
    if (std::find(m_RegisteredCameras.begin(), m_RegisteredCameras.end(), targetCamera) == m_RegisteredCameras.end())
        return;
    PositionCamera(targetCamera);
    UpdateReflections(targetCamera);
}

// The camera is attached anew on each event because the registered cameras share it. The local
// pose is zeroed so that it starts exactly at the viewer.
void ReflectionHandler::PositionCamera(Engine::Camera* targetCamera) {
    Engine::Camera* camera = m_ReflectionCamera.get();
    Engine::Transform* node = camera->transform();
    node->SetParent(targetCamera->transform(), false);
    node->setLocalPosition(Engine::Vector3(0, 0, 0));
    node->setLocalRotation(Engine::Quaternion::identity);
    camera->farClipPlane = targetCamera->farClipPlane;
    camera->nearClipPlane = targetCamera->nearClipPlane;
    camera->orthographic = targetCamera->orthographic;
    camera->orthographicSize = targetCamera->orthographicSize;
    camera->fieldOfView = targetCamera->fieldOfView;
    camera->setAspect(targetCamera->aspect());
}

// The mask 1 << 0 = 1 admits layer 0 alone. The caller takes the plane from the hit object's
// position and up axis, not from the hit point, so that object's origin should lie in its surface.
Engine::Transform* ReflectionHandler::GetGroundTransform(const Engine::Camera* targetCamera) {
    const Engine::Ray ray = targetCamera->ViewportPointToRay(Engine::Vector3(0.5f, 0.0f, 0.0f));
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(ray, hit, GROUND_RAYCAST_MAX_DISTANCE, 1 << REFLECTION_REBOUND_LAYER)) return nullptr;
    return hit.transform();
}

// Each point moves by twice its signed distance against the normal. For the plane y = 2, given as
// (0, 1, 0, -2), row 1 is (0, -1, 0, 4), so height 5 becomes -5 + 4 = -1: 3 above turns into 3
// below.
void ReflectionHandler::CalculateReflectionMatrix(Engine::Matrix4x4& m, Engine::Vector4 plane) {
    const float a = plane.x, b = plane.y, c = plane.z, d = plane.w;
    m.SetRow(0, {1.0f - 2.0f * a * a, -2.0f * a * b, -2.0f * a * c, -2.0f * a * d});
    m.SetRow(1, {-2.0f * a * b, 1.0f - 2.0f * b * b, -2.0f * b * c, -2.0f * b * d});
    m.SetRow(2, {-2.0f * a * c, -2.0f * b * c, 1.0f - 2.0f * c * c, -2.0f * c * d});
    m.SetRow(3, {0.0f, 0.0f, 0.0f, 1.0f});
}

Engine::Vector4 ReflectionHandler::CameraSpacePlane(const Engine::Camera* cam, Engine::Vector3 pos,
                                                    Engine::Vector3 normal, float sideSign) const {
    const Engine::Vector3 offsetPos = pos + normal * m_ClipPlaneOffset;
    const Engine::Matrix4x4 m = cam->worldToCameraMatrix();
    const Engine::Vector3 cpos = m.MultiplyPoint(offsetPos);
    const Engine::Vector3 cnormal = Engine::Vector3::Normalize(m.MultiplyVector(normal)) * sideSign;
    // The last term makes the plane equation zero at the offset point, which fixes the plane's
    // distance from the camera.
    return {cnormal.x, cnormal.y, cnormal.z, -Engine::Vector3::Dot(cpos, cnormal)};
}

void ReflectionHandler::UpdateReflections(Engine::Camera* targetCamera) {
    Engine::Transform* ground = GetGroundTransform(targetCamera);
    // Without ground the global texture is left as it was, so it keeps the previous image.
    if (ground == nullptr) return;
    Engine::Camera* camera = m_ReflectionCamera.get();
    const Engine::Vector3 normal = ground->up();
    const Engine::Vector3 pos = ground->position();
    // The offset lifts the mirror plane along the normal: level ground at height 2 with offset
    // 0.07 gives d = -2.07, the plane y = 2.07. CameraSpacePlane applies the same offset, so
    // mirror and clip plane coincide.
    const float d = -Engine::Vector3::Dot(normal, pos) - m_ClipPlaneOffset;
    const Engine::Vector4 reflectionPlane(normal.x, normal.y, normal.z, d);

    Engine::Matrix4x4 reflection = Engine::Matrix4x4::zero;
    CalculateReflectionMatrix(reflection, reflectionPlane);
    const Engine::Vector3 oldPosition = targetCamera->transform()->position();
    const Engine::Vector3 newPosition = reflection.MultiplyPoint(oldPosition);
    // World points are mirrored first and then taken into the viewer's space. This must precede
    // CameraSpacePlane, which reads the matrix back from this camera.
    camera->setWorldToCameraMatrix(targetCamera->worldToCameraMatrix() * reflection);

    const Engine::Vector4 clipPlane = CameraSpacePlane(camera, pos, normal, 1.0f);
    camera->setProjectionMatrix(targetCamera->CalculateObliqueMatrix(clipPlane));

    // Mirroring reverses the winding of triangles, so without inverted culling the front faces
    // would be dropped. The earlier value is restored afterwards, as the viewer's own draw
    // follows.
    const bool previousCulling = Engine::GL::invertCulling;
    Engine::GL::invertCulling = true;
    Engine::Transform* node = camera->transform();
    // The node is a child of the viewer, so the mirrored position is set in world space for the
    // render alone, then put back to the viewer's position.
    node->setPosition(newPosition);
    const Engine::Vector3 euler = targetCamera->transform()->eulerAngles();
    node->setEulerAngles(Engine::Vector3(0.0f, euler.y, euler.z));
    camera->Render();
    node->setPosition(oldPosition);
    Engine::GL::invertCulling = previousCulling;
    ++m_ReflectionRenders;

    Engine::Shader::SetGlobalTexture(REFLECTION_TEXTURE_ID, m_ReflectionTexture);
}

}  // namespace Tamsel::Racing::Rendering
