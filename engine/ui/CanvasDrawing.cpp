/*
 * Draws the active canvases into the cameras' targets and then over the screen. DrawCanvases
 * gathers root canvases and nested ones that override sorting into batches, one set for each
 * camera whose target was written this frame and a last set for the overlays. Each set is sorted,
 * and a CanvasPainter walks every canvas's transforms, parents first, handing alpha and a clip
 * rectangle down and rasterizing the graphics it meets. Meshes, colours and textures are read from
 * the canvas renderers, so the canvas update has to run earlier in the frame. The counters add up
 * until they are reset.
 */
#include "engine/ui/CanvasDrawing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/GlyphGraphic.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

CanvasDrawing::Stats& CanvasDrawingStats() {
    static CanvasDrawing::Stats s_Stats;
    static bool s_Hooked = [] {
        Application::AddResetHook("Engine.CanvasDrawing", [] { CanvasDrawingStats() = CanvasDrawing::Stats{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_Stats;
}

/// A pixel rectangle, half-open.
struct CanvasPixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    // Rectangles that do not overlap give a result whose start lies at or past its end, which
    // Empty() reports. Its width may be negative, so callers test Empty() before using the size.
    CanvasPixelRect Intersect(const CanvasPixelRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

/// Where one canvas is drawn: the target, its viewport and the projection of
/// world points to its clip space.
struct CanvasDrawView {
    RenderTexture* target = nullptr;
    CanvasPixelRect viewport;
    Matrix4x4 viewProjection;
};

/// One canvas to draw and what orders it.
struct CanvasDrawBatch {
    Canvas* canvas = nullptr;
    int order = 0;
    float distance = 0.0f;
    // The canvas's place in the active list, which is the last tie-break when sorting.
    std::size_t index = 0;
};

/// Overlay space: world x, y are screen pixels; every point lies at the near
/// plane, so the scene's depth never hides the overlay.
Matrix4x4 CanvasOverlayProjection(int width, int height) {
    Matrix4x4 m = Matrix4x4::zero;
    // Pixels 0 to width map to -1 to 1: on a target 1920 wide, x = 960 lands on 0. The lower bound
    // of 1 prevents a division by zero.
    m.m00 = 2.0f / static_cast<float>(std::max(width, 1));
    m.m03 = -1.0f;
    m.m11 = 2.0f / static_cast<float>(std::max(height, 1));
    m.m13 = -1.0f;
    // With no other term in this row and w fixed at 1, every point gets the same depth, whatever
    // the z of its transform.
    m.m23 = -0.999f;
    m.m33 = 1.0f;
    return m;
}

/// The projection that maps the viewport's clip space into a scissor
/// rectangle inside it (the rasterizer's viewport is its scissor).
Matrix4x4 CanvasIntoScissor(const CanvasPixelRect& viewport, const CanvasPixelRect& scissor) {
    Matrix4x4 t = Matrix4x4::identity;
    const float vw = static_cast<float>(viewport.x1 - viewport.x0);
    const float vh = static_cast<float>(viewport.y1 - viewport.y0);
    const float sw = static_cast<float>(scissor.x1 - scissor.x0);
    const float sh = static_cast<float>(scissor.y1 - scissor.y0);
    // With a viewport of 0 to 100 and a scissor of 50 to 100, the factor is 2 and the offset -1.
    // Pixel 75 has clip x 0.5 in the viewport and 0 in the scissor, its middle. The scissor must
    // not be empty, as its size is the divisor.
    t.m00 = vw / sw;
    t.m03 = 2.0f * static_cast<float>(viewport.x0 - scissor.x0) / sw + vw / sw - 1.0f;
    t.m11 = vh / sh;
    t.m13 = 2.0f * static_cast<float>(viewport.y0 - scissor.y0) / sh + vh / sh - 1.0f;
    return t;
}

/// The pixels a rectangle (in its own space) covers on the view; the whole
/// viewport when a corner lies behind the camera.
CanvasPixelRect CanvasScreenRectOf(const RectTransform& rect, const Rect& local, const CanvasDrawView& view) {
    const Transform* t = rect.transform();
    // The result is the upright box around the four projected corners, so a rotated rectangle
    // yields its bounds and not its exact outline.
    const Matrix4x4 toClip = view.viewProjection * t->localToWorldMatrix();
    float minX = std::numeric_limits<float>::infinity(), minY = minX;
    float maxX = -minX, maxY = -minX;
    const Vector3 corners[4] = {{local.xMin(), local.yMin(), 0.0f},
                                {local.xMin(), local.yMax(), 0.0f},
                                {local.xMax(), local.yMax(), 0.0f},
                                {local.xMax(), local.yMin(), 0.0f}};
    const float vw = static_cast<float>(view.viewport.x1 - view.viewport.x0);
    const float vh = static_cast<float>(view.viewport.y1 - view.viewport.y0);
    for (const Vector3& corner : corners) {
        const Vector4 clip = toClip * Vector4(corner, 1.0f);
        // Dividing by a w of zero or less would give a meaningless or mirrored point. The negated
        // test also catches NaN.
        if (!(clip.w > 0.0f)) return view.viewport;
        // Clip -1 to 1 becomes 0 to 1 and then pixels: clip x 0.5 in a viewport from 0 to 100 is
        // pixel 75.
        const float px = static_cast<float>(view.viewport.x0) + (clip.x / clip.w * 0.5f + 0.5f) * vw;
        const float py = static_cast<float>(view.viewport.y0) + (clip.y / clip.w * 0.5f + 0.5f) * vh;
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
    }
    // Corners that overflowed have no usable bounds; the empty rectangle returned makes the caller
    // clip everything away.
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY))
        return CanvasPixelRect{};
    // Converting a float outside the range of int is undefined, so the value is limited before the
    // cast.
    auto px = [](float v) { return static_cast<int>(std::clamp(std::round(v), -1e9f, 1e9f)); };
    return {px(minX), px(minY), px(maxX), px(maxY)};
}

/// Draws one canvas's graphics into its view.
class CanvasPainter {
public:
    CanvasPainter(const CanvasDrawView& view, Canvas& canvas) : m_View(view), m_Canvas(canvas) {}

    void Paint() {
        Transform* t = m_Canvas.transform();
        if (t == nullptr) return;
        // A nested canvas takes the groups above it.
        const GameObject* parent = m_Canvas.gameObject()->ParentObject();
        // The alpha is taken from the parent because Visit applies the groups on the canvas's own
        // object; starting at the canvas would count those twice.
        const float alpha = parent ? CanvasGroup::EffectiveAlpha(*parent->transform()) : 1.0f;
        // The clip starts as the whole viewport, so a nested canvas drawn on its own is not cut by
        // masks above it.
        Visit(*t, alpha, m_View.viewport, true);
    }

private:
    // Alpha and clip are passed by value, so what one branch changes does not reach its siblings.
    // `top` marks the canvas being painted, which must not be skipped as a nested one.
    void Visit(Transform& t, float alpha, CanvasPixelRect clip, bool top) {
        GameObject* go = t.gameObject();
        if (!go->activeInHierarchy()) return;
        if (Canvas* nested = go->GetComponent<Canvas>(); nested && !top) {
            if (!nested->enabled() || nested->overrideSorting) return;  // hidden, or drawn on its own
        }
        // An incoming alpha of 0.5 and a group of 0.5 give 0.25; a group that ignores its parents
        // gives 0.5. Disabled groups change nothing.
        for (const CanvasGroup* group : go->GetComponents<CanvasGroup>())
            if (group->enabled()) alpha = group->ignoreParentGroups ? group->alpha() : alpha * group->alpha();

        const Mask* mask = go->GetComponent<Mask>();
        const bool masking = mask && mask->MaskEnabled();
        // The graphic is drawn before the children, so they come out on top. A mask can hide its
        // own graphic and still clip its children, and a graphic that is not maskable is held only
        // to the viewport.
        if (Graphic* graphic = go->GetComponent<Graphic>(); graphic && graphic->isActiveAndEnabled())
            if (!masking || mask->showMaskGraphic) Draw(*graphic, alpha, graphic->maskable ? clip : m_View.viewport);

        // The masks on this object narrow the clip for its children only; its own graphic was
        // drawn with the clip from above. Intersecting can only shrink the area, so nested masks
        // add up.
        CanvasPixelRect childClip = clip;
        if (const RectTransform* rect = go->GetComponent<RectTransform>()) {
            if (masking) childClip = childClip.Intersect(CanvasScreenRectOf(*rect, rect->rect(), m_View));
            if (const RectMask2D* rectMask = go->GetComponent<RectMask2D>(); rectMask && rectMask->isActiveAndEnabled())
                childClip = childClip.Intersect(CanvasScreenRectOf(*rect, rectMask->ClipRect(), m_View));
        }
        for (int i = 0; i < t.childCount(); ++i) Visit(*t.GetChild(i), alpha, childClip, false);
    }

    void Draw(const Graphic& graphic, float alpha, const CanvasPixelRect& clip) {
        const CanvasRenderer* renderer = graphic.GetComponent<CanvasRenderer>();
        // An empty clip has to stop here, because CanvasIntoScissor divides by its size.
        if (renderer == nullptr || renderer->cull || !renderer->hasGeometry() || clip.Empty()) return;
        Color tint = renderer->GetColor();
        tint.a *= alpha;
        // The group alpha is already multiplied in, so a graphic inside a fully faded group is
        // skipped as well.
        if (renderer->cullTransparentMesh && !(tint.a > 0.0f)) return;
        const std::shared_ptr<Material>& material =
            renderer->GetMaterial() ? renderer->GetMaterial() : Graphic::defaultGraphicMaterial();

        // The block is reused for every graphic of the canvas; without clearing, values set for
        // the previous one could carry over.
        m_Block.Clear();
        // The material's own colour is multiplied in here: a white tint at half alpha on a red
        // material gives red at half alpha.
        m_Block.SetColor("_Color", tint * (material->HasColor("_Color") ? material->GetColor("_Color") : Color::white));
        std::shared_ptr<Texture> texture = renderer->GetTexture() ? renderer->GetTexture() : graphic.mainTexture();
        if (texture == m_White) texture.reset();  // white multiplies nothing: no sampling
        m_Block.SetTexture("_MainTex", std::move(texture));

        Rasterizer raster(*m_View.target, clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0);
        Rasterizer::DrawCall call;
        call.mesh = renderer->mesh().get();
        call.model = graphic.transform()->localToWorldMatrix();
        // The rasterizer covers only the clip rectangle. The extra matrix keeps each vertex on the
        // pixel it would have in the full viewport, so clipping cuts the graphic and does not
        // squeeze it.
        call.viewProjection = CanvasIntoScissor(m_View.viewport, clip) * m_View.viewProjection;
        call.material = material.get();
        call.block = &m_Block;
        // Graphics stay visible when they are turned around or mirrored by a negative scale.
        call.twoSided = true;
        raster.Draw(call);
        ++CanvasDrawingStats().graphics;
    }

    const CanvasDrawView& m_View;
    Canvas& m_Canvas;
    MaterialPropertyBlock m_Block;
    std::shared_ptr<Texture> m_White = Texture2D::whiteTexture();
};

void PaintCanvasBatches(std::vector<CanvasDrawBatch>& batches, const CanvasDrawView& view) {
    // Lower orders draw first, and at equal order the farther canvas does, so nearer ones cover
    // it. Canvases of order 0 at distances 5 and 10 and one of order 1 at distance 20 draw as 10,
    // 5, 20.
    std::stable_sort(batches.begin(), batches.end(), [](const CanvasDrawBatch& a, const CanvasDrawBatch& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.index < b.index;
    });
    if (view.viewport.Empty()) return;
    for (const CanvasDrawBatch& batch : batches) {
        CanvasPainter(view, *batch.canvas).Paint();
        ++CanvasDrawingStats().canvases;
    }
}

/// True for the canvases drawn as a canvas of their own: roots and nested
/// canvases that override sorting.
bool CanvasDrawsOnItsOwn(const Canvas& canvas) { return canvas.isRootCanvas() || canvas.overrideSorting; }

}  // namespace

void CanvasDrawing::DrawCanvases() {
    const std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
    if (canvases.empty()) return;
    const int frame = Time::frameCount();
    // The cameras drew their world texts just now, which may have grown a
    // font's atlas under texts the canvas update already built.
    GlyphGraphic::RebuildStaleGlyphGraphics();

    // Through the cameras that drew this frame.
    for (Camera* camera : Camera::allCameras()) {
        RenderTexture* target = camera->targetTexture ? camera->targetTexture.get() : &RenderPipeline::ScreenBuffer();
        // The test is on the target, not the camera: a target not written this frame gets no
        // canvases.
        if (target->lastWriteFrame() != frame) continue;
        const Matrix4x4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
        std::vector<CanvasDrawBatch> batches;
        for (std::size_t i = 0; i < canvases.size(); ++i) {
            Canvas* canvas = canvases[i];
            if (!CanvasDrawsOnItsOwn(*canvas)) continue;
            const RenderMode mode = canvas->EffectiveRenderMode();
            // A camera canvas shows only through its own camera, and a world-space one through
            // each camera whose culling mask holds the layer of the canvas's object. Overlays
            // match neither case and wait for the last pass.
            const bool seen = mode == RenderMode::ScreenSpaceCamera
                                  ? canvas->RenderCamera() == camera
                                  : mode == RenderMode::WorldSpace &&
                                        LayerMask(camera->cullingMask).Contains(canvas->gameObject()->layer());
            if (!seen) continue;
            // The camera looks down its negative z axis, so the sign is turned: z = -8 in view
            // space is a distance of 8.
            const float distance = -camera->worldToCameraMatrix().MultiplyPoint3x4(canvas->transform()->position()).z;
            batches.push_back({canvas, canvas->EffectiveSortingOrder(), distance, i});
        }
        if (batches.empty()) continue;
        const Rect pr = camera->pixelRect();
        const int x = static_cast<int>(std::lround(pr.x));
        const int y = static_cast<int>(std::lround(pr.y));
        // Both edges are rounded, not the width, so neighbouring views meet exactly: when one ends
        // and the next begins at 50.5, both use 51.
        CanvasDrawView view{
            target,
            {x, y, static_cast<int>(std::lround(pr.x + pr.width)), static_cast<int>(std::lround(pr.y + pr.height))},
            viewProjection};
        // A camera rectangle may reach past its target; the part outside is cut off to keep
        // drawing within the buffer.
        view.viewport = view.viewport.Intersect({0, 0, target->width(), target->height()});
        target->BeginRender();
        PaintCanvasBatches(batches, view);
        target->EndRender();
        target->MarkWritten();
    }

    // Over the screen.
    std::vector<CanvasDrawBatch> overlays;
    for (std::size_t i = 0; i < canvases.size(); ++i)
        if (CanvasDrawsOnItsOwn(*canvases[i]) && canvases[i]->EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay)
            overlays.push_back({canvases[i], canvases[i]->EffectiveSortingOrder(), 0.0f, i});
    if (overlays.empty()) return;
    RenderTexture& screen = RenderPipeline::ScreenBuffer();
    screen.BeginRender();
    // When nothing has written the screen this frame, it still holds an earlier picture, which
    // would show through and around the overlays.
    if (screen.lastWriteFrame() != frame)
        Rasterizer(screen, 0, 0, screen.width(), screen.height()).Clear(true, true, Color::black);
    const CanvasDrawView view{
        &screen, {0, 0, screen.width(), screen.height()}, CanvasOverlayProjection(screen.width(), screen.height())};
    PaintCanvasBatches(overlays, view);
    screen.EndRender();
    screen.MarkWritten();
}

const CanvasDrawing::Stats& CanvasDrawing::stats() { return CanvasDrawingStats(); }
void CanvasDrawing::ResetStats() { CanvasDrawingStats() = Stats{}; }

}  // namespace Engine
