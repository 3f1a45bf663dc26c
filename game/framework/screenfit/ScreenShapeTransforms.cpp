/*
 * Fits nodes to the screen by three routes. One looks up the device's ratio class and multiplies
 * the node's current scale, so running it again compounds. The second turns the camera's aspect
 * into an integer key, tests each configured range against it and writes absolute values blended
 * by the place in that range, so a repeat at the same aspect gives the same transforms. The third
 * recomputes a world position from the visible size, on waking and whenever the camera manager
 * reports a size change. Both camera-driven routes fall back on the screen's pixel size when there
 * is no GUI camera.
 */
#include "game/framework/screenfit/ScreenShapeTransforms.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/flow_ui/cameras/CameraManager.h"

namespace Tamsel::Racing {

namespace {

// Checks for the manager before asking for its instance; callers have to handle a null result.
Engine::Camera* ScreenShapeGuiCamera() {
    if (Cameras::CameraManager::IsInstanceNull()) return nullptr;
    return Cameras::CameraManager::Instance()->GUICamera();
}

// Does not clamp t; Rescale passes a ratio that Applies has already kept within 0..1.
Engine::Vector3 ScreenShapeLerp(Engine::Vector3 a, Engine::Vector3 b, float t) { return a + (b - a) * t; }

}  // namespace

// ---- ScaleByScreenRatio

void ScaleByScreenRatio::Awake() {
    if (m_ApplyOnAwake) UpdateScaleWithAspectRatio();
}

void ScaleByScreenRatio::Start() {
    // Complements the test in Awake, so the relative change is not made twice while the flag stays
    // the same.
    if (!m_ApplyOnAwake) UpdateScaleWithAspectRatio();
}

void ScaleByScreenRatio::UpdateScaleWithAspectRatio() {
    const DeviceInfo::eScreenRatio ratio = DeviceInfo::ScreenRatio();
    for (const ScaleByScreenRatioData& data : m_ScreenRatioData) {
        if (std::find(data.m_ScreenRatios.begin(), data.m_ScreenRatios.end(), ratio) == data.m_ScreenRatios.end())
            continue;
        if (data.m_UseThreeVectorScale)
            ApplyChanges(data.m_ThreeVectorScaleRatio, data.m_LocalOffset);
        else
            ApplyChanges(data.m_ScaleRatio, data.m_LocalOffset);
        // Later entries that list the same class are ignored; if none lists it, the node is left
        // untouched.
        return;
    }
}

void ScaleByScreenRatio::ApplyChanges(float ratio, Engine::Vector3 offset) {
    ApplyChanges(Engine::Vector3(ratio, ratio, 1.0f), offset);
}

void ScaleByScreenRatio::ApplyChanges(Engine::Vector3 ratio, Engine::Vector3 offset) {
    Engine::Transform* t = transform();
    const Engine::Vector3 s = t->localScale();
    // The factors multiply whatever scale the node has now, and the offset below is likewise added
    // to its present position, so neither step can be repeated without effect.
    t->setLocalScale({s.x * ratio.x, s.y * ratio.y, s.z * ratio.z});
    t->setLocalPosition(t->localPosition() + offset);
}

// ---- AspectRatioTransform

void AspectRatioTransform::Awake() {
    if (m_RescaleOnAwake) Rescale();
}

// Integer keys let aspects be compared without float noise past the third decimal: 16 by 9 gives
// 1777 and 4 by 3 gives 1333.
int AspectRatioTransform::AspectKey(Engine::Vector2 aspect) {
    if (!(aspect.y != 0.0f)) return 0;
    const float key = std::floor(aspect.x / aspect.y * ASPECT_PRECISION);
    // A NaN or infinite quotient also ends up as 0, since converting it to int would be undefined.
    return std::isfinite(key) ? static_cast<int>(key) : 0;
}

bool AspectRatioTransform::Applies(int a, int min, int max, eClampMode mode, float& ratio) {
    // Set even when the answer is false. With a range of 1333 to 1777, key 1555 gives 222 / 444 =
    // 0.5. Equal ends give 0 rather than a division by zero.
    ratio = min == max ? 0.0f : std::clamp(static_cast<float>(a - min) / static_cast<float>(max - min), 0.0f, 1.0f);
    // The upper end is exclusive, so of two ranges that share a boundary key only the upper one
    // contains it.
    if (min <= a && a < max) return true;
    switch (mode) {
        // Outside the range the clamped ratio holds the nearer end: 0 below min, 1 above max.
        case eClampMode::ALL_ASPECTS:
            return true;
        case eClampMode::CLAMP_TO_RANGE:
            return false;
        case eClampMode::CLAMP_TO_MIN_ONLY:
            // Extends the range upwards: 2000 against 1333 to 1777 applies at ratio 1, while 1200
            // does not apply.
            return a > min;
        case eClampMode::CLAMP_TO_MAX_ONLY:
            // Extends the range downwards: 1200 applies at ratio 0, while 1777 and above do not.
            return a < max;
    }
    // Reached only when mode holds a value outside the four enumerators.
    return false;
}

// Walks all transformers without stopping at a match, so where several apply to the same node the
// later one overwrites the earlier. One that does not apply is skipped and undoes nothing it set
// before.
void AspectRatioTransform::Rescale() {
    if (m_Transformers.empty()) return;
    const Engine::Camera* camera = ScreenShapeGuiCamera();
    // A screen without height yields aspect 0 and so key 0, instead of dividing by zero.
    const float aspect = camera ? camera->aspect()
                                : (Engine::Screen::height() > 0 ? static_cast<float>(Engine::Screen::width()) /
                                                                      static_cast<float>(Engine::Screen::height())
                                                                : 0.0f);
    // The aspect is already a quotient, so a height of 1 puts it through the same rounding as the
    // configured ends.
    const int a = AspectKey({aspect, 1.0f});
    // Recorded even if no transformer applies, but not when the list is empty, as the method has
    // returned by then.
    m_PreviousAspectRatio = a;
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
                // Uniform scale takes precedence: with both flags set, the per-axis ends are not
                // used.
                if (item.m_Scale) {
                    const float s = item.m_ScaleRange.Lerp(ratio);
                    root->setLocalScale({s, s, s});
                } else if (item.m_SplitAxes) {
                    root->setLocalScale(ScreenShapeLerp(item.m_ScaleMin, item.m_ScaleMax, ratio));
                }
                if (item.m_Reposition)
                    root->setLocalPosition(ScreenShapeLerp(item.m_LocalPositionMin, item.m_LocalPositionMax, ratio));
                // Angles blend per component and do not take the shorter way round: 350 to 10
                // passes through 180 at ratio 0.5.
                if (item.m_Rotate)
                    root->setLocalEulerAngles(ScreenShapeLerp(item.m_LocalRotationMin, item.m_LocalRotationMax, ratio));
            }
        }
    }
}

