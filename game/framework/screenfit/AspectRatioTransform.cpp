/*
 * Fits objects to the screen shape by interpolating between authored end values. Rescale turns the
 * GUI camera's aspect into an integer key, and Applies tests it against each transformer's range
 * and yields a ratio from 0 to 1. A transformer that applies first switches its activators' roots
 * on or off, then sets scale, position and rotation from that ratio.
 */
#include "game/framework/screenfit/AspectRatioTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/cameras/CameraManager.h"

namespace Tamsel::Racing {

namespace {

// Null without a camera manager; Rescale then falls back to the screen's width and height.
Engine::Camera* ScreenShapeGuiCamera() {
    if (Cameras::CameraManager::IsInstanceNull()) return nullptr;
    return Cameras::CameraManager::Instance()->GUICamera();
}

// Does not clamp t; the ratio from Applies is already limited to 0..1.
Engine::Vector3 ScreenShapeLerp(Engine::Vector3 a, Engine::Vector3 b, float t) { return a + (b - a) * t; }

}  // namespace

void AspectRatioTransform::Awake() {
    if (m_RescaleOnAwake) Rescale();
}

// Whole-number keys let aspects be compared exactly. A zero height gives 0, and so does a
// non-finite result, whose cast to int would be undefined.
int AspectRatioTransform::AspectKey(Engine::Vector2 aspect) {
    if (!(aspect.y != 0.0f)) return 0;
    const float key = std::floor(aspect.x / aspect.y * ASPECT_PRECISION);
    return std::isfinite(key) ? static_cast<int>(key) : 0;
}

// The ratio is set even when the answer is false. For keys 1333 to 1777, a = 1555 gives 222 / 444
// = 0.5, and anything beyond an end is held at 0 or 1. Equal bounds would divide by zero, so they
// give 0.
bool AspectRatioTransform::Applies(int a, int min, int max, eClampMode mode, float& ratio) {
    ratio = min == max ? 0.0f : std::clamp(static_cast<float>(a - min) / static_cast<float>(max - min), 0.0f, 1.0f);
    // The upper bound is excluded: a key equal to max is left to the clamp mode.
    if (min <= a && a < max) return true;
    switch (mode) {
        case eClampMode::ALL_ASPECTS:
            return true;
        case eClampMode::CLAMP_TO_RANGE:
            return false;
        case eClampMode::CLAMP_TO_MIN_ONLY:
            // Keys inside the range have returned already, so this admits those from max upward:
            // 2000 against 1333..1777 passes with ratio 1, 1200 does not.
            return a > min;
        case eClampMode::CLAMP_TO_MAX_ONLY:
            // The mirror case: 1200 passes with ratio 0, 2000 does not.
            return a < max;
    }
    return false;
}

void AspectRatioTransform::Rescale() {
    if (m_Transformers.empty()) return;
    const Engine::Camera* camera = ScreenShapeGuiCamera();
    const float aspect = camera ? camera->aspect()
                                : (Engine::Screen::height() > 0 ? static_cast<float>(Engine::Screen::width()) /
                                                                      static_cast<float>(Engine::Screen::height())
                                                                : 0.0f);
    // The device aspect goes through the same rounding as the range bounds, so equal shapes get
    // equal keys.
    const int a = AspectKey({aspect, 1.0f});
    m_PreviousAspectRatio = a;
    // Several transformers may apply; they run in list order, so a later one overrides an earlier
    // one on a shared root.
    for (const sTransformer& transformer : m_Transformers) {
        float ratio = 0.0f;
        if (!Applies(a, AspectKey(transformer.m_AspectMin), AspectKey(transformer.m_AspectMax), transformer.m_ClampMode,
                     ratio))
            continue;
        for (const sActivator& activator : transformer.m_Activators)
            for (const auto& root : activator.m_Roots)
                if (root) root->SetActive(activator.m_IsActive);
        for (const sTransformable& item : transformer.m_Transformables) {
            for (const auto& root : item.m_Roots) {
                if (!root) continue;
                // Uniform scale takes precedence over split axes; with neither set, the root's
                // scale is left alone.
                if (item.m_Scale) {
                    const float s = item.m_ScaleRange.Lerp(ratio);
                    root->setLocalScale({s, s, s});
                } else if (item.m_SplitAxes) {
                    root->setLocalScale(ScreenShapeLerp(item.m_ScaleMin, item.m_ScaleMax, ratio));
                }
                if (item.m_Reposition)
                    root->setLocalPosition(ScreenShapeLerp(item.m_LocalPositionMin, item.m_LocalPositionMax, ratio));
                // Angles are blended as plain numbers, not the short way round: 350 to 10 passes
                // through 180 at ratio 0.5.
                if (item.m_Rotate)
                    root->setLocalEulerAngles(ScreenShapeLerp(item.m_LocalRotationMin, item.m_LocalRotationMax, ratio));
            }
        }
    }
}

void AspectRatioTransform::sActivator::DescribeFields(Engine::FieldTable<sActivator>& f) {
    f.Field("m_Roots", &sActivator::m_Roots);
    f.Field("m_IsActive", &sActivator::m_IsActive);
}

void AspectRatioTransform::sTransformable::DescribeFields(Engine::FieldTable<sTransformable>& f) {
    f.Field("m_Roots", &sTransformable::m_Roots);
    f.Field("m_Scale", &sTransformable::m_Scale);
    // The range is written as [min, max].
    f.Property(
        "m_ScaleRange", [](const sTransformable& t) { return Engine::Vector2(t.m_ScaleRange.Min, t.m_ScaleRange.Max); },
        [](sTransformable& t, Engine::Vector2 range) {
            // Must mirror the getter's order, or a range would come back with its ends swapped.
            t.m_ScaleRange = {range.x, range.y};
        });
    f.Field("m_SplitAxes", &sTransformable::m_SplitAxes);
    f.Field("m_ScaleMin", &sTransformable::m_ScaleMin);
    f.Field("m_ScaleMax", &sTransformable::m_ScaleMax);
    f.Field("m_Reposition", &sTransformable::m_Reposition);
    f.Field("m_LocalPositionMin", &sTransformable::m_LocalPositionMin);
    f.Field("m_LocalPositionMax", &sTransformable::m_LocalPositionMax);
    f.Field("m_Rotate", &sTransformable::m_Rotate);
    f.Field("m_LocalRotationMin", &sTransformable::m_LocalRotationMin);
    f.Field("m_LocalRotationMax", &sTransformable::m_LocalRotationMax);
}

// The bounds stay width and height pairs; Rescale derives their keys anew on each call, so changed
// bounds count from the next call.
void AspectRatioTransform::sTransformer::DescribeFields(Engine::FieldTable<sTransformer>& f) {
    f.Field("m_AspectMin", &sTransformer::m_AspectMin);
    f.Field("m_AspectMax", &sTransformer::m_AspectMax);
    f.Field("m_ClampMode", &sTransformer::m_ClampMode);
    f.Field("m_Activators", &sTransformer::m_Activators);
    f.Field("m_Transformables", &sTransformer::m_Transformables);
}

void AspectRatioTransform::DescribeFields(Engine::FieldTable<AspectRatioTransform>& f) {
    f.Field("m_RescaleOnAwake", &AspectRatioTransform::m_RescaleOnAwake);
    f.Field("m_Transformers", &AspectRatioTransform::m_Transformers);
}

}  // namespace Tamsel::Racing
