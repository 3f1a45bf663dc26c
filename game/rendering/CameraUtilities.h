// Render textures for cameras that draw into textures: uniform names, reuse
// of a texture that already fits, a pool of released textures (exact match,
// capped in pixels, expiring) and a snapshot pipeline that renders a set of
// renderers into a texture sized to their bounds.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderEnums.h"

namespace Engine {
class Camera;
class GameObject;
class Renderer;
class RenderTexture;
class Texture2D;
}  // namespace Engine

namespace Tamsel::Racing::Rendering {

class CameraUtilityParams;

class CameraUtilities {
public:
    static constexpr Engine::Vector3 MAIN_CAMERA_DEFAULT_POSITION{0.0f, 0.0f, -800.0f};
    static constexpr float MAIN_CAMERA_DEFAULT_ORTHO_SIZE = 384.0f;
    static constexpr std::string_view RT_FORMAT = "RenderTexture_{0}";
    static constexpr int DIMENSION_PER_MB = 1048576;
    static constexpr std::int64_t MAX_POOLED_RT_SIZE = 12 * static_cast<std::int64_t>(DIMENSION_PER_MB);

    enum class ePowerOfTwo { CLOSEST = 0, HIGHER = 1, NONE = 2 };

    /// A released pooled texture waiting for reuse.
    class RenderTextureContainer {
    public:
        /// 300 s in ticks of 100 ns.
        static constexpr std::int64_t MAX_LIFETIME = 3000000000LL;

        RenderTextureContainer(std::shared_ptr<Engine::RenderTexture> texture, std::int64_t startTicks);
        const std::shared_ptr<Engine::RenderTexture>& RT() const { return m_RT; }
        bool IsMatch(int width, int height, int depthBuffer, Engine::RenderTextureFormat format) const;
        /// False (the texture freed) once it waited longer than MAX_LIFETIME.
        bool IsValid();

    private:
        std::shared_ptr<Engine::RenderTexture> m_RT;
        std::int64_t m_StartTicks;
    };

    CameraUtilities() = delete;

    using TextureRef = std::shared_ptr<Engine::RenderTexture>;

    /// A screen-sized texture at `resolution` (halved on devices that use
    /// low-end render textures), each side the closest power of two.
    static void AssignRenderTexture(TextureRef& texture, std::string_view label, float resolution);
    static void AssignRenderTexture(TextureRef& texture, std::string_view label, int width, int height, int depthBuffer,
                                    Engine::RenderTextureFormat format, bool isPooled);
    /// Pooled textures go back to the pool, others are freed; the reference
    /// is always left empty.
    static void ReleaseRenderTexture(TextureRef& texture);

    /// Renders the parameters' renderers into `renderTexture` (see CameraUtilityParams).
    static void TakeScreenshot(TextureRef& renderTexture, CameraUtilityParams& parameters);
    static Engine::Bounds GetBounds(const std::vector<Engine::Renderer*>& renderers,
                                    std::optional<Engine::Vector3> boundsCentre);
    static void SetRenderTexture(TextureRef& renderTex, const Engine::Bounds& bounds, ePowerOfTwo powerOfTwo,
                                 std::string_view renderTextureName, Engine::RenderTextureFormat format, bool isPooled);
    static void SetTextureToRenderer(const TextureRef& renderTex, Engine::Renderer* targetRenderer,
                                     std::string_view textureProperty);
    static void SetupCamera(Engine::Camera* camera, const Engine::Bounds& bounds, float boundsMultiplier);
    static void SetupRenderer(Engine::Camera* camera, Engine::Renderer* targetRenderer, const Engine::Bounds& bounds,
                              float scaleMultiplier);
    static void ConvertTexture(Engine::RenderTexture* texture, Engine::Texture2D* convertedTexture);

    /// Frees the pooled textures that expired (run every frame).
    static void UpdateRenderTexturePool();
    /// Frees the oldest pooled textures beyond MAX_POOLED_RT_SIZE pixels.
    static void ReleaseOldestPooledRTs();

    /// The pool, oldest first, and the number of pooled textures handed out.
    static const std::vector<RenderTextureContainer>& Pool();
    static int PooledInUseCount();

    /// The pool's clock in ticks of 100 ns: the real time since start-up, so
    /// that a changed device clock neither keeps nor drops textures.
    static std::int64_t NowTicks();
};

/// What a snapshot captures and how.
class CameraUtilityParams {
public:
    CameraUtilityParams(Engine::Camera* camera, std::string renderTextureName);

    Engine::Camera* m_ScreenshotCam = nullptr;
    Engine::Texture2D* m_ConvertedTexture = nullptr;
    std::string m_RenderTexName;
    Engine::Renderer* m_TargetRenderer = nullptr;
    Engine::GameObject* m_RootObject = nullptr;
    std::optional<std::vector<Engine::Renderer*>> m_Renderers;
    std::optional<int> m_Layer;
    float m_ResultMultiplier = 1.0f;
    float m_BoundsMultiplier = 1.0f;
    Engine::RenderTextureFormat m_RenderTexFormat = Engine::RenderTextureFormat::ARGB32;
    std::string m_RenderTexProperty = "_MainTex";
    std::optional<Engine::Vector3> m_BoundsCentre;
    std::optional<Engine::Vector3> m_ScreenshotOffset;
    std::optional<Engine::Bounds> m_ForcedBounds;
    CameraUtilities::ePowerOfTwo m_PowerOfTwo = CameraUtilities::ePowerOfTwo::CLOSEST;
    std::map<Engine::Renderer*, int> m_LayerDictionary;
    bool IsPooled = false;

    /// Takes the active renderers under the root object when one is set;
    /// true when there are renderers to capture.
    bool Initialize();
    /// Moves the renderers to the layer (when one is set), remembering theirs.
    void SetRendererLayers();
    void ResetRendererLayers();
};

}  // namespace Tamsel::Racing::Rendering