// ---- SnapToScreenEdge

void SnapToScreenEdge::Awake() {
    // Setup goes first so that the first placement can already use the GUI camera.
    Setup();
    Reposition();
}

void SnapToScreenEdge::OnDestroy() {
    // The event holds a pointer to this object, so the handler must be removed before the object
    // goes away.
    if (m_Subscribed && !Cameras::CameraManager::IsInstanceNull())
        Cameras::CameraManager::OnOrthograpicCameraSizeChanged().Remove({this, &SnapToScreenEdge::Reposition});
    m_Subscribed = false;
}

void SnapToScreenEdge::Setup() {
    if (Cameras::CameraManager::IsInstanceNull()) return;
    // Replaces a camera assigned through the field table whenever the manager exists.
    m_Camera = Cameras::CameraManager::Instance()->GUICamera();
    Cameras::CameraManager::OnOrthograpicCameraSizeChanged().Add({this, &SnapToScreenEdge::Reposition});
    m_Subscribed = true;
}

void SnapToScreenEdge::SetScreenDimensions(float& width, float& height) {
    // Tries again for a camera, for instance when the manager did not exist yet during Awake.
    if (!m_Camera) Setup();
    if (!m_Camera) {
        width = static_cast<float>(Engine::Screen::width());
        height = static_cast<float>(Engine::Screen::height());
    } else {
        // An orthographic size of 5 at aspect 1.5 gives a height of 10 and a width of 15.
        height = 2.0f * m_Camera->orthographicSize;
        width = height * m_Camera->aspect();
    }
    if (m_RespectSafeArea) {
        const Engine::Vector2 ratios = GetSafeAreaRatiosForSymmetricInsets();
        width *= ratios.x;
        height *= ratios.y;
    }
}

