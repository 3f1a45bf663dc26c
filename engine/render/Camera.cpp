/*
 * Keeps the list of enabled cameras and supplies the matrices and coordinate conversions that go
 * with them. Points pass from world to view space, through the projection to viewport coordinates
 * from 0 to 1, and through the pixel rectangle to the screen; the inverse functions walk the same
 * chain backwards. Aspect, view and projection are computed on demand unless a setter has stored
 * an override. Drawing itself is handed to RenderPipeline.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/CameraRenderHook.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"

namespace Engine {

Tamsel::Event<Camera*> Camera::onPreCull;
Tamsel::Event<Camera*> Camera::onPreRender;
Tamsel::Event<Camera*> Camera::onPostRender;

namespace {
struct CameraState {
    std::vector<Camera*> cameras;  // in enable order
    Camera* current = nullptr;
};

CameraState& CameraStatics() {
    static CameraState s_State;
    static bool s_Hooked = [] {
        // The camera list is left alone: cameras leave it through OnDisable or their destructor,
        // and those still enabled must stay listed.
        Application::AddResetHook("Engine.Camera", [] {
            Camera::onPreCull.Clear();
            Camera::onPreRender.Clear();
            Camera::onPostRender.Clear();
            CameraStatics().current = nullptr;
        });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

// Size in pixels of what the camera draws to: its target texture if it has one, else the screen.
Vector2 TargetSize(const Camera& camera) {
    if (camera.targetTexture)
        return {static_cast<float>(camera.targetTexture->width()), static_cast<float>(camera.targetTexture->height())};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}
}  // namespace

void CameraRenderHook::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Graphics::Blit(source, destination);
}

Camera::Camera() = default;

Camera::~Camera() {
    auto& s = CameraStatics();
    // Repeats what OnDisable does, so that no pointer to a dead camera stays in the list if that
    // was not called.
    std::erase(s.cameras, this);
    if (s.current == this) s.current = nullptr;
}

void Camera::OnEnable() {
    auto& s = CameraStatics();
    // A second enable must not list the camera twice, or it would be returned twice by
    // GetAllCameras.
    if (std::find(s.cameras.begin(), s.cameras.end(), this) == s.cameras.end()) s.cameras.push_back(this);
    RenderPipeline::EnsureFrameSteps();
}

void Camera::OnDisable() { std::erase(CameraStatics().cameras, this); }

float Camera::aspect() const {
    if (m_HasAspect) return m_Aspect;
    const Rect r = pixelRect();
    // An empty rectangle gives 1, which avoids a division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

void Camera::setAspect(float aspect) {
    m_Aspect = aspect;
    m_HasAspect = true;
}

// Clamps the edges rather than the size, so a rectangle that hangs over the target is cut off.
// With x = -0.25 and width = 1 on a target 800 pixels wide, the edges are 0 and 0.75: 600 pixels
// starting at 0.
Rect Camera::pixelRect() const {
    const Vector2 size = TargetSize(*this);
    const float x0 = Mathf::Clamp01(rect.x);
    const float y0 = Mathf::Clamp01(rect.y);
    const float x1 = Mathf::Clamp01(rect.x + rect.width);
    const float y1 = Mathf::Clamp01(rect.y + rect.height);
    return {x0 * size.x, y0 * size.y, std::max(0.0f, x1 - x0) * size.x, std::max(0.0f, y1 - y0) * size.y};
}

void Camera::setPixelRect(Rect pixels) {
    const Vector2 size = TargetSize(*this);
    // Without a target size there is nothing to divide by, so the rectangle stays as it was.
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    rect = {pixels.x / size.x, pixels.y / size.y, pixels.width / size.x, pixels.height / size.y};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (m_HasWorldToCamera) return m_WorldToCamera;
    const Transform* t = transform();
    // Built with unit scale, so scaling the object does not distort the view.
    const Matrix4x4 cameraToWorld =
        t ? Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one) : Matrix4x4::identity;
    // The camera faces its own +z while view space looks down -z, hence the flip: a point 5 units
    // ahead gets a view z of -5.
    return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) * cameraToWorld.inverse();
}

void Camera::setWorldToCameraMatrix(const Matrix4x4& matrix) {
    m_WorldToCamera = matrix;
    m_HasWorldToCamera = true;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (m_HasProjection) return m_Projection;
    const float a = aspect();
    // orthographicSize is half the height of the view: size 5 with aspect 2 covers -10 to 10
    // across and -5 to 5 up.
    if (orthographic)
        return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                                nearClipPlane, farClipPlane);
    // The clamp keeps the angle off 0 and 180 degrees, where the projection degenerates.
    return Matrix4x4::Perspective(Mathf::Clamp(fieldOfView, 0.00001f, 179.0f), a, nearClipPlane, farClipPlane);
}

void Camera::setProjectionMatrix(const Matrix4x4& matrix) {
    m_Projection = matrix;
    m_HasProjection = true;
}

// Replaces the third row of the projection so that the given view-space plane becomes the near
// plane. A point is on the near plane where clip z + w = 0, and after the change z + w is the dot
// product of the point with the scaled plane `c`.
Matrix4x4 Camera::CalculateObliqueMatrix(Vector4 clipPlane) const {
    Matrix4x4 m = projectionMatrix();
    auto sign = [](float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); };
    // The corner of the far plane on the side the clip plane's normal points to. Its clip w is 1,
    // and scaling the plane to a dot product of 2 gives it z = 2 - 1 = 1, so that this corner
    // stays on the far plane.
    const Vector4 q = m.inverse() * Vector4(sign(clipPlane.x), sign(clipPlane.y), 1.0f, 1.0f);
    const float dot = Vector4::Dot(clipPlane, q);
    // No scale exists when the corner lies in the plane, so the plain projection is returned.
    if (dot == 0.0f) return m;
    const Vector4 c = clipPlane * (2.0f / dot);
    m.m20 = c.x - m.m30;
    m.m21 = c.y - m.m31;
    m.m22 = c.z - m.m32;
    m.m23 = c.w - m.m33;
    return m;
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
    const Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
    const float w = clip.w != 0.0f ? clip.w : 1e-20f;
    // Maps clip -1..1 to 0..1, so the centre is 0.5. z is the distance in front of the camera in
    // world units, negative behind it, and is what ViewportToWorldPoint expects back.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

namespace {
/// The view-space points of a viewport position on the near and far planes.
void NearFar(const Camera& camera, Vector2 viewport, Vector3& nearPoint, Vector3& farPoint) {
    // Undoes the projection at depths -1 and 1, the near and far planes. A viewport x of 0.75
    // becomes 0.5 in clip terms.
    const Matrix4x4 inverse = camera.projectionMatrix().inverse();
    const float x = viewport.x * 2.0f - 1.0f;
    const float y = viewport.y * 2.0f - 1.0f;
    nearPoint = inverse.MultiplyPoint(Vector3(x, y, -1.0f));
    farPoint = inverse.MultiplyPoint(Vector3(x, y, 1.0f));
}
}  // namespace

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    Vector3 nearPoint, farPoint;
    NearFar(*this, Vector2(position.x, position.y), nearPoint, farPoint);
    const float targetZ = -position.z;
    Vector3 view = nearPoint;
    const float dz = farPoint.z - nearPoint.z;
    // Slides along the line between the two points until the depth matches, which serves
    // perspective and orthographic cameras alike. With near z -1, far z -101 and a distance of 51,
    // the factor is (-51 + 1) / -100 = 0.5. It is not clamped, so distances outside the planes
    // extrapolate.
    if (std::abs(dz) > 1e-12f) view = nearPoint + (farPoint - nearPoint) * ((targetZ - nearPoint.z) / dz);
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    const Rect r = pixelRect();
    // A rectangle without width or height answers 0 on that axis instead of dividing by zero.
    return {r.width != 0.0f ? (position.x - r.x) / r.width : 0.0f,
            r.height != 0.0f ? (position.y - r.y) / r.height : 0.0f, position.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    const Rect r = pixelRect();
    return {r.x + position.x * r.width, r.y + position.y * r.height, position.z};
}

Ray Camera::ViewportPointToRay(Vector3 position) const {
    Vector3 nearPoint, farPoint;
    NearFar(*this, Vector2(position.x, position.y), nearPoint, farPoint);
    const Matrix4x4 toWorld = cameraToWorldMatrix();
    // The ray starts on the near plane, not at the camera's position.
    const Vector3 origin = toWorld.MultiplyPoint3x4(nearPoint);
    const Vector3 end = toWorld.MultiplyPoint3x4(farPoint);
    return Ray(origin, end - origin);
}

Ray Camera::ScreenPointToRay(Vector3 position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

void Camera::Render() { RenderPipeline::RenderCamera(*this); }

void Camera::RenderWithShader(std::shared_ptr<Shader> shader, std::string_view replacementTag) {
    // Saved first because SetReplacementShader overwrites both; they are put back after the one
    // render, so a lasting replacement survives this call.
    auto previousShader = m_ReplacementShader;
    auto previousTag = m_ReplacementTag;
    SetReplacementShader(std::move(shader), replacementTag);
    Render();
    m_ReplacementShader = std::move(previousShader);
    m_ReplacementTag = std::move(previousTag);
}

void Camera::SetReplacementShader(std::shared_ptr<Shader> shader, std::string_view replacementTag) {
    m_ReplacementShader = std::move(shader);
    m_ReplacementTag = std::string(replacementTag);
}

void Camera::ResetReplacementShader() {
    m_ReplacementShader.reset();
    m_ReplacementTag.clear();
}

void Camera::CopyFrom(const Camera& other) {
    if (&other == this) return;
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    fieldOfView = other.fieldOfView;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
    rect = other.rect;
    targetTexture = other.targetTexture;
    targetDisplay = other.targetDisplay;
    depth = other.depth;
    clearFlags = other.clearFlags;
    backgroundColor = other.backgroundColor;
    cullingMask = other.cullingMask;
    eventMask = other.eventMask;
    allowHDR = other.allowHDR;
    allowMSAA = other.allowMSAA;
    allowDynamicResolution = other.allowDynamicResolution;
    useOcclusionCulling = other.useOcclusionCulling;
    depthTextureMode = other.depthTextureMode;
    std::copy(std::begin(other.layerCullDistances), std::end(other.layerCullDistances), std::begin(layerCullDistances));
    layerCullSpherical = other.layerCullSpherical;
    // The override flags travel with their values, so aspect and matrices that were computed on
    // the other camera are computed here too, from this camera's own state.
    m_HasAspect = other.m_HasAspect;
    m_Aspect = other.m_Aspect;
    m_HasWorldToCamera = other.m_HasWorldToCamera;
    m_WorldToCamera = other.m_WorldToCamera;
    m_HasProjection = other.m_HasProjection;
    m_Projection = other.m_Projection;
    m_ReplacementShader = other.m_ReplacementShader;
    m_ReplacementTag = other.m_ReplacementTag;
    // Takes over the world position and rotation; this object's scale stays.
    if (transform() && other.transform())
        transform()->SetPositionAndRotation(other.transform()->position(), other.transform()->rotation());
    if (gameObject() && other.gameObject()) gameObject()->setLayer(other.gameObject()->layer());
}

Camera* Camera::main() {
    // Searches in enable order, so with several tagged cameras the one enabled first wins,
    // whatever its depth.
    for (Camera* camera : CameraStatics().cameras)
        if (camera->isActiveAndEnabled() && camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

Camera* Camera::current() { return CameraStatics().current; }
void Camera::SetCurrent(Camera* camera) { CameraStatics().current = camera; }

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    GetAllCameras(out);
    return out;
}

int Camera::allCamerasCount() { return static_cast<int>(allCameras().size()); }

int Camera::GetAllCameras(std::vector<Camera*>& out) {
    // Into the caller's storage, so that a per-frame caller allocates nothing.
    // (An insertion sort: stable like std::stable_sort, without its buffer.)
    out.clear();
    for (Camera* camera : CameraStatics().cameras) {
        if (!camera->isActiveAndEnabled()) continue;
        // Walks back past strictly greater depths only, so equal ones keep their enable order: A
        // at 0, B at 1 and C at 0 come out as A, C, B.
        auto at = out.end();
        while (at != out.begin() && (*(at - 1))->depth > camera->depth) --at;
        out.insert(at, camera);
    }
    return static_cast<int>(out.size());
}

std::vector<Camera*> Camera::CamerasOfScene(Scene scene) {
    std::vector<Camera*> out;
    // Filters the sorted list, so the result is in depth order as well.
    for (Camera* camera : allCameras())
        if (camera->gameObject() && camera->gameObject()->scene() == scene) out.push_back(camera);
    return out;
}

}  // namespace Engine
