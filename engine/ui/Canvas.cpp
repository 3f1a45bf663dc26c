/*
 * Keeps the list of enabled canvases and runs the canvas update over it, from a player loop step
 * or on demand. An update raises willRenderCanvases, lets the scalers set scale factors, places
 * the root transforms, walks the rectangles, runs the queued rebuilds and walks the rectangles
 * again. The order matters, because placement reads the scale factor and the rebuilds work on
 * rectangles that are already in place. Questions about mode, camera and scale climb to the root
 * canvas, so a nested canvas answers with its root's values.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerLoop.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Tamsel::Event<> Canvas::willRenderCanvases;

namespace {

struct CanvasListState {
    std::vector<Canvas*> active;  // enabled canvases, in enable order
    bool updating = false;        // a canvas update runs
};

CanvasListState& CanvasStatics() {
    static CanvasListState s_State;
    static bool s_Hooked = [] {
        // The hook is registered once, on first use. A reset empties the list, clears the updating
        // flag and drops the event's listeners.
        Application::AddResetHook("Engine.Canvas", [] {
            CanvasStatics() = CanvasListState{};
            Canvas::willRenderCanvases.Clear();
        });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

Canvas* CanvasParentOf(const Canvas& canvas) {
    const Transform* t = canvas.transform();
    // The search starts at the parent, since one from the canvas's own object would find the
    // canvas itself. Inactive canvases count too, so switching off a root does not turn its nested
    // canvases into roots.
    const Transform* parent = t ? t->parent() : nullptr;
    return parent ? parent->gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
}

/// Walks the rectangles of one root canvas, parents first: their positions
/// follow their anchors, and changes reach their UI behaviours.
void VisitCanvasRects(Transform* transform) {
    if (RectTransform* rect = transform->gameObject()->GetComponent<RectTransform>()) {
        rect->SyncPosition();
        rect->NotifyIfChanged(false, true);
    }
    for (int i = 0; i < transform->childCount(); ++i) VisitCanvasRects(transform->GetChild(i));
}

/// The canvas update: scalers, root placement, rectangle changes, rebuilds.
void RunCanvasUpdate(bool frameStep) {
    auto& s = CanvasStatics();
    // A handler that forces an update while one runs, or during a rebuild, returns here instead of
    // recursing.
    if (s.updating || CanvasUpdateRegistry::IsRebuildingLayout() || CanvasUpdateRegistry::IsRebuildingGraphics())
        return;
    s.updating = true;
    // The destructor clears the flag on every way out of the function, an exception included; a
    // flag left set would block all later updates.
    struct Done {
        ~Done() { CanvasStatics().updating = false; }
    } done;

    Canvas::willRenderCanvases.Invoke();
    // Forced updates do not advance the fades, so several of them in one frame cannot speed a fade
    // up.
    if (frameStep) Graphic::AdvanceCrossFades();

    // Code called below may enable, disable or destroy canvases. The loops therefore run over a
    // separate list of references and test each one before use.
    std::vector<Ref<Canvas>> roots;
    for (Canvas* canvas : s.active)
        if (canvas->isRootCanvas()) roots.emplace_back(canvas);
    for (const Ref<Canvas>& canvas : roots) {
        if (!canvas) continue;
        if (CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
            scaler->Handle();
        // Tested again, because the scaler's work may have ended the canvas.
        if (canvas) canvas->PlaceRoot();
    }
    for (const Ref<Canvas>& canvas : roots)
        if (canvas) VisitCanvasRects(canvas->transform());
    CanvasUpdateRegistry::PerformUpdate();
    // Layout moved and sized rectangles: positions follow once more.
    for (const Ref<Canvas>& canvas : roots)
        if (canvas) VisitCanvasRects(canvas->transform());
}

}  // namespace

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root ? root->m_ScaleFactor : m_ScaleFactor;
}

void Canvas::setScaleFactor(float factor) {
    // NaN would pass the comparison with zero, so finiteness is tested first. Zero is accepted,
    // and size() guards its division against it.
    if (!std::isfinite(factor) || factor < 0.0f) {
        Debug::LogErrorFormat("Canvas '{0}': the scale factor {1} is refused; it stays {2}.", name(), factor,
                              m_ScaleFactor);
        return;
    }
    m_ScaleFactor = factor;
}

bool Canvas::isRootCanvas() const { return CanvasParentOf(*this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    // The climb starts at this canvas, so the result is never null.
    Canvas* top = const_cast<Canvas*>(this);
    for (Canvas* up = CanvasParentOf(*top); up != nullptr; up = CanvasParentOf(*up)) top = up;
    return top;
}

RenderMode Canvas::EffectiveRenderMode() const {
    const Canvas* root = rootCanvas();
    // A camera mode is reported only while RenderCamera() gives a camera; pixelRect and PlaceRoot
    // rely on this and use the camera without a null test.
    if (root->renderMode == RenderMode::ScreenSpaceCamera && root->RenderCamera() == nullptr)
        return RenderMode::ScreenSpaceOverlay;
    return root->renderMode;
}

Camera* Canvas::RenderCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* camera = root->worldCamera.get();
    return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

int Canvas::EffectiveSortingOrder() const {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    // The recursion ends after one step, since the root returns its own order.
    return rootCanvas()->EffectiveSortingOrder();
}

Rect Canvas::pixelRect() const {
    if (EffectiveRenderMode() == RenderMode::ScreenSpaceCamera) return RenderCamera()->pixelRect();
    return Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

bool Canvas::SizesRootRect() const { return EffectiveRenderMode() != RenderMode::WorldSpace; }

Vector2 Canvas::size() const {
    const Rect pixels = pixelRect();
    const float scale = scaleFactor();
    // For example, a reference size of (0, 600) on a 1920 by 1080 screen at scale 2 gives 960 by
    // 600 units: the width follows the screen and the height is fixed.
    auto axis = [scale](float reference, float pixelSize) {
        if (reference > 0.0f) return reference;
        return scale > 0.0f ? pixelSize / scale : 0.0f;
    };
    return {axis(referenceSize.x, pixels.width), axis(referenceSize.y, pixels.height)};
}

namespace {

/// Gives the transform a world scale of `scale` on every axis, whatever its parents' scale.
void CanvasSetWorldScale(Transform& t, float scale) {
    Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::one;
    // With a parent scale of 2, a wanted world scale of 0.5 needs a local scale of 0.25. A parent
    // axis of zero cannot be divided out, so the wanted scale is used as it is.
    auto axis = [scale](float p) { return p != 0.0f ? scale / p : scale; };
    t.setLocalScale({axis(parentScale.x), axis(parentScale.y), axis(parentScale.z)});
}

}  // namespace

void Canvas::PlaceRoot() {
    Transform* t = transform();
    if (t == nullptr || !isRootCanvas()) return;
    const RenderMode mode = EffectiveRenderMode();
    if (mode == RenderMode::WorldSpace) return;
    const RectTransform* rect = GetComponent<RectTransform>();
    // The rectangle takes its anchored position first, so the placement below is what it keeps.
    if (rect) rect->SyncPosition();
    const Vector2 pivot = rect ? rect->pivot : Vector2(0.5f, 0.5f);
    const Vector2 units = size();
    const Rect pixels = pixelRect();
    if (mode == RenderMode::ScreenSpaceOverlay) {
        // Units times the scale are pixels: the lower-left corner at the screen's origin.
        const float scale = scaleFactor();
        // The transform sits at the pivot. A root of 960 by 540 units at scale 2 with a centred
        // pivot goes to (960, 540), which puts its lower-left corner at (0, 0).
        t->SetPositionAndRotation({pixels.x + pivot.x * units.x * scale, pixels.y + pivot.y * units.y * scale, 0.0f},
                                  Quaternion::identity);
        CanvasSetWorldScale(*t, scale);
        return;
    }
    // In front of the camera, filling its view at the plane distance.
    const Camera* camera = RenderCamera();
    const Transform* ct = camera->transform();
    const float distance = planeDistance;
    // A perspective view grows with distance: at 100 units and a 60 degree field of view it is
    // about 115.5 units high. An orthographic view has the same height at any distance.
    const float viewHeight = camera->orthographic
                                 ? 2.0f * camera->orthographicSize
                                 : 2.0f * distance * std::tan(Mathf::Deg2Rad * camera->fieldOfView * 0.5f);
    const float viewWidth = viewHeight * camera->aspect();
    // The height alone sets the scale for all axes; 1080 units in a view 115.5 high give about
    // 0.107.
    const float scale = units.y > 0.0f ? viewHeight / units.y : 0.0f;
    const Vector3 centre = ct->position() + ct->forward() * distance;
    // The centre of the view is moved to the pivot: a pivot of (0, 0) shifts it half a view left
    // and half a view down.
    const Vector3 position =
        centre + ct->right() * ((pivot.x - 0.5f) * viewWidth) + ct->up() * ((pivot.y - 0.5f) * viewHeight);
    t->SetPositionAndRotation(position, ct->rotation());
    CanvasSetWorldScale(*t, scale);
}

Canvas* Canvas::Of(const Component& component) {
    return IsAlive(component.gameObject()) ? component.GetComponentInParent<Canvas>(true) : nullptr;
}

void Canvas::ForceUpdateCanvases() { RunCanvasUpdate(false); }

std::vector<Canvas*> Canvas::ActiveCanvases() { return CanvasStatics().active; }

void Canvas::EnsureFrameStep() {
    // This test makes repeated calls harmless, so each enabled canvas can ask for the step.
    if (PlayerLoop::HasStep(PlayerLoopPhase::PostLateUpdate, kCanvasStepTag)) return;
    PlayerLoop::InsertStep(PlayerLoopPhase::PostLateUpdate, 0,
                           {std::string(kCanvasStepTag), [] { RunCanvasUpdate(true); }});
}

void Canvas::OnEnable() {
    auto& active = CanvasStatics().active;
    if (std::find(active.begin(), active.end(), this) == active.end()) active.push_back(this);
    EnsureFrameStep();
}

// The list holds plain pointers, so a canvas has to leave it before it is destroyed.
void Canvas::OnDisable() { std::erase(CanvasStatics().active, this); }

void Canvas::DescribeFields(FieldTable<Canvas>& f) {
    f.Field("referenceSize", &Canvas::referenceSize);
    f.Field("renderMode", &Canvas::renderMode);
    f.Field("worldCamera", &Canvas::worldCamera);
    f.Field("planeDistance", &Canvas::planeDistance);
    f.Field("sortingOrder", &Canvas::sortingOrder);
    f.Field("overrideSorting", &Canvas::overrideSorting);
    f.Field("pixelPerfect", &Canvas::pixelPerfect);
    f.Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
}

}  // namespace Engine
