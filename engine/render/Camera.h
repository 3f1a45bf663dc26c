// A camera: how it projects (perspective by vertical field of view, or
// orthographic by half-height), where its picture goes (a normalised viewport
// rectangle on the screen or on its target render texture), what it draws
// (culling mask, depth order, clear flags and background colour) and the
// conversions between world, viewport and screen (pixel) coordinates. World-
// to-camera and projection matrices follow the transform and settings unless
// set explicitly. Cameras render on demand (Render) and when something asks
// for their pixels; the software renderer draws their picture.
//
// Conventions: the screen's origin is its bottom-left pixel corner; viewport
// coordinates run 0..1 across the camera's rectangle; the z of a viewport or
// screen point is the distance in front of the camera along its forward axis.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Scene.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderEnums.h"

namespace Engine {

class RenderTexture;
class Shader;

class Camera final : public Behaviour {
public:
    Camera();
    ~Camera() override;

    // Projection.
    bool orthographic = false;
    /// Half the view's height in world units (orthographic).
    float orthographicSize = 5.0f;
    /// Vertical field of view in degrees (perspective); used clamped to (0, 179].
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// Width over height: the pixel rectangle's unless set.
    float aspect() const;
    void setAspect(float aspect);
    void ResetAspect() { m_HasAspect = false; }
    bool hasCustomAspect() const { return m_HasAspect; }

    // Placement of the picture.
    /// Normalised viewport rectangle on the target.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    /// The viewport rectangle in pixels of the target (the target texture's
    /// size when there is one, else the screen's), clipped to the target.
    Rect pixelRect() const;
    void setPixelRect(Rect pixels);
    int pixelWidth() const;
    int pixelHeight() const;
    int scaledPixelWidth() const { return pixelWidth(); }
    int scaledPixelHeight() const { return pixelHeight(); }
    /// Where the picture goes; null for the screen.
    std::shared_ptr<RenderTexture> targetTexture;
    int targetDisplay = 0;

    // What is drawn.
    /// Cameras render in increasing depth.
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    int cullingMask = -1;
    int eventMask = -1;
    bool allowHDR = true;
    bool allowMSAA = true;
    bool allowDynamicResolution = false;
    bool useOcclusionCulling = true;
    int depthTextureMode = 0;
    /// Per-layer far distances (0 = the far plane).
    float layerCullDistances[32] = {};
    bool layerCullSpherical = false;

    // Matrices.
    /// World to camera space (camera space looks down -z).
    Matrix4x4 worldToCameraMatrix() const;
    void setWorldToCameraMatrix(const Matrix4x4& matrix);
    void ResetWorldToCameraMatrix() { m_HasWorldToCamera = false; }
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    Matrix4x4 projectionMatrix() const;
    void setProjectionMatrix(const Matrix4x4& matrix);
    void ResetProjectionMatrix() { m_HasProjection = false; }
    bool hasCustomProjection() const { return m_HasProjection; }
    /// The projection with its near plane replaced by a camera-space plane
    /// (a, b, c, d: a*x + b*y + c*z + d = 0, the kept side positive).
    Matrix4x4 CalculateObliqueMatrix(Vector4 clipPlane) const;

    // Conversions.
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    /// A ray from the near plane through the point.
    Ray ViewportPointToRay(Vector3 position) const;
    Ray ScreenPointToRay(Vector3 position) const;

    /// Draws the camera's picture now (also when the camera is disabled).
    void Render();
    /// Renders once with a replacement shader: with a tag, only materials
    /// whose shader has that tag are drawn, each through the replacement's
    /// programs with its own values; with an empty tag, every material is.
    void RenderWithShader(std::shared_ptr<Shader> shader, std::string_view replacementTag);
    void SetReplacementShader(std::shared_ptr<Shader> shader, std::string_view replacementTag);
    void ResetReplacementShader();
    const std::shared_ptr<Shader>& replacementShader() const { return m_ReplacementShader; }
    const std::string& replacementTag() const { return m_ReplacementTag; }

    /// Takes every setting of the other camera, its transform's world placement
    /// and its object's layer.
    void CopyFrom(const Camera& other);

    /// The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    /// The camera being rendered, or null outside a render.
    static Camera* current();
    /// Enabled cameras on active objects, by depth (then by when they were enabled).
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();
    static int GetAllCameras(std::vector<Camera*>& out);
    /// The enabled cameras of one scene, by depth.
    static std::vector<Camera*> CamerasOfScene(Scene scene);

    /// Raised for every camera before culling, before it renders and after.
    static Tamsel::Event<Camera*> onPreCull;
    static Tamsel::Event<Camera*> onPreRender;
    static Tamsel::Event<Camera*> onPostRender;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderPipeline;
    static void SetCurrent(Camera* camera);

    bool m_HasAspect = false;
    float m_Aspect = 1.0f;
    bool m_HasWorldToCamera = false;
    Matrix4x4 m_WorldToCamera;
    bool m_HasProjection = false;
    Matrix4x4 m_Projection;
    std::shared_ptr<Shader> m_ReplacementShader;
    std::string m_ReplacementTag;
};

}  // namespace Engine
