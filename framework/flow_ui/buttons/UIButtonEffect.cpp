/*
 * Connects an effect to the UIButton on its node: Awake adds one handler to each of the four
 * response lists, and OnDestroy removes them by using the effect as the key. A subclass that
 * overrides Awake or OnDestroy has to call these versions, or the subscriptions and the default
 * target are missing or stay behind.
 */
#include "framework/flow_ui/buttons/UIButtonEffect.h"

#include <cstdint>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "framework/flow_ui/buttons/UIButton.h"

namespace Tamsel::UI {

namespace {

/// A response handler keyed by the effect (so it can be taken back) that
/// calls the effect only while it still exists.
UIButtonResponse ButtonEffectHandler(UIButtonEffect* effect, void (UIButtonEffect::*call)(), std::uintptr_t slot) {
    const Engine::Ref<UIButtonEffect> self = effect;
    // The member pointers name virtual methods, so the call reaches the subclass's override.
    return UIButtonResponse(
        effect,
        [self, call] {
            if (UIButtonEffect* live = self.get()) (live->*call)();
        },
        slot);
}

}  // namespace

void UIButtonEffect::Awake() {
    _button = GetComponent<UIButton>();
    // Without a button the effect stays unsubscribed, but its target is still set below.
    if (UIButton* button = _button.get()) {
        button->ButtonCancelResponse.Add(ButtonEffectHandler(this, &UIButtonEffect::OnButtonCancel, 0));
        button->ButtonDownResponse.Add(ButtonEffectHandler(this, &UIButtonEffect::OnButtonDown, 1));
        button->ButtonFiredResponse.Add(ButtonEffectHandler(this, &UIButtonEffect::OnButtonFire, 2));
        button->ButtonUpResponse.Add(ButtonEffectHandler(this, &UIButtonEffect::OnButtonUp, 3));
    }
    if (SceneNodeToEffect.get() == nullptr) SceneNodeToEffect = gameObject();
}

void UIButtonEffect::OnDestroy() {
    UIButton* button = _button.get();
    // If the button was destroyed first, its response lists went with it and there is nothing to
    // take back.
    if (button == nullptr) return;
    button->ButtonCancelResponse.RemoveTarget(this);
    button->ButtonDownResponse.RemoveTarget(this);
    button->ButtonFiredResponse.RemoveTarget(this);
    button->ButtonUpResponse.RemoveTarget(this);
}

Engine::Transform* UIButtonEffect::TargetTransform() const {
    Engine::GameObject* target = SceneNodeToEffect.get();
    return target != nullptr ? target->transform() : nullptr;
}

void UIButtonEffect::DescribeFields(Engine::FieldTable<UIButtonEffect>& f) {
    f.Field("SceneNodeToEffect", &UIButtonEffect::SceneNodeToEffect);
}

}  // namespace Tamsel::UI
