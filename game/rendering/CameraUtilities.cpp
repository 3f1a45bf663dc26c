/*
 * Hands out render textures, optionally recycled through a pool, and uses them to photograph a set
 * of renderers with an orthographic camera. AssignRenderTexture and ReleaseRenderTexture move
 * pooled textures between an in-use set and an idle list, which is trimmed by total area on
 * release and by age on update. TakeScreenshot drives the rest: it isolates the renderers on a
 * layer, measures them, obtains a texture, fits camera and target to the bounds, renders, and puts
 * positions and layers back.
 */
#include "game/rendering/CameraUtilities.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/Application.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "framework/core/utilities/UpdateRunner.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/rendering/TierManager.h"

namespace Tamsel::Racing::Rendering {

namespace {

constexpr std::string_view kParamsFailed = "[CameraUtilities] Params failed to initialize.";
constexpr std::string_view kSizeFailed = "[CameraUtilities] Width or Height of rendertexture is 0. Aborting.";

// inUse holds the instance IDs of pooled textures now lent out; pool holds the idle ones, ordered
// from longest to most recently released. The trimming methods rely on that order, so append at
// the back only.
struct PoolState {
    std::unordered_set<int> inUse;
    std::vector<CameraUtilities::RenderTextureContainer> pool;
    bool registered = false;
};

PoolState& State() {
    static PoolState s_State;
    // The hook is added once, on first use. It empties the pool but only forgets lent textures, so
    // releasing one of those later frees it instead of pooling it. Clearing registered makes the
    // next State() call add the update callback again.
    static const bool s_Hook = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.CameraUtilities", [] {
            for (auto& container : s_State.pool) container.RT()->Release();
            s_State.pool.clear();
            s_State.inUse.clear();
            s_State.registered = false;
        });
        return true;
    }();
    (void)s_Hook;
    if (!s_State.registered) {
        s_State.registered = true;
        Tamsel::Utilities::UpdateRunner::UpdateCallback().Add(&CameraUtilities::UpdateRenderTexturePool);
    }
    return s_State;
}

std::string TextureName(std::string_view label) { return Tamsel::Format(CameraUtilities::RT_FORMAT, label); }

}  // namespace

CameraUtilities::RenderTextureContainer::RenderTextureContainer(std::shared_ptr<Engine::RenderTexture> texture,
                                                                std::int64_t startTicks)
    : m_RT(std::move(texture)), m_StartTicks(startTicks) {}

bool CameraUtilities::RenderTextureContainer::IsMatch(int width, int height, int depthBuffer,
                                                      Engine::RenderTextureFormat format) const {
    return m_RT->width() == width && m_RT->height() == height && m_RT->depth() == depthBuffer &&
           m_RT->format() == format;
}

// Has a side effect: an expired texture is released here, so a container that returns false must
// be dropped from the pool.
bool CameraUtilities::RenderTextureContainer::IsValid() {
    if (NowTicks() - m_StartTicks <= MAX_LIFETIME) return true;
    if (m_RT != nullptr && m_RT->IsCreated()) m_RT->Release();
    return false;
}

std::int64_t CameraUtilities::NowTicks() {
    // One tick is 100 nanoseconds, so 2.5 seconds gives 25,000,000; MAX_LIFETIME is compared in
    // the same unit.
    return static_cast<std::int64_t>(std::llround(Engine::Time::realtimeSinceStartupAsDouble() * 1e7));
}

// resolution is a fraction of the screen, and each side is rounded on its own, so the aspect ratio
// may change: 0.5 of 1920 x 1080 is 960 x 540, which becomes 1024 x 512. The result is not pooled.
void CameraUtilities::AssignRenderTexture(TextureRef& texture, std::string_view label, float resolution) {
    float r = resolution;
    if (Tiers::TierManager::UseLowEndRenderTexture()) r *= 0.5f;
    const int width =
        Engine::Mathf::ClosestPowerOfTwo(static_cast<int>(r * static_cast<float>(Engine::Screen::width())));
    const int height =
        Engine::Mathf::ClosestPowerOfTwo(static_cast<int>(r * static_cast<float>(Engine::Screen::height())));
    AssignRenderTexture(texture, label, width, height, 24, Engine::RenderTextureFormat::ARGB32, false);
}