Engine::Vector2 SnapToScreenEdge::GetSafeAreaRatiosForSymmetricInsets() {
    std::shared_ptr<Hardware::IHardwareService> hardware;
    std::shared_ptr<Hardware::IDisplay> display;
    // Ratios of 1 leave the caller's size unchanged when there is no display to ask.
    if (!Core::CoreServices::TryGet(hardware) || !hardware || !hardware->TryGetDevice(display)) return {1.0f, 1.0f};
    float horizontal = 0.0f;
    float vertical = 0.0f;
    for (const Engine::Rect& cutout : display->Cutouts()) {
        horizontal += cutout.height;
        vertical += cutout.width;
    }
    const auto screenWidth = static_cast<float>(Engine::Screen::width());
    const auto screenHeight = static_cast<float>(Engine::Screen::height());
    // Insets are taken as equal on opposite sides; however many cutouts
    // there are, the usable share stays within 0..1, so the element is never
    // mirrored through the centre.
    const float x = screenWidth > 0.0f ? 1.0f - 2.0f * horizontal / screenWidth : 1.0f;
    const float y = screenHeight > 0.0f ? 1.0f - 2.0f * vertical / screenHeight : 1.0f;
    // A horizontal sum of 100 on a 2000 wide screen gives 0.9; a sum of 1200 would give -0.2 and
    // is held at 0.
    return {std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f)};
}

void SnapToScreenEdge::Reposition() {
    float width = 0.0f;
    float height = 0.0f;
    SetScreenDimensions(width, height);
    Engine::Vector3 m = transform()->position();
    // Both tests exclude the opposite single axis, so XAndY passes both; an axis left out keeps
    // its world value, as does z.
    if (m_RepositionAxis != UI::RepositiontoResizeCamAxis::YOnly) m.x = width * m_ScreenPositionRatio_X;
    if (m_RepositionAxis != UI::RepositiontoResizeCamAxis::XOnly) m.y = height * m_ScreenPositionRatio_Y;
    transform()->setPosition(m);
    m_Position = m;
}

// ---- Field tables

void ScaleByScreenRatio::ScaleByScreenRatioData::DescribeFields(Engine::FieldTable<ScaleByScreenRatioData>& f) {
    f.Field("m_Name", &ScaleByScreenRatioData::m_Name);
    f.Field("m_ScreenRatios", &ScaleByScreenRatioData::m_ScreenRatios);
    f.Field("m_LocalOffset", &ScaleByScreenRatioData::m_LocalOffset);
    f.Field("m_UseThreeVectorScale", &ScaleByScreenRatioData::m_UseThreeVectorScale);
    f.Field("m_ScaleRatio", &ScaleByScreenRatioData::m_ScaleRatio);
    f.Field("m_ThreeVectorScaleRatio", &ScaleByScreenRatioData::m_ThreeVectorScaleRatio);
}

void ScaleByScreenRatio::DescribeFields(Engine::FieldTable<ScaleByScreenRatio>& f) {
    f.Field("m_ApplyOnAwake", &ScaleByScreenRatio::m_ApplyOnAwake);
    f.Field("m_ScreenRatioData", &ScaleByScreenRatio::m_ScreenRatioData);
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
            // Mirrors the getter: x becomes Min and y becomes Max, with no check of their order.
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

void AspectRatioTransform::sTransformer::DescribeFields(Engine::FieldTable<sTransformer>& f) {
    f.Field("m_AspectMin", &sTransformer::m_AspectMin);
    f.Field("m_AspectMax", &sTransformer::m_AspectMax);
    f.Field("m_ClampMode", &sTransformer::m_ClampMode);
    f.Field("m_Activators", &sTransformer::m_Activators);
    f.Field("m_Transformables", &sTransformer::m_Transformables);
}

// The last aspect key is left out because Rescale computes it at run time.
void AspectRatioTransform::DescribeFields(Engine::FieldTable<AspectRatioTransform>& f) {
    f.Field("m_RescaleOnAwake", &AspectRatioTransform::m_RescaleOnAwake);
    f.Field("m_Transformers", &AspectRatioTransform::m_Transformers);
}

// The stored position and the subscription flag are run-time state and are not listed.
void SnapToScreenEdge::DescribeFields(Engine::FieldTable<SnapToScreenEdge>& f) {
    f.Field("m_RepositionAxis", &SnapToScreenEdge::m_RepositionAxis);
    f.Field("m_RespectSafeArea", &SnapToScreenEdge::m_RespectSafeArea);
    f.Field("m_Camera", &SnapToScreenEdge::m_Camera);
    f.Field("m_ScreenPositionRatio_X", &SnapToScreenEdge::m_ScreenPositionRatio_X);
    f.Field("m_ScreenPositionRatio_Y", &SnapToScreenEdge::m_ScreenPositionRatio_Y);
}

}  // namespace Tamsel::Racing
