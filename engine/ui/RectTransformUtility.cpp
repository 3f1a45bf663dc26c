/*
 * Converts between screen pixels, world points and a rectangle's local space, and snaps element
 * geometry to whole pixels. Going from the screen, a point becomes a ray, the ray is cut with the
 * element's plane, and the hit is taken into local space; each step builds on the one before and
 * passes its failure up. The pixel functions first take the camera from the canvas and then make
 * the round trip to the screen and back.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

/// The camera a canvas's points reach the screen through (null: overlay), or
/// false when the canvas is in world space and has none.
bool CanvasScreenCamera(const Canvas* canvas, const Camera*& camera) {
    camera = nullptr;
    if (canvas == nullptr) return false;
    switch (canvas->EffectiveRenderMode()) {
        case RenderMode::ScreenSpaceOverlay:
            return true;
        case RenderMode::ScreenSpaceCamera:
            // This may be null too; the conversions then treat the canvas like an overlay.
            camera = canvas->RenderCamera();
            return true;
        case RenderMode::WorldSpace:
            return false;
    }
    return false;
}

}  // namespace

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera == nullptr) return {worldPoint.x, worldPoint.y};
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    if (camera != nullptr) return camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    // The start depth matters: an overlay element placed nearer than z = -100 lies behind the ray
    // and is not hit.
    return Ray({screenPoint.x, screenPoint.y, -100.0f}, Vector3::forward);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    // Cleared first, so a failed call leaves zero rather than the caller's old value.
    worldPoint = Vector3::zero;
    const Transform* t = rect.transform();
    if (t == nullptr) return false;
    // The plane is built from the transform's position, which may lag behind changed anchors until
    // this call. Only this rectangle is synced, not those above it.
    rect.SyncPosition();
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    // The plane passes through the pivot and faces against the element's forward direction.
    const Plane plane(t->rotation() * Vector3::back, t->position());
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) return false;
    worldPoint = ray.GetPoint(enter);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    localPoint = Vector2::zero;
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect.transform()->InverseTransformPoint(world);
    // The hit lies in the element's plane, so its local z is zero apart from rounding and can be
    // dropped.
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    // Both sides are measured from the pivot, so the local point needs no shift before the test.
    return rect.rect().Contains(local);
}

Vector2 RectTransformUtility::PixelAdjustPoint(Vector2 point, const Transform& elementTransform, const Canvas* canvas) {
    const Camera* camera = nullptr;
    if (!CanvasScreenCamera(canvas, camera)) return point;
    const Vector3 world = elementTransform.TransformPoint({point.x, point.y, 0.0f});
    Vector2 screen = WorldToScreenPoint(camera, world);
    // An unscaled, unrotated overlay element at x = 10.3 has its local 0 at pixel 10.3; that
    // rounds to 10, and the way back yields -0.3. Halves round away from zero.
    screen = {std::round(screen.x), std::round(screen.y)};
    // Back through the element's plane.
    const Ray ray = ScreenPointToRay(camera, screen);
    const Plane plane(elementTransform.rotation() * Vector3::back, elementTransform.position());
    float enter = 0.0f;
    // An element seen edge-on gives no hit, and the point comes back unsnapped.
    if (!plane.Raycast(ray, enter)) return point;
    const Vector3 local = elementTransform.InverseTransformPoint(ray.GetPoint(enter));
    return {local.x, local.y};
}

Rect RectTransformUtility::PixelAdjustRect(const RectTransform& rect, const Canvas* canvas) {
    const Rect r = rect.rect();
    const Transform* t = rect.transform();
    if (t == nullptr) return r;
    // The two corners are snapped separately, so the size can change: edges at 0.4 and 10.6 become
    // 0 and 11, and a width of 10.2 becomes 11.
    const Vector2 min = PixelAdjustPoint(r.min(), *t, canvas);
    const Vector2 max = PixelAdjustPoint(r.max(), *t, canvas);
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

}  // namespace Engine