// Tries the caller's present texture first, then the pool, then creates a new one. A matching
// present texture is only renamed and keeps its pooled or unpooled status whatever isPooled says.
// Nothing here clears a recycled texture, so its old contents may remain until it is drawn over.
void CameraUtilities::AssignRenderTexture(TextureRef& texture, std::string_view label, int width, int height,
                                          int depthBuffer, Engine::RenderTextureFormat format, bool isPooled) {
    PoolState& state = State();
    if (texture != nullptr) {
        // The depth is compared too: a caller asking for a depth buffer must get one.
        if (texture->width() == width && texture->height() == height && texture->format() == format &&
            texture->depth() == depthBuffer) {
            texture->setName(TextureName(label));
            return;
        }
        ReleaseRenderTexture(texture);
    }
    if (isPooled) {
        auto found = std::find_if(state.pool.begin(), state.pool.end(), [&](const RenderTextureContainer& c) {
            return c.IsMatch(width, height, depthBuffer, format);
        });
        if (found != state.pool.end()) {
            texture = found->RT();
            texture->setName(TextureName(label));
            // The texture has to be copied out before this erase, which invalidates found.
            state.pool.erase(found);
            state.inUse.insert(texture->GetInstanceID());
            return;
        }
    }
    Engine::RenderTextureDescriptor descriptor(width, height, format, depthBuffer);
    // These settings are the same for every texture made here, which is why IsMatch need not
    // compare them.
    descriptor.sRGB = false;
    descriptor.autoGenerateMips = false;
    descriptor.useMipMap = false;
    texture = std::make_shared<Engine::RenderTexture>(descriptor);
    texture->setName(TextureName(label));
    texture->Create();
    if (isPooled) state.inUse.insert(texture->GetInstanceID());
}

// Membership in inUse decides the fate: a lent texture returns to the pool with a fresh time
// stamp, any other is freed. The caller's reference is emptied either way, but other copies of a
// pooled pointer would share the texture with its next borrower.
void CameraUtilities::ReleaseRenderTexture(TextureRef& texture) {
    if (texture == nullptr) return;
    PoolState& state = State();
    if (state.inUse.erase(texture->GetInstanceID()) > 0) {
        state.pool.emplace_back(texture, NowTicks());
        ReleaseOldestPooledRTs();
    } else if (texture->IsCreated()) {
        texture->Release();
    }
    texture.reset();
}

// Adds up pixel areas from newest to oldest and frees each texture at which the sum exceeds the
// cap. As the sum never shrinks, the freed ones form an unbroken run at the front, which one erase
// removes. With a cap of 3,000,000 and three 1024 x 1024 textures, the sums are 1,048,576,
// 2,097,152 and 3,145,728, so only the oldest goes.
void CameraUtilities::ReleaseOldestPooledRTs() {
    auto& pool = State().pool;
    std::int64_t sum = 0;
    std::size_t freed = 0;
    for (auto it = pool.rbegin(); it != pool.rend(); ++it) {
        sum += static_cast<std::int64_t>(it->RT()->width()) * it->RT()->height();
        if (sum > MAX_POOLED_RT_SIZE) {
            it->RT()->Release();
            ++freed;
        }
    }
    pool.erase(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(freed));
}

void CameraUtilities::UpdateRenderTexturePool() {
    auto& pool = State().pool;
    // The search releases expired textures as it passes them and stops at the first valid one;
    // everything behind that is younger.
    auto firstValid = std::find_if(pool.begin(), pool.end(), [](RenderTextureContainer& c) { return c.IsValid(); });
    pool.erase(pool.begin(), firstValid);
}

const std::vector<CameraUtilities::RenderTextureContainer>& CameraUtilities::Pool() { return State().pool; }
int CameraUtilities::PooledInUseCount() { return static_cast<int>(State().inUse.size()); }

Engine::Bounds CameraUtilities::GetBounds(const std::vector<Engine::Renderer*>& renderers,
                                          std::optional<Engine::Vector3> boundsCentre) {
    Engine::Bounds bounds;
    bool first = true;
    for (Engine::Renderer* renderer : renderers) {
        if (renderer == nullptr) continue;
        // The first box is copied, not merged, since merging would draw the default box into the
        // result. Without a usable renderer the default box is returned.
        if (first) {
            bounds = renderer->bounds();
            first = false;
        } else {
            bounds.Encapsulate(renderer->bounds());
        }
    }
    if (boundsCentre.has_value()) {
        const Engine::Vector3 c = *boundsCentre;
        const Engine::Vector3 lo = bounds.min();
        const Engine::Vector3 hi = bounds.max();
        // Takes the farther side on each axis, so the box centred on c still covers everything: a
        // span of 0 to 4 with centre 1 gets half-size 3 and reaches from -2 to 4.
        const Engine::Vector3 half{std::max(std::abs(lo.x - c.x), std::abs(hi.x - c.x)),
                                   std::max(std::abs(lo.y - c.y), std::abs(hi.y - c.y)),
                                   std::max(std::abs(lo.z - c.z), std::abs(hi.z - c.z))};
        bounds.center = c;
        bounds.extents = half;
    }
    return bounds;
}

