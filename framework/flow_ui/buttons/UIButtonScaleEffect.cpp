/*
 * Switches the target between two local scales, both settled in Awake, so a scale the target is
 * given later is overwritten at the next press or release.
 */
#include "framework/flow_ui/buttons/UIButtonScaleEffect.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::UI {

void UIButtonScaleEffect::Awake() {
    // The base sets the default target, so it has to run before the scale is read.
    UIButtonEffect::Awake();
    Engine::Transform* target = TargetTransform();
    if (target == nullptr) return;
    _initialScale = target->localScale();
    // The factor replaces any _downScale that was set: a starting scale of 2 with a factor of 0.9
    // gives 1.8.
    if (_useScaleByFactor) _downScale = target->localScale() * _scaleByFactor;
}

void UIButtonScaleEffect::OnButtonDown() {
    if (Engine::Transform* target = TargetTransform()) target->setLocalScale(_downScale);
}

void UIButtonScaleEffect::OnButtonUp() {
    if (Engine::Transform* target = TargetTransform()) target->setLocalScale(_initialScale);
}

void UIButtonScaleEffect::DescribeFields(Engine::FieldTable<UIButtonScaleEffect>& f) {
    f.Field("_downScale", &UIButtonScaleEffect::_downScale);
    f.Field("_useScaleByFactor", &UIButtonScaleEffect::_useScaleByFactor);
    f.Field("_scaleByFactor", &UIButtonScaleEffect::_scaleByFactor);
}

}  // namespace Tamsel::UI
