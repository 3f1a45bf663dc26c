/*
 * Finds the graphics of one canvas that lie under a pointer and appends a result for each hit.
 * Raycast rejects cases in which nothing can be hit, then starts a RaycastWalk at its own
 * transform. The walk goes depth first, parent before children, carrying the sorting order down
 * and counting graphics as it goes. Each graphic found goes to Test, which asks Graphic::Raycast
 * first and then, when there is a camera, intersects the pointer ray with the graphic's plane.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

namespace {

// State of a single raycast, built anew for each call, so depth and found both start at 0. It
// holds references to the caller's event data and result list and must not outlive that call.
struct RaycastWalk {
    const GraphicRaycaster& raycaster;
    const PointerEventData& eventData;
    const Camera* camera;
    bool ignoreReversed;
    bool overlay;
    std::vector<RaycastResult>& results;
    int depth = 0;
    int found = 0;

    void Visit(const Transform& t, int sortingOrder, bool top) {
        const GameObject* go = t.gameObject();
        if (!go->activeInHierarchy()) return;
        if (!top) {
            // A nested canvas with a raycaster of its own is that raycaster's.
            if (const Canvas* nested = go->GetComponent<Canvas>(); nested && nested->isActiveAndEnabled()) {
                // A nested canvas whose raycaster is disabled stays part of this walk, so its
                // graphics can still be hit here.
                if (const auto* own = go->GetComponent<GraphicRaycaster>(); own && own->isActiveAndEnabled()) return;
                // sortingOrder is passed by value, so the override reaches this object and its
                // descendants but not its siblings.
                if (nested->overrideSorting) sortingOrder = nested->sortingOrder;
            }
        }
        for (const auto& component : go->components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic == nullptr || component->IsDestroyed()) continue;
            // Counted before any test, so graphics that are not raycast targets also take a number
            // and depth reflects hierarchy order.
            ++depth;
            Test(*graphic, sortingOrder);
        }
        for (int i = 0; i < t.childCount(); ++i) Visit(*t.GetChild(i), sortingOrder, false);
    }

    void Test(const Graphic& graphic, int sortingOrder) {
        if (!graphic.raycastTarget || !graphic.IsActive()) return;
        if (!graphic.Raycast(eventData.position, camera)) return;
        const Transform* t = graphic.transform();
        float distance = 0.0f;
        Vector3 world(eventData.position.x, eventData.position.y, 0.0f);
        if (camera != nullptr) {
            const Vector3 forward = t->forward();
            // Facing is judged by the two forward vectors; a graphic exactly edge-on is dropped
            // too.
            if (ignoreReversed && Vector3::Dot(camera->transform()->forward(), forward) <= 0.0f) return;
            const Ray ray = RectTransformUtility::ScreenPointToRay(camera, eventData.position);
            const float facing = Vector3::Dot(forward, ray.direction);
            if (facing == 0.0f) return;
            // Ray and plane: with the plane 10 units ahead and both directions (0,0,1), this is 10
            // / 1 = 10. The parallel case was returned above, as it would divide by zero.
            distance = Vector3::Dot(forward, t->position() - ray.origin) / facing;
            // Negated so that NaN is rejected along with planes behind the ray's origin.
            if (!(distance >= 0.0f)) return;
            world = ray.GetPoint(distance);
        }
        RaycastResult result;
        result.gameObject = graphic.gameObject();
        result.module = const_cast<GraphicRaycaster*>(&raycaster);
        result.distance = distance;
        // index numbers the hits, unlike depth, which numbers the graphics visited.
        result.index = found++;
        result.depth = depth;
        result.sortingOrder = sortingOrder;
        result.overlay = overlay;
        result.screenPosition = eventData.position;
        result.worldPosition = world;
        results.push_back(result);
    }
};

}  // namespace

Canvas* GraphicRaycaster::canvas() const { return gameObject() ? gameObject()->GetComponent<Canvas>() : nullptr; }

Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* c = canvas();
    return c != nullptr ? c->RenderCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    const Canvas* c = canvas();
    if (c == nullptr || !c->isActiveAndEnabled()) return;
    if (!std::isfinite(eventData.position.x) || !std::isfinite(eventData.position.y)) return;
    const Camera* camera = eventCamera();
    // A world canvas is seen only through a camera.
    if (camera == nullptr && c->EffectiveRenderMode() == RenderMode::WorldSpace) return;
    if (camera != nullptr) {
        // Outside the camera's view nothing of the canvas is seen.
        const Rect view = camera->pixelRect();
        if (!view.Contains(eventData.position)) return;
    }
    RaycastWalk walk{
        *this,  eventData, camera, ignoreReversedGraphics, c->EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay,
        results};
    walk.Visit(*transform(), c->EffectiveSortingOrder(), true);
}

void GraphicRaycaster::DescribeFields(FieldTable<GraphicRaycaster>& f) {
    f.Field("m_IgnoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
}

}  // namespace Engine
