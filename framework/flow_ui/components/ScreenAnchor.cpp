/*
 * Keeps a UI object at the same relative place of a camera's pixels whatever the real resolution.
 * Update begins anew from the local position that OnEnable recorded, so repeated mapping does not
 * drift, and hands it to Remap in world space. Remap finds the camera, picks a target rectangle
 * per axis and lets RemapPoint turn a fraction of the reference rectangle into a world point.
 * Those helpers are static and read none of the component's fields, so other code can call them
 * with its own values.
 */
#include "framework/flow_ui/components/ScreenAnchor.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/cameras/CameraManager.h"

namespace Tamsel::UI::Components {

namespace {

/// The fraction of `value` along [start, start + length], clamped to 0..1;
/// 0 for an empty span, so no NaN reaches a transform.
float ScreenAnchorFraction(float value, float start, float length) {
    if (!(length != 0.0f)) return 0.0f;
    // Points outside the span stick to its edge. With start -512 and length 1024, 256 gives 768 /
    // 1024 = 0.75, while 600 gives about 1.09 and is cut to 1.
    return std::clamp((value - start) / length, 0.0f, 1.0f);
}

}  // namespace

void ScreenAnchor::Awake() { _transform = transform(); }

void ScreenAnchor::OnEnable() {
    if (!_transform) _transform = transform();
    _initialLocalPosition = _transform->localPosition();
}

void ScreenAnchor::OnDisable() {
    // Undoing the mapping lets the next OnEnable record the authored position again; otherwise it
    // would take an already mapped one as its starting point.
    if (_transform) _transform->setLocalPosition(_initialLocalPosition);
}

void ScreenAnchor::Update() {
    if (_cameraID.empty() || !_transform) return;
    Engine::Vector3 position = _initialLocalPosition;
    // The recorded position is in the parent's space but Remap and setPosition work in world
    // space. Without a parent the two are the same.
    if (Engine::Transform* parent = _transform->parent()) position = parent->TransformPoint(position);
    _transform->setPosition(
        Remap(_cameraID.c_str(), _referenceResolution, _horizontalMode, _verticalMode, _isSafeAreaEnabled, position));
}

Engine::Vector3 ScreenAnchor::Remap(const char* cameraID, Engine::Vector2Int referenceResolution,
                                    RemapMode horizontalMode, RemapMode verticalMode, bool isSafeAreaEnabled,
                                    Engine::Vector3 position) {
    if (!cameraID) throw ArgumentNullException("cameraID");
    Engine::Camera* camera = nullptr;
    if (!TryGetManagedCamera(cameraID, camera)) return position;
    const auto width = static_cast<float>(referenceResolution.x);
    const auto height = static_cast<float>(referenceResolution.y);
    // Centring the rectangle on 0 makes 1024 x 768 span -512..512 by -384..384, so an authored (0,
    // 0) lands in the middle of the target.
    const Engine::Rect input{-width / 2.0f, -height / 2.0f, width, height};
    Engine::Rect rect;
    // With differing modes each axis is mapped through its own rectangle, and an axis without one
    // keeps its incoming coordinate. The full position goes in both times because the camera needs
    // a complete screen point.
    if (horizontalMode != verticalMode) {
        Engine::Vector3 result = position;
        if (TryGetRect(camera, horizontalMode, isSafeAreaEnabled, rect))
            result.x = RemapPoint(camera, input, rect, position).x;
        if (TryGetRect(camera, verticalMode, isSafeAreaEnabled, rect))
            result.y = RemapPoint(camera, input, rect, position).y;
        return result;
    }
    if (!TryGetRect(camera, horizontalMode, isSafeAreaEnabled, rect)) return position;
    const Engine::Vector3 mapped = RemapPoint(camera, input, rect, position);
    return {mapped.x, mapped.y, position.z};
}

bool ScreenAnchor::TryGetManagedCamera(const char* id, Engine::Camera*& camera) {
    if (!id) throw ArgumentNullException("id");
    camera = nullptr;
    if (Cameras::CameraManager::IsInstanceNull()) return false;
    camera = (*Cameras::CameraManager::Instance())[id];
    return camera != nullptr;
}

bool ScreenAnchor::TryGetRect(const Engine::Camera* camera, RemapMode mode, bool isSafeAreaEnabled,
                              Engine::Rect& rect) {
    if (!camera) throw ArgumentNullException("camera");
    rect = {0.0f, 0.0f, 0.0f, 0.0f};
    switch (mode) {
        case RemapMode::Viewport:
            rect = camera->pixelRect();
            break;
        case RemapMode::Screen:
            rect = {0.0f, 0.0f, static_cast<float>(Engine::Screen::width()),
                    static_cast<float>(Engine::Screen::height())};
            break;
        case RemapMode::None:
            break;
    }
    if (isSafeAreaEnabled) {
        Engine::Rect overlap;
        // Without an overlap the rectangle stays whole. A 1920 x 1080 viewport with a safe area
        // spanning x 100..1820 at full height becomes x 100, width 1720.
        if (TryGetIntersection(rect, Engine::Screen::safeArea(), overlap)) rect = overlap;
    }
    return rect.x != 0.0f || rect.y != 0.0f || rect.width != 0.0f || rect.height != 0.0f;
}

Engine::Vector3 ScreenAnchor::RemapPoint(const Engine::Camera* camera, const Engine::Rect& inputRect,
                                         const Engine::Rect& outputRect, Engine::Vector3 point) {
    if (!camera) throw ArgumentNullException("camera");
    // A reference rectangle with either side 0 yields fraction 0 on both axes, which is the
    // target's origin corner. Normally (256, 0) in 1024 x 768 gives 0.75 and 0.5, so pixel (1440,
    // 540) of a 1920 x 1080 target at the origin.
    const float u = inputRect.height != 0.0f ? ScreenAnchorFraction(point.x, inputRect.x, inputRect.width) : 0.0f;
    const float v = inputRect.width != 0.0f ? ScreenAnchorFraction(point.y, inputRect.y, inputRect.height) : 0.0f;
    const Engine::Vector3 screen{outputRect.x + outputRect.width * u, outputRect.y + outputRect.height * v, point.z};
    Engine::Vector3 world = camera->ScreenToWorldPoint(screen);
    world.z = point.z;
    return world;
}

bool ScreenAnchor::TryGetIntersection(const Engine::Rect& a, const Engine::Rect& b, Engine::Rect& result) {
    // The comparisons are strict, so rectangles that merely share an edge, such as 0..10 and
    // 10..20, do not overlap.
    if (a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax()) {
        const float left = std::max(a.xMin(), b.xMin());
        const float bottom = std::max(a.yMin(), b.yMin());
        result = {left, bottom, std::min(a.xMax(), b.xMax()) - left, std::min(a.yMax(), b.yMax()) - bottom};
        return true;
    }
    result = {0.0f, 0.0f, 0.0f, 0.0f};
    return false;
}

// Only the authored settings are listed; the recorded position and the transform are run-time
// state that Awake and OnEnable fill in.
void ScreenAnchor::DescribeFields(Engine::FieldTable<ScreenAnchor>& f) {
    f.Field("_cameraID", &ScreenAnchor::_cameraID);
    f.Field("_referenceResolution", &ScreenAnchor::_referenceResolution);
    f.Field("_horizontalMode", &ScreenAnchor::_horizontalMode);
    f.Field("_verticalMode", &ScreenAnchor::_verticalMode);
    f.Field("_isSafeAreaEnabled", &ScreenAnchor::_isSafeAreaEnabled);
}

}  // namespace Tamsel::UI::Components