// An existing texture is kept whatever its size. Otherwise one world unit becomes one pixel: a
// width of 150 stays 150 with NONE, becomes 256 with HIGHER and 128 with CLOSEST. On a rejected
// size renderTex stays null.
void CameraUtilities::SetRenderTexture(TextureRef& renderTex, const Engine::Bounds& bounds, ePowerOfTwo powerOfTwo,
                                       std::string_view renderTextureName, Engine::RenderTextureFormat format,
                                       bool isPooled) {
    if (renderTex != nullptr) return;
    int width = static_cast<int>(bounds.extents.x * 2.0f);
    int height = static_cast<int>(bounds.extents.y * 2.0f);
    switch (powerOfTwo) {
        case ePowerOfTwo::NONE:
            break;
        case ePowerOfTwo::HIGHER:
            width = Engine::Mathf::NextPowerOfTwo(width);
            height = Engine::Mathf::NextPowerOfTwo(height);
            break;
        case ePowerOfTwo::CLOSEST:
            width = Engine::Mathf::ClosestPowerOfTwo(width);
            height = Engine::Mathf::ClosestPowerOfTwo(height);
            break;
        default:
            TRDetamsel::LogError(kSizeFailed);
            return;
    }
    if (width < 1 || height < 1) {
        TRDetamsel::LogError(kSizeFailed);
        return;
    }
    AssignRenderTexture(renderTex, renderTextureName, width, height, 0, format, isPooled);
}

void CameraUtilities::SetTextureToRenderer(const TextureRef& renderTex, Engine::Renderer* targetRenderer,
                                           std::string_view textureProperty) {
    if (targetRenderer == nullptr) return;
    std::shared_ptr<Engine::Material> material = targetRenderer->material();
    if (material == nullptr) return;
    if (material->HasProperty(textureProperty))
        material->SetTexture(textureProperty, renderTex);
    else
        material->setMainTexture(renderTex);
}

void CameraUtilities::SetupCamera(Engine::Camera* camera, const Engine::Bounds& bounds, float m) {
    if (camera == nullptr) return;
    camera->orthographicSize = bounds.extents.y * m;
    // Flat bounds would otherwise divide by zero.
    camera->setAspect(bounds.extents.y != 0.0f ? bounds.extents.x / bounds.extents.y * m : m);
    Engine::Transform* t = camera->transform();
    const Engine::Vector3 p = t->position();
    t->setPosition({bounds.center.x, bounds.center.y, p.z});
}

// Scales a target of unit size to fill the camera's view, so SetupCamera has to run first. The
// parent's y scale is cancelled on all axes, which presumes a uniformly scaled parent. With size
// 3, aspect 2, parent scale 2 and m = 1, the local scale is (6, 3, 0.5), or 12 x 6 in the world.
void CameraUtilities::SetupRenderer(Engine::Camera* camera, Engine::Renderer* target, const Engine::Bounds& bounds,
                                    float m) {
    if (target == nullptr || camera == nullptr) return;
    const float s = camera->orthographicSize;
    const float a = camera->aspect();
    Engine::Transform* t = target->transform();
    const float parentScale = t->parent() != nullptr ? t->parent()->lossyScale().y : 1.0f;
    const float k = parentScale != 0.0f ? 1.0f / parentScale : 1.0f;
    t->setLocalScale({2.0f * s * a * k * m, 2.0f * s * k * m, k * m});
    const Engine::Vector3 p = t->position();
    t->setPosition({bounds.center.x, bounds.center.y, p.z});
}

