/*
 * Renders cameras in software: a step late in the player loop, or a read of a texture not yet
 * written this frame, leads to RenderCamera, which runs the camera's hooks and has DrawScene
 * clear, cull, sort and rasterize into a target. Cameras without a target texture share one screen
 * buffer, kept with the request flags, the nesting depth and the counters in a single state object
 * that an engine reset replaces. Hooks are foreign code that may destroy cameras or hooks or
 * render further cameras, so liveness is checked again around those calls. Screen overlays live
 * outside that state and are drawn once the frame step's cameras are done.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/PlayerLoop.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRenderHook.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Graphics.h"
#include "engine/render/IMeshSource.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"

namespace Engine {

namespace {
// Bounds recursion, since a hook can render another camera: with 8 renders already open, the ninth
// is refused with an error.
constexpr int kMaxNestedRenders = 8;
constexpr int kTemporaryIdleFrames = 15;

// Shared by all the pipeline's functions. A reset assigns a fresh value in place, which drops the
// screen buffer, any pending request and the counters.
struct PipelineState {
    std::shared_ptr<RenderTexture> screen;
    bool frameRequested = false;
    bool everyFrame = false;
    int nesting = 0;
    // Compared by address only and never dereferenced here, so it may outlive the texture it
    // points to.
    const RenderTexture* lastTarget = nullptr;  // the target of the last render, for its change count
    RenderPipeline::Stats stats;
};

PipelineState& RenderPipelineStatics() {
    static PipelineState s_State;
    // A function-local static, so the reset hook is registered once, on first use. The hook
    // assigns into the existing object, which keeps references returned earlier valid.
    static bool s_Hooked = [] {
        Application::AddResetHook("Engine.RenderPipeline", [] { RenderPipelineStatics() = PipelineState{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

// One extra drawing step run after the cameras of a frame step; lower orders draw first, and the
// tag identifies it against double registration.
struct ScreenOverlay {
    std::string tag;
    int order = 0;
    std::function<void(RenderPipeline::Stats&)> draw;
};

// Code, not state: not part of the pipeline state that a reset clears.
std::vector<ScreenOverlay>& ScreenOverlays() {
    static std::vector<ScreenOverlay> s_Overlays;
    return s_Overlays;
}

// Reduces the skybox to one flat colour: the first of the three properties the material has wins,
// so one with both _Tint and _Color gives _Tint. Without a skybox, or with none of the properties,
// the camera's background colour is used.
Color SkyboxColor(const Camera& camera) {
    const auto& skybox = RenderSettings::skybox;
    if (!skybox) return camera.backgroundColor;
    for (const char* name : {"_Tint", "_SkyTint", "_Color"})
        if (skybox->HasColor(name)) {
            Color c = skybox->GetColor(name);
            // The clear is opaque whatever alpha the material's tint carries.
            c.a = 1.0f;
            return c;
        }
    return camera.backgroundColor;
}

/// With a replacement shader and a tag, only materials whose own shader has
/// that tag are drawn (with the replacement's programs and the material's
/// values); with an empty tag every material is.
bool DrawnWithReplacement(const Camera& camera, const Material* material) {
    if (!camera.replacementShader() || camera.replacementTag().empty()) return true;
    // A missing material or shader has no tag to match, so under a tagged replacement such a
    // submesh is left out.
    const Shader* own = material != nullptr ? material->shader().get() : nullptr;
    return own != nullptr && !own->GetTag(camera.replacementTag()).empty();
}

// One submesh waiting to be drawn. The mesh is shared so that it lives until its draw call, while
// renderer and material are plain pointers that must stay valid through the pass.
struct DrawItem {
    const Renderer* renderer;
    std::shared_ptr<Mesh> mesh;
    int submesh;
    const Material* material;
    Matrix4x4 model;
    int queue;
    float distance;
};

/// Draws the camera's view into the target's pixel rectangle: the clear, the
/// background hooks, then the geometry.
void DrawScene(Camera& camera, const std::vector<CameraRenderHook*>& backgrounds, RenderTexture& target, int x, int y,
               int w, int h, RenderPipeline::Stats& stats) {
    Rasterizer raster(target, x, y, w, h);
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
            raster.Clear(true, true, SkyboxColor(camera));
            break;
        case CameraClearFlags::SolidColor:
            raster.Clear(true, true, camera.backgroundColor);
            break;
        // Keeps the colours already in the target and resets only depth, so this camera's geometry
        // lands on top of an earlier camera's picture.
        case CameraClearFlags::Depth:
            raster.Clear(true, false, Color::clear);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    // Backgrounds come after the clear, which would wipe them, and before the geometry, which must
    // cover them.
    for (CameraRenderHook* hook : backgrounds)
        if (IsAlive(hook)) hook->OnRenderBackground(target, x, y, w, h);

    const Matrix4x4 view = camera.worldToCameraMatrix();
    const Matrix4x4 viewProjection = camera.projectionMatrix() * view;
    const auto planes = GeometryUtility::CalculateFrustumPlanes(viewProjection);

    // Levels of detail: renderers of levels the groups do not show are skipped.
    std::unordered_set<const Renderer*> hidden;
    // Each group hides the renderers of its levels except those in the level shown. A renderer
    // listed in levels 0 and 1 stays visible while either is shown, but one shared by two groups
    // is hidden as soon as one of them hides it.
    for (const LODGroup* group : LODGroup::ActiveGroups()) {
        if (!group->enabled()) continue;
        const int shown = group->SelectLOD(camera);
        const auto& lods = group->GetLODs();
        std::unordered_set<const Renderer*> visible;
        // A negative level means the group shows nothing: the visible set stays empty and all its
        // renderers are hidden.
        if (shown >= 0)
            for (const auto& r : lods[static_cast<std::size_t>(shown)].renderers)
                if (r) visible.insert(r.get());
        for (const auto& lod : lods)
            for (const auto& r : lod.renderers)
                if (r && !visible.contains(r.get())) hidden.insert(r.get());
    }

    // Directional lights per layer, built when a lit draw needs them. A layer
    // no directional light shines on draws its lit materials in their own
    // colours (a scene without a sun is not left in the ambient half-light).
    std::array<RasterLighting, 32> lighting;
    // Tells a layer not looked at yet from one found to have no lights, so an empty result is not
    // searched for again at each draw.
    std::array<bool, 32> lightingBuilt{};
    auto lightsFor = [&](int layer) -> const RasterLighting* {
        const std::size_t l = static_cast<std::size_t>(std::clamp(layer, 0, 31));
        if (!lightingBuilt[l]) {
            for (const Light* light : Light::GetLights(LightType::Directional, layer))
                if (light->isActiveAndEnabled() && light->transform())
                    lighting[l].lights.push_back({-light->transform()->forward(), light->color * light->intensity});
            lightingBuilt[l] = true;
        }
        return lighting[l].lights.empty() ? nullptr : &lighting[l];
    };

    std::vector<DrawItem> items;
    // Must be read before the gather, since MeshForCamera below can advance it.
    const std::uint64_t sourcesBefore = IMeshSource::Generation();
    const std::vector<Renderer*> renderers = Renderer::ActiveRenderers();
    for (Renderer* renderer : renderers) {
        const GameObject* go = renderer->gameObject();
        if (!renderer->enabled() || renderer->forceRenderingOff || go == nullptr) continue;
        if (!LayerMask(camera.cullingMask).Contains(go->layer()) || hidden.contains(renderer)) {
            renderer->SetVisible(false);
            continue;
        }
        const Bounds bounds = renderer->bounds();
        // Tests the world bounds against the camera's frustum before asking for a mesh, so
        // renderers out of view cost no mesh building.
        if (!GeometryUtility::TestPlanesAABB(planes, bounds)) {
            renderer->SetVisible(false);
            continue;
        }
        std::shared_ptr<Mesh> mesh = renderer->MeshForCamera(camera);
        const auto& materials = renderer->sharedMaterials();
        if (!mesh || materials.empty()) continue;
        renderer->SetVisible(true);
        // Meshes already built in world space get the identity; applying the object's transform
        // would move them twice.
        const Matrix4x4 model =
            renderer->DrawsInWorldSpace() ? Matrix4x4::identity : go->transform()->localToWorldMatrix();
        // Depth along the view axis, measured at the centre of the bounds. The camera looks down
        // negative z in view space, so a centre at z = -10 gives distance 10, and one behind the
        // camera gives a negative value.
        const float distance = -view.MultiplyPoint3x4(bounds.center).z;
        // Submeshes and materials pair up by index and the surplus on either side is ignored: 3
        // submeshes with 2 materials draw submeshes 0 and 1.
        const int submeshes = std::min(mesh->subMeshCount(), static_cast<int>(materials.size()));
        for (int sub = 0; sub < submeshes; ++sub) {
            const Material* material = materials[static_cast<std::size_t>(sub)].get();
            if (!DrawnWithReplacement(camera, material)) continue;
            items.push_back(
                {renderer, mesh, sub, material, model, material ? material->renderQueue() : 2000, distance});
        }
    }
    // A text laid out late in the gather can grow its font's atlas, leaving the
    // texture corners of texts gathered before it stale: those are made again
    // (their glyphs are all in the atlas now, so this grows nothing more).
    if (IMeshSource::Generation() != sourcesBefore)
        for (DrawItem& item : items)
            if (std::shared_ptr<Mesh> again = item.renderer->MeshForCamera(camera);
                again && again->subMeshCount() > item.submesh)
                item.mesh = std::move(again);
    // Lower queues draw first. At queue 2000, distances 5 and 9 draw as 5, 9, so near surfaces can
    // hide far ones early; at queue 3000 they draw as 9, 5, so that blending builds up from the
    // back. The sort is stable, so ties, such as the submeshes of one renderer in the same queue,
    // keep their gather order.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.queue > 2500) return a.distance > b.distance;  // transparent: far to near
        return a.distance < b.distance;
    });

    const Material* lastMaterial = nullptr;
    for (const DrawItem& item : items) {
        Rasterizer::DrawCall call;
        call.mesh = item.mesh.get();
        call.submesh = item.submesh;
        call.model = item.model;
        call.viewProjection = viewProjection;
        call.material = item.material;
        call.block = item.renderer->HasPropertyBlock() ? &item.renderer->propertyBlock() : nullptr;
        call.invertCulling = GL::invertCulling;
        call.twoSided = item.renderer->TwoSided();
        call.replacementShader = camera.replacementShader().get();
        const Shader* shader = item.material ? item.material->shader().get() : nullptr;
        // Whether lighting applies is decided by the material's own shader, even when a
        // replacement shader draws it.
        call.lighting = shader && shader->lit() ? lightsFor(item.renderer->gameObject()->layer()) : nullptr;
        raster.Draw(call);
        ++stats.drawCalls;
        ++stats.batches;
        stats.vertices += static_cast<std::uint64_t>(item.mesh->vertexCount());
        // Counts changes of material between consecutive draws, and each draw without a material
        // counts too: A, A, null, null gives 3.
        if (item.material != lastMaterial || lastMaterial == nullptr) ++stats.setPassCalls;
        lastMaterial = item.material;
    }
    // The rasterizer keeps a running total over its draws, so it is added once, after the loop.
    stats.triangles += raster.trianglesDrawn();
}

/// Copies a w x h image into the target at (x, y).
void CopyInto(RenderTexture& source, RenderTexture& target, int x, int y) {
    const Color32* src = source.ColorBuffer();
    Color32* dst = target.ColorBuffer();
    const int sw = source.width();
    const int tw = target.width();
    const int th = target.height();
    for (int row = 0; row < source.height(); ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= th) continue;
        for (int col = 0; col < sw; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= tw) continue;
            dst[static_cast<std::size_t>(ty) * tw + tx] = src[static_cast<std::size_t>(row) * sw + col];
        }
    }
}
}  // namespace

// Can be called repeatedly: each step is inserted only if its tag is absent, which also puts it
// back if the loop was rebuilt without it.
void RenderPipeline::EnsureFrameSteps() {
    if (!PlayerLoop::HasStep(PlayerLoopPhase::PostLateUpdate, kRenderStepTag)) {
        int index = -1;
        for (const auto& system : PlayerLoop::GetCurrentPlayerLoop())
            if (system.phase == PlayerLoopPhase::PostLateUpdate) index = system.IndexOf(PlayerLoopTags::EndOfFrame);
        // Rendering goes just ahead of the end-of-frame step, so what runs there finds the frame
        // drawn. If that step is not found, it goes to the front of the phase.
        PlayerLoop::InsertStep(PlayerLoopPhase::PostLateUpdate, index < 0 ? 0 : static_cast<std::size_t>(index),
                               {std::string(kRenderStepTag), [] { RenderPipeline::RunFrameStep(); }});
    }
    if (!PlayerLoop::HasStep(PlayerLoopPhase::PreLateUpdate, kParticleStepTag))
        PlayerLoop::InsertStep(PlayerLoopPhase::PreLateUpdate, 0,
                               {std::string(kParticleStepTag), [] { ParticleSystem::UpdateAll(); }});
}

// Creates the buffer on first use and replaces it when the screen size changes, so a reference
// from an earlier call must not be kept across a resize.
RenderTexture& RenderPipeline::ScreenBuffer() {
    auto& screen = RenderPipelineStatics().screen;
    if (!screen || screen->width() != Screen::width() || screen->height() != Screen::height()) {
        screen = std::make_shared<RenderTexture>(Screen::width(), Screen::height(), 24);
        screen->setName("Screen");
        screen->Create();
    }
    return *screen;
}

void RenderPipeline::RenderCamera(Camera& camera) {
    auto& s = RenderPipelineStatics();
    if (s.nesting >= kMaxNestedRenders) {
        Debug::LogErrorFormat("Camera '{0}' not rendered: cameras render inside each other too deeply.", camera.name());
        return;
    }
    ++s.nesting;
    // Lowers the depth on every way out, including the early return for a camera destroyed by its
    // hooks.
    struct Unnest {
        ~Unnest() { --RenderPipelineStatics().nesting; }
    } unnest;

    // Turns empty when the camera is destroyed; the callbacks below can do that, so it is tested
    // before the camera is used again.
    Ref<Camera> alive(&camera);
    Camera* previousCamera = Camera::current();
    RenderTexture* previousActive = RenderTexture::active();
    Camera::SetCurrent(&camera);

    // The list of hooks is fixed here for the whole render. Hooks added during it wait for the
    // next one, and destroyed ones are caught by the liveness check before each call.
    std::vector<CameraRenderHook*> hooks;
    for (CameraRenderHook* hook : camera.GetComponents<CameraRenderHook>())
        if (hook->isActiveAndEnabled()) hooks.push_back(hook);

    Camera::onPreCull.Invoke(&camera);
    for (CameraRenderHook* hook : hooks)
        if (IsAlive(hook)) hook->OnPreCull();
    Camera::onPreRender.Invoke(&camera);
    for (CameraRenderHook* hook : hooks)
        if (IsAlive(hook)) hook->OnPreRender();
    if (!alive) {
        Camera::SetCurrent(previousCamera);
        return;
    }

    // Hold the target for the whole render, whatever the hooks do.
    std::shared_ptr<RenderTexture> target = camera.targetTexture;
    if (!target) {
        // Called for its effect of creating or resizing the buffer; the shared pointer is then
        // taken from the state, so this render keeps its buffer even if a hook causes a
        // replacement.
        ScreenBuffer();
        target = s.screen;
    }
    // Rounds both edges and subtracts, instead of rounding the width, so that adjoining viewports
    // share an edge. From 100.4 with width 100.4, the right edge 200.8 rounds to 201 and w is 101;
    // a neighbour starting at 200.8 begins at pixel 201, with no gap or overlap.
    const Rect pr = camera.pixelRect();
    const int x = static_cast<int>(std::lround(pr.x));
    const int y = static_cast<int>(std::lround(pr.y));
    const int w = static_cast<int>(std::lround(pr.x + pr.width)) - x;
    const int h = static_cast<int>(std::lround(pr.y + pr.height)) - y;

    std::vector<CameraRenderHook*> backgroundHooks;
    std::vector<CameraRenderHook*> imageHooks;
    for (CameraRenderHook* hook : hooks) {
        if (!IsAlive(hook)) continue;
        if (hook->HasBackground()) backgroundHooks.push_back(hook);
        if (hook->HasRenderImage()) imageHooks.push_back(hook);
    }

    target->BeginRender();
    target->MarkWritten();
    if (s.lastTarget != target.get()) ++s.stats.renderTextureChanges;
    s.lastTarget = target.get();
    // A viewport that rounds to nothing draws nothing, but the render is still counted and the
    // post-render callbacks still run.
    if (w > 0 && h > 0) {
        if (imageHooks.empty()) {
            DrawScene(camera, backgroundHooks, *target, x, y, w, h, s.stats);
        } else {
            const RenderTextureFormat format = target->format();
            // With image hooks the scene goes to a temporary of the viewport's size, drawn at its
            // origin, so the hooks see only this camera's picture.
            auto source = RenderTexture::GetTemporary(w, h, 24, format);
            source->BeginRender();
            DrawScene(camera, backgroundHooks, *source, 0, 0, w, h, s.stats);
            source->EndRender();
            const bool fullTarget = x == 0 && y == 0 && w == target->width() && h == target->height();
            std::shared_ptr<RenderTexture> finalImage;
            // Where the last hook writes: a temporary when the viewport covers part of the target,
            // the target texture itself when it covers all of it, and null when the camera fills
            // the whole screen.
            RenderTexture* destination = nullptr;
            if (!fullTarget) {
                finalImage = RenderTexture::GetTemporary(w, h, 0, format);
                destination = finalImage.get();
            } else if (camera.targetTexture) {
                destination = target.get();
            }
            RenderTexture* current = source.get();
            std::vector<std::shared_ptr<RenderTexture>> intermediates;
            // Chains the hooks, each reading what the one before wrote. With two hooks the path is
            // source, one intermediate, destination; with one hook no intermediate is taken.
            for (std::size_t i = 0; i < imageHooks.size(); ++i) {
                const bool last = i + 1 == imageHooks.size();
                RenderTexture* next = destination;
                if (!last) {
                    intermediates.push_back(RenderTexture::GetTemporary(w, h, 0, format));
                    next = intermediates.back().get();
                }
                if (IsAlive(imageHooks[i])) imageHooks[i]->OnRenderImage(current, next);
                current = next;
            }
            // Only the viewport's pixels are replaced, so other cameras' parts of the target
            // survive.
            if (finalImage) CopyInto(*finalImage, *target, x, y);
            for (auto& t : intermediates) RenderTexture::ReleaseTemporary(t);
            if (finalImage) RenderTexture::ReleaseTemporary(finalImage);
            RenderTexture::ReleaseTemporary(source);
        }
    }
    target->EndRender();
    target->MarkWritten();
    RenderTexture::setActive(previousActive);
    ++s.stats.cameraRenders;

    if (alive) {
        Camera::onPostRender.Invoke(&camera);
        for (CameraRenderHook* hook : hooks)
            if (IsAlive(hook)) hook->OnPostRender();
    }
    Camera::SetCurrent(previousCamera);
}

// Brings a texture up to date before its pixels are read, by rendering the cameras that draw into
// it. It does nothing for null, for a texture in the middle of a render, which would otherwise
// recurse, or for one already written this frame.
void RenderPipeline::PrepareForRead(RenderTexture* texture) {
    if (texture == nullptr || texture->isBeingRendered() || texture->lastWriteFrame() == Time::frameCount()) return;
    const bool screen = texture == RenderPipelineStatics().screen.get();
    // Collected before any rendering, since hooks may create, destroy or retarget cameras; the
    // weak references let destroyed ones be skipped.
    std::vector<Ref<Camera>> cameras;
    for (Camera* camera : Camera::allCameras())
        if (screen ? !camera->targetTexture : camera->targetTexture.get() == texture) cameras.emplace_back(camera);
    for (const auto& camera : cameras)
        if (camera) RenderCamera(*camera);
}

// Several requests before the next frame step yield a single rendered frame.
void RenderPipeline::RequestFrame() {
    RenderPipelineStatics().frameRequested = true;
    EnsureFrameSteps();
}

bool RenderPipeline::frameRequested() { return RenderPipelineStatics().frameRequested; }
bool RenderPipeline::renderEveryFrame() { return RenderPipelineStatics().everyFrame; }

void RenderPipeline::setRenderEveryFrame(bool enabled) {
    RenderPipelineStatics().everyFrame = enabled;
    if (enabled) EnsureFrameSteps();
}

const RenderPipeline::Stats& RenderPipeline::stats() { return RenderPipelineStatics().stats; }
void RenderPipeline::ResetStats() { RenderPipelineStatics().stats = Stats{}; }

void RenderPipeline::AddScreenOverlay(std::string tag, int order, std::function<void(Stats&)> draw) {
    auto& overlays = ScreenOverlays();
    // The first registration of a tag wins; later ones are ignored, even with another order or
    // function.
    if (std::any_of(overlays.begin(), overlays.end(), [&](const ScreenOverlay& o) { return o.tag == tag; })) return;
    // Keeps the list sorted, with equal orders in the sequence they were added: into orders 0, 10,
    // 10 a new 10 goes last and a 5 goes to index 1.
    auto at = std::upper_bound(overlays.begin(), overlays.end(), order,
                               [](int wanted, const ScreenOverlay& o) { return wanted < o.order; });
    overlays.insert(at, ScreenOverlay{std::move(tag), order, std::move(draw)});
}

void RenderPipeline::RunFrameStep() {
    auto& s = RenderPipelineStatics();
    if (RenderTexture::TemporaryCount() > 0) RenderTexture::ReleaseUnusedTemporaries(kTemporaryIdleFrames);
    if (s.everyFrame || s.frameRequested) {
        // Cleared before rendering, so that a request made by a hook during this frame still
        // counts for the next one.
        s.frameRequested = false;
        // Cameras with a target first (their pictures may be on screen), then the screen's.
        std::vector<Ref<Camera>> ordered;
        const auto cameras = Camera::allCameras();
        for (Camera* camera : cameras)
            if (camera->targetTexture) ordered.emplace_back(camera);
        for (Camera* camera : cameras)
            if (!camera->targetTexture) ordered.emplace_back(camera);
        for (const auto& camera : ordered)
            if (camera) RenderCamera(*camera);
        for (const ScreenOverlay& overlay : ScreenOverlays()) overlay.draw(s.stats);
    }
    // Runs even when no frame was drawn, and after the overlays, so a capture of the screen
    // includes them.
    ScreenCapture::WritePending();
}

}  // namespace Engine
