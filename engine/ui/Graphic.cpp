/*
 * Turns a graphic's state into geometry, material and texture on its canvas renderer. Setters only
 * mark what changed and queue the graphic with the canvas update registry; Rebuild does the work
 * later, in the pre-render stage, and clears the marks. Cross-fades bypass that path and write the
 * renderer's colour directly, stepped from a shared list by AdvanceCrossFades. Raycast answers
 * hits by testing the rectangle and then walking up the parents. The default material, the fade
 * list and one scratch mesh are shared by all graphics and dropped on an application reset.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <vector>
#include "engine/content/FieldTable.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIValueChecks.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

namespace {

struct GraphicStatics {
    std::shared_ptr<Material> defaultMaterial;
    std::vector<Ref<Graphic>> fading;  // graphics with a running cross-fade
    // Holds one mesh at a time: UpdateGeometry clears it, fills it and hands it to the renderer
    // before the next graphic uses it.
    VertexHelper scratch;              // reused by every rebuild
};

GraphicStatics& GraphicState() {
    static GraphicStatics s_State;
    static bool s_Hooked = [] {
        Application::AddResetHook("Engine.Graphic", [] { GraphicState() = GraphicStatics{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

}  // namespace

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::setColor(Color color) {
    if (!UIValueChecks::Finite(color, m_Color, *this, "color")) return;
    if (color == m_Color) return;
    m_Color = color;
    SetVerticesDirty();
}

// Made on first use and made anew after a reset. Every graphic without a material of its own gets
// this same object, so a change to it shows on all of them.
std::shared_ptr<Material> Graphic::defaultGraphicMaterial() {
    auto& s = GraphicState();
    if (!s.defaultMaterial) {
        s.defaultMaterial = std::make_shared<Material>(Shader::Find("UI/Default"));
        s.defaultMaterial->setName("Default UI Material");
    }
    return s.defaultMaterial;
}

std::shared_ptr<Material> Graphic::material() const { return m_Material ? m_Material : defaultGraphicMaterial(); }

void Graphic::setMaterial(std::shared_ptr<Material> material) {
    // Compares pointers only: editing the material already set marks nothing dirty. Null goes back
    // to the default.
    if (m_Material == material) return;
    m_Material = std::move(material);
    SetMaterialDirty();
}

std::shared_ptr<Texture> Graphic::mainTexture() const { return Texture2D::whiteTexture(); }

Canvas* Graphic::canvas() const { return IsAlive(gameObject()) ? GetComponentInParent<Canvas>(false) : nullptr; }

// Although const, it adds the renderer when the object has none; null means the object itself is
// gone.
CanvasRenderer* Graphic::canvasRenderer() const {
    GameObject* object = gameObject();
    if (!IsAlive(object)) return nullptr;
    return object->GetOrAddComponent<CanvasRenderer>();
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::SetVerticesDirty() {
    // The flag is set even while inactive, when nothing is queued; OnEnable then marks and queues
    // the graphic again.
    m_VertsDirty = true;
    if (IsActive()) CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
}

void Graphic::SetMaterialDirty() {
    m_MaterialDirty = true;
    if (IsActive()) CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
}

void Graphic::Rebuild(CanvasUpdate executing) {
    // An inactive graphic keeps its flags, so the work is still due when it is enabled.
    if (executing != CanvasUpdate::PreRender || !IsActive()) return;
    if (m_VertsDirty) {
        UpdateGeometry();
        m_VertsDirty = false;
    }
    if (m_MaterialDirty) {
        UpdateMaterial();
        m_MaterialDirty = false;
    }
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Rect r = GetPixelAdjustedRect();
    // Written as negated tests so that a NaN size is rejected too. The mesh then stays empty and
    // the graphic draws nothing.
    if (!(r.width > 0.0f) || !(r.height > 0.0f)) return;
    vh.AddRect(r.min(), r.max(), m_Color, {0.0f, 0.0f}, {1.0f, 1.0f});
}

void Graphic::UpdateGeometry() {
    CanvasRenderer* renderer = canvasRenderer();
    if (renderer == nullptr) return;
    VertexHelper& vh = GraphicState().scratch;
    // Cleared here as well, because an override of OnPopulateMesh may not do it and would add to
    // the previous graphic's vertices. Without a rectangle the renderer gets an empty mesh.
    vh.Clear();
    const RectTransform* rect = rectTransform();
    if (rect != nullptr) OnPopulateMesh(vh);
    renderer->SetGeometry(vh);
}

void Graphic::UpdateMaterial() {
    CanvasRenderer* renderer = canvasRenderer();
    if (renderer == nullptr) return;
    renderer->SetMaterial(material());
    renderer->SetTexture(mainTexture());
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!IsActive() || !raycastTarget) return false;
    const RectTransform* rect = rectTransform();
    if (rect == nullptr || !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera))
        return false;
    // Filters (masks) on the way up, then the canvas groups.
    bool groupsCount = true;
    // Starts at the graphic's own object. Any active filter or counting group can refuse the hit.
    // A group with ignoreParentGroups switches off the groups after it but not the filters: under
    // a blocking group A that ignores its parents, a group B further up with blocksRaycasts false
    // no longer matters.
    for (const GameObject* go = gameObject(); go != nullptr; go = go->ParentObject()) {
        bool stopAtCanvas = false;
        for (const auto& component : go->components()) {
            if (component->IsDestroyed()) continue;
            // Tested before the enabled check, so a disabled canvas that overrides sorting ends
            // the walk too. The walk stops only after the remaining components of this object have
            // had their say.
            if (auto* c = dynamic_cast<const Canvas*>(component.get()); c && c->overrideSorting) stopAtCanvas = true;
            const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
            if (behaviour && !behaviour->isActiveAndEnabled()) continue;
            if (auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component.get())) {
                if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
            }
            if (auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && groupsCount) {
                if (!group->blocksRaycasts) return false;
                if (group->ignoreParentGroups) groupsCount = false;
            }
        }
        if (stopAtCanvas) break;
    }
    return true;
}

Rect Graphic::GetPixelAdjustedRect() const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) return Rect();
    const Canvas* c = canvas();
    // The root canvas decides about pixel snapping, not a nested one. World-space canvases and a
    // scale factor of 0 get the plain rectangle.
    if (c == nullptr || c->EffectiveRenderMode() == RenderMode::WorldSpace || !c->rootCanvas()->pixelPerfect ||
        c->scaleFactor() == 0.0f)
        return rect->rect();
    return RectTransformUtility::PixelAdjustRect(*rect, c);
}

Vector2 Graphic::PixelAdjustPoint(Vector2 point) const {
    const Canvas* c = canvas();
    const Transform* t = transform();
    if (c == nullptr || t == nullptr || !c->rootCanvas()->pixelPerfect) return point;
    return RectTransformUtility::PixelAdjustPoint(point, *t, c);
}

void Graphic::StartFade(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    CanvasRenderer* renderer = canvasRenderer();
    if (renderer == nullptr || (!useAlpha && !useRGB)) return;
    if (!UIValueChecks::Finite(target, renderer->GetColor(), *this, "the cross-fade's colour")) return;
    // Starts from the colour the renderer shows now, so a fade that replaces a running one goes on
    // from there without a jump. An infinite or NaN duration counts as 0.
    m_Fade = CrossFade{renderer->GetColor(),
                       target,
                       std::isfinite(duration) ? duration : 0.0f,
                       0.0f,
                       ignoreTimeScale,
                       useAlpha,
                       useRGB};
    // The jump to the end: with a duration of 2 on an inactive object, the first step gives t = 0,
    // then elapsed becomes 2 and the second gives t = 1, the target colour.
    if (m_Fade.duration <= 0.0f || !gameObject()->activeInHierarchy()) {
        StepFade(0.0f);
        m_Fade.elapsed = m_Fade.duration;
        StepFade(0.0f);
        m_Fading = false;
        return;
    }
    // A graphic that is already fading has its place in the list, so only its m_Fade is replaced.
    if (!m_Fading) GraphicState().fading.emplace_back(this);
    m_Fading = true;
}

bool Graphic::StepFade(float seconds) {
    CanvasRenderer* renderer = canvasRenderer();
    if (renderer == nullptr) return false;
    m_Fade.elapsed += seconds;
    // With a duration of 2 and 1 second elapsed, t is 0.5, halfway between start and target;
    // overshoot is clamped to 1.
    const float t = m_Fade.duration > 0.0f ? Mathf::Clamp01(m_Fade.elapsed / m_Fade.duration) : 1.0f;
    const Color blended = Color::Lerp(m_Fade.start, m_Fade.target, t);
    // Channels the fade does not use keep the renderer's present value, so an alpha fade leaves
    // the colour channels alone.
    Color next = renderer->GetColor();
    if (m_Fade.useRGB) next = Color(blended.r, blended.g, blended.b, next.a);
    if (m_Fade.useAlpha) next.a = blended.a;
    renderer->SetColor(next);
    return t < 1.0f;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    StartFade(target, duration, ignoreTimeScale, useAlpha, useRGB);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The white is only a filler: with useRGB false its colour channels are not applied.
    StartFade(Color(1.0f, 1.0f, 1.0f, alpha), duration, ignoreTimeScale, true, false);
}

void Graphic::AdvanceCrossFades() {
    auto& fading = GraphicState().fading;
    std::vector<Ref<Graphic>> running;
    // The list is emptied first and refilled with the fades still running, so a fade begun during
    // the loop joins the new list and is not stepped until the next frame.
    running.swap(fading);
    for (const Ref<Graphic>& ref : running) {
        Graphic* graphic = ref.get();
        // Drops graphics that are gone and fades that a jump has ended since the last frame.
        if (graphic == nullptr || !graphic->m_Fading) continue;
        const float seconds = graphic->m_Fade.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (graphic->StepFade(seconds) && graphic->m_Fading)
            fading.push_back(ref);
        else
            graphic->m_Fading = false;
    }
}

void Graphic::OnEnable() {
    // Called for its side effect: the renderer exists from here on.
    canvasRenderer();
    Canvas::EnsureFrameStep();
    SetAllDirty();
}

void Graphic::OnDisable() {
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    // Uses GetComponent rather than canvasRenderer(), so disabling does not add a renderer just to
    // clear it.
    if (CanvasRenderer* renderer = GetComponent<CanvasRenderer>()) renderer->Clear();
    // The renderer's geometry is gone, so the mesh must be built again after the next enable.
    m_VertsDirty = true;
    // Marked directly, because SetLayoutDirty does nothing on an inactive graphic and the layout
    // around it must still close the gap.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::OnDestroy() { CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this); }

void Graphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
    // During a layout rebuild the new size is the layout's own result; marking it dirty again
    // would ask for another layout from within the running one.
    if (!CanvasUpdateRegistry::IsRebuildingLayout()) SetLayoutDirty();
}

// Reading fields writes m_Color without going through setColor, so the check is made here, with
// white as the fallback.
void Graphic::OnAfterDeserialize() { UIValueChecks::Finite(m_Color, Color::white, *this, "color"); }

void Graphic::DescribeFields(FieldTable<Graphic>& f) {
    f.Field("color", &Graphic::m_Color);
    f.Field("raycastTarget", &Graphic::raycastTarget);
    f.Field("maskable", &Graphic::maskable);
    f.Field("material", &Graphic::m_Material);
}

}  // namespace Engine