void CameraUtilities::ConvertTexture(Engine::RenderTexture* texture, Engine::Texture2D* converted) {
    if (texture == nullptr || converted == nullptr) return;
    Engine::RenderTexture* previous = Engine::RenderTexture::active();
    // ReadPixels reads from the active render texture, so this one is made active for the copy and
    // the previous one restored afterwards.
    Engine::RenderTexture::setActive(texture);
    converted->Reinitialize(texture->width(), texture->height(), Engine::TextureFormat::ARGB32, false);
    converted->ReadPixels(
        Engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())), 0, 0,
        false);
    converted->Apply(false);
    Engine::RenderTexture::setActive(previous);
}

void CameraUtilities::TakeScreenshot(TextureRef& renderTexture, CameraUtilityParams& parameters) {
    if (!parameters.Initialize()) {
        TRDetamsel::Log(kParamsFailed);
        return;
    }
    parameters.SetRendererLayers();
    auto moveAll = [&](Engine::Vector3 by, bool withTarget) {
        for (Engine::Renderer* r : *parameters.m_Renderers)
            if (r != nullptr) r->transform()->setPosition(r->transform()->position() + by);
        if (withTarget && parameters.m_TargetRenderer != nullptr) {
            Engine::Transform* t = parameters.m_TargetRenderer->transform();
            t->setPosition(t->position() + by);
        }
    };
    if (parameters.m_ScreenshotOffset) moveAll(*parameters.m_ScreenshotOffset, false);
    // Measured after the offset, so the camera follows the moved renderers; forced bounds are used
    // as given, without adding the offset.
    const Engine::Bounds bounds = parameters.m_ForcedBounds.has_value()
                                      ? *parameters.m_ForcedBounds
                                      : GetBounds(*parameters.m_Renderers, parameters.m_BoundsCentre);
    SetRenderTexture(renderTexture, bounds, parameters.m_PowerOfTwo, parameters.m_RenderTexName,
                     parameters.m_RenderTexFormat, parameters.IsPooled);
    SetTextureToRenderer(renderTexture, parameters.m_TargetRenderer, parameters.m_RenderTexProperty);
    if (Engine::Camera* camera = parameters.m_ScreenshotCam) {
        camera->targetTexture = renderTexture;
        SetupCamera(camera, bounds, parameters.m_BoundsMultiplier);
        SetupRenderer(camera, parameters.m_TargetRenderer, bounds, parameters.m_ResultMultiplier);
        camera->Render();
        // Detached so that the camera does not go on drawing into a texture the caller may release
        // to the pool.
        camera->targetTexture = nullptr;
    }
    // The target was placed at the centre of the offset bounds, so it moves back together with the
    // renderers.
    if (parameters.m_ScreenshotOffset) moveAll(-*parameters.m_ScreenshotOffset, true);
    parameters.ResetRendererLayers();
    if (parameters.m_ConvertedTexture != nullptr && renderTexture != nullptr)
        ConvertTexture(renderTexture.get(), parameters.m_ConvertedTexture);
}

CameraUtilityParams::CameraUtilityParams(Engine::Camera* camera, std::string renderTextureName)
    : m_ScreenshotCam(camera), m_RenderTexName(std::move(renderTextureName)) {
    const int layer = Engine::LayerMask::NameToLayer("Screenshot");
    // A negative index means there is no such layer, and m_Layer keeps its initial value; while
    // that is empty, SetRendererLayers changes nothing.
    if (layer >= 0) m_Layer = layer;
}

bool CameraUtilityParams::Initialize() {
    // A root object replaces any list set by the caller, and the search is repeated on each call.
    if (m_RootObject != nullptr) m_Renderers = m_RootObject->GetComponentsInChildren<Engine::Renderer>(false);
    return m_Renderers.has_value() && !m_Renderers->empty();
}

void CameraUtilityParams::SetRendererLayers() {
    if (!m_Layer.has_value() || !m_Renderers.has_value()) return;
    m_LayerDictionary.clear();
    for (Engine::Renderer* r : *m_Renderers) {
        // A renderer listed twice must be recorded once: on layer 5 and moved to 8, a second pass
        // would store 8 as its original layer.
        if (r == nullptr || m_LayerDictionary.contains(r)) continue;
        m_LayerDictionary[r] = r->gameObject()->layer();
        r->gameObject()->setLayer(*m_Layer);
    }
}

void CameraUtilityParams::ResetRendererLayers() {
    if (!m_Renderers.has_value()) return;
    // Goes through the recorded renderers without null checks, so they must outlive the
    // screenshot.
    for (const auto& [renderer, layer] : m_LayerDictionary) renderer->gameObject()->setLayer(layer);
}

}  // namespace Tamsel::Racing::Rendering
