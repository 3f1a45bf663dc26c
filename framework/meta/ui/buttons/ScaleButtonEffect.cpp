/*
 * Switches a transform between two sizes in answer to button events. Awake has to run first: it
 * picks the target and records the initial scale that three of the four handlers restore. Sizes
 * are set at once, without a tween.
 */
#include "framework/meta/ui/buttons/ScaleButtonEffect.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::UI {

void ScaleButtonEffect::Awake() {
    TUIButtonEffect::Awake();
    if (!TransformToAffect) TransformToAffect = transform();
    if (Engine::Transform* target = TransformToAffect.get()) _initialScale = target->localScale();
    // Needs the scale captured just above, and replaces the down scale that came from the content:
    // an initial (2, 2, 2) with factor 0.9 gives (1.8, 1.8, 1.8).
    if (_useScaleByFactor) _downScale = _initialScale * _scaleByFactor;
}

void ScaleButtonEffect::SetScale(Engine::Vector3 scale) {
    if (Engine::Transform* target = TransformToAffect.get()) target->setLocalScale(scale);
}

void ScaleButtonEffect::OnButtonPressed(Interfaces::ITUIButton* button) {
    TUIButtonEffect::OnButtonPressed(button);
    SetScale(_downScale);
}

void ScaleButtonEffect::OnButtonReleased(Interfaces::ITUIButton* button) {
    TUIButtonEffect::OnButtonReleased(button);
    SetScale(_initialScale);
}

void ScaleButtonEffect::OnButtonSelected(Interfaces::ITUIButton* button) {
    TUIButtonEffect::OnButtonSelected(button);
    SetScale(_initialScale);
}

void ScaleButtonEffect::OnButtonDeselected(Interfaces::ITUIButton* button) {
    TUIButtonEffect::OnButtonDeselected(button);
    SetScale(_initialScale);
}

// _initialScale is left out because Awake reads it from the target.
void ScaleButtonEffect::DescribeFields(Engine::FieldTable<ScaleButtonEffect>& f) {
    f.Field("TransformToAffect", &ScaleButtonEffect::TransformToAffect);
    f.Field("_downScale", &ScaleButtonEffect::_downScale);
    f.Field("_useScaleByFactor", &ScaleButtonEffect::_useScaleByFactor);
    f.Field("_scaleByFactor", &ScaleButtonEffect::_scaleByFactor);
}

}  // namespace Tamsel::UI
