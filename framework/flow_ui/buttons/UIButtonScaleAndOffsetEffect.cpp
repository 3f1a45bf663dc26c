/*
 * Adds a position change to the scale effect: the target's local position is captured once, at the
 * moment the setup timing picks, and presses move it relative to that. Fire and cancel go through
 * OnButtonUp, so they restore the position too.
 */
#include "framework/flow_ui/buttons/UIButtonScaleAndOffsetEffect.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/utilities/DelayCall.h"

namespace Tamsel::UI {

void UIButtonScaleAndOffsetEffect::Awake() {
    // The base runs first because it subscribes to the button and fills in the default target that
    // the capture reads.
    UIButtonScaleEffect::Awake();
    if (_setupTiming == SetupTiming::OnAwake) CaptureInitialPosition();
}

void UIButtonScaleAndOffsetEffect::Start() {
    if (_setupTiming == SetupTiming::OnStart) {
        CaptureInitialPosition();
    } else if (_setupTiming == SetupTiming::OneFrameAfterStart) {
        // The effect may be destroyed before the next frame, so the delayed call holds a reference
        // and checks it.
        const Engine::Ref<UIButtonScaleAndOffsetEffect> self = this;
        Utilities::DelayCall::ByOneFrame([self] {
            if (UIButtonScaleAndOffsetEffect* effect = self.get()) effect->CaptureInitialPosition();
        });
    }
}

void UIButtonScaleAndOffsetEffect::CaptureInitialPosition() {
    if (Engine::Transform* target = TargetTransform()) _initialPosition = target->localPosition();
}

void UIButtonScaleAndOffsetEffect::OnButtonDown() {
    // Repeated downs land on the same spot: a start of y 5 with an offset of -3 gives 2 each time.
    if (Engine::Transform* target = TargetTransform()) target->setLocalPosition(_initialPosition + _offset);
    UIButtonScaleEffect::OnButtonDown();
}

void UIButtonScaleAndOffsetEffect::OnButtonUp() {
    if (Engine::Transform* target = TargetTransform()) target->setLocalPosition(_initialPosition);
    UIButtonScaleEffect::OnButtonUp();
}

void UIButtonScaleAndOffsetEffect::DescribeFields(Engine::FieldTable<UIButtonScaleAndOffsetEffect>& f) {
    f.Field("_offset", &UIButtonScaleAndOffsetEffect::_offset);
    f.Field("_setupTiming", &UIButtonScaleAndOffsetEffect::_setupTiming);
}

}  // namespace Tamsel::UI
