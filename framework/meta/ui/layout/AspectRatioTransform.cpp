/*
 * Switches, scales, moves and turns objects according to where the GUI camera's aspect falls
 * between two set aspects. Rescale turns that aspect into an integer, and each transformer that
 * covers it runs its activators, then its transformables with a ratio from 0 to 1. Transformers
 * run in list order and none stops the rest, so where two set the same property of an object, the
 * later one wins. Nothing is restored when a transformer does not apply: its objects keep the
 * values they last had.
 */
#include "framework/meta/ui/layout/AspectRatioTransform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/cameras/CameraManager.h"

namespace Tamsel::UI {

int AspectRatioTransform::AspectValue(float ratio) {
    // Such a ratio has no usable integer value; INT_MIN sorts it below every real aspect.
    if (!std::isfinite(ratio) || ratio < 0.0f) return INT_MIN;
    // 4 : 3 becomes 1333 and 16 : 9 becomes 1777.
    const double value = std::floor(static_cast<double>(ratio) * AspectPrecision);
    // Capped before the cast, because converting a double too large for int is undefined.
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(value);
}

int AspectRatioTransform::AspectValue(float width, float height) {
    // The comparisons are negated so that NaN, which fails every comparison, ends up here too.
    if (!(height > 0.0f) || !(width >= 0.0f)) return INT_MIN;
    return AspectValue(width / height);
}

void AspectRatioTransform::Activator::Apply() const {
    for (const auto& root : _roots)
        if (Engine::GameObject* object = root.get()) object->SetActive(_isActive);
}

void AspectRatioTransform::Transformable::Apply(float ratio) const {
    for (const auto& root : _roots) {
        Engine::Transform* transform = root.get();
        if (transform == nullptr) continue;
        // Uniform scale takes precedence: the per-axis scale is used only when _scale is off.
        // Position and rotation are independent of both.
        if (_scale) {
            const float scale = _scaleRange.Lerp(ratio);
            transform->setLocalScale({scale, scale, scale});
        } else if (_splitAxes) {
            transform->setLocalScale(Engine::Vector3::Lerp(_scaleMin, _scaleMax, ratio));
        }
        if (_reposition)
            transform->setLocalPosition(Engine::Vector3::Lerp(_localPositionMin, _localPositionMax, ratio));
        if (_rotate) transform->setLocalEulerAngles(Engine::Vector3::Lerp(_localRotationMin, _localRotationMax, ratio));
    }
}

float AspectRatioTransform::Transformer::Ratio(int current) const {
    // Held in 64 bits because an end can be INT_MIN, and the subtractions below could then
    // overflow an int.
    const std::int64_t min = AspectValue(_aspectMin);
    const std::int64_t max = AspectValue(_aspectMax);
    // Equal ends would divide by zero.
    if (min == max) return 0.0f;
    // With ends of 1333 and 1777, a current value of 1555 gives 222 / 444 = 0.5.
    const double ratio = static_cast<double>(current - min) / static_cast<double>(max - min);
    // Some modes let in values beyond the ends: 2000 gives 667 / 444, about 1.5, and is held at 1.
    return static_cast<float>(std::clamp(ratio, 0.0, 1.0));
}

bool AspectRatioTransform::Transformer::AppliesTo(int current) const {
    const int min = AspectValue(_aspectMin);
    const int max = AspectValue(_aspectMax);
    switch (_clampMode) {
        case ClampMode::AllAspects:
            return true;
        // With ends of 1333 and 1777 this accepts 1333 and everything above it, 1777 and 2000
        // included. If the maximum is not above the minimum, only values strictly above the
        // minimum pass.
        case ClampMode::ClampToMinOnly:
        case ClampMode::ClampToMaxOnly:
            // The maximum-only mode covers what the minimum-only mode covers.
            return (min <= current && current < max) || current > min;
        // Leaving out the upper end lets ranges meet without overlapping: 1777 belongs to the
        // range that starts there. Equal ends cover nothing, and an unknown mode is treated as a
        // range.
        case ClampMode::ClampToRange:
        default:
            return min <= current && current < max;
    }
}

bool AspectRatioTransform::Transformer::Apply(int current) const {
    if (!AppliesTo(current)) return false;
    const float ratio = Ratio(current);
    for (const auto& activator : _activators) activator.Apply();
    ApplyTransformables(ratio);
    return true;
}

void AspectRatioTransform::Transformer::ApplyTransformables(float ratio) const {
    for (const auto& transformable : _transformables) transformable.Apply(ratio);
}

void AspectRatioTransform::Rescale() {
    if (_transformers.empty()) return;
    if (Cameras::CameraManager::IsInstanceNull()) return;
    const Engine::Camera* camera = Cameras::CameraManager::Instance()->GUICamera();
    if (camera == nullptr) return;
    Rescale(AspectValue(camera->aspect()));
}

void AspectRatioTransform::Rescale(int current) {
    if (_transformers.empty()) return;
    // Recorded even if no transformer covers the value; with an empty list the earlier value
    // stays.
    _previousAspectRatio = current;
    for (const auto& transformer : _transformers) transformer.Apply(current);
}

void AspectRatioTransform::Awake() {
    // Fits the objects once at most; after a later change of aspect, a caller has to run Rescale
    // again.
    if (_rescaleOnAwake) Rescale();
}

void AspectRatioTransform::Activator::DescribeFields(Engine::FieldTable<Activator>& f) {
    f.Field("_roots", &Activator::_roots);
    f.Field("_isActive", &Activator::_isActive);
}

void AspectRatioTransform::Transformable::DescribeFields(Engine::FieldTable<Transformable>& f) {
    f.Field("_roots", &Transformable::_roots);
    f.Field("_scale", &Transformable::_scale);
    f.Field("_scaleRange", &Transformable::_scaleRange);
    f.Field("_splitAxes", &Transformable::_splitAxes);
    f.Field("_scaleMin", &Transformable::_scaleMin);
    f.Field("_scaleMax", &Transformable::_scaleMax);
    f.Field("_reposition", &Transformable::_reposition);
    f.Field("_localPositionMin", &Transformable::_localPositionMin);
    f.Field("_localPositionMax", &Transformable::_localPositionMax);
    f.Field("_rotate", &Transformable::_rotate);
    f.Field("_localRotationMin", &Transformable::_localRotationMin);
    f.Field("_localRotationMax", &Transformable::_localRotationMax);
}

void AspectRatioTransform::Transformer::DescribeFields(Engine::FieldTable<Transformer>& f) {
    f.Field("_aspectMin", &Transformer::_aspectMin);
    f.Field("_aspectMax", &Transformer::_aspectMax);
    f.Field("_clampMode", &Transformer::_clampMode);
    f.Field("_activators", &Transformer::_activators);
    f.Field("_transformables", &Transformer::_transformables);
}

void AspectRatioTransform::DescribeFields(Engine::FieldTable<AspectRatioTransform>& f) {
    f.Field("_rescaleOnAwake", &AspectRatioTransform::_rescaleOnAwake);
    f.Field("_transformers", &AspectRatioTransform::_transformers);
}

}  // namespace Tamsel::UI
