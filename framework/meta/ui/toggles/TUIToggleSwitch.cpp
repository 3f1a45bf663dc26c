/*
 * Drives a two-position switch whose value decides where its indicator sits and how its track is
 * tinted. Awake records the value and places the parts, and Start compares the value with that
 * record to decide whether the next change may animate. From then on a change runs a tween of one
 * ratio, 0 for off and 1 for on, and ApplyRatio turns that ratio into both colour and position.
 * Without an animation, PlaceInstantly sets the same two things directly from the value.
 */
#include "framework/meta/ui/toggles/TUIToggleSwitch.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/meta/ui/TUIEaseText.h"
#include "framework/meta/ui/graphics/TUIImage.h"
#include "framework/meta/ui/styles/TUIStyleResource.h"

namespace Tamsel::UI {

namespace Tw = Engine::Tweening;

namespace {

/// Brings a rectangle's transform in line with the anchored position it was
/// loaded with, so that a direct move made now is kept by later layout passes.
void Settle(const Engine::RectTransform* rect) {
    // Read for its effect on the transform; the result itself is not needed.
    if (rect != nullptr) (void)rect->anchoredPosition();
}

}  // namespace

void TUIToggleSwitch::SettleParts() const {
    Settle(_offPositionAnchor.get());
    Settle(_onPositionAnchor.get());
    Settle(_stateIndicator.get());
}

Engine::Vector3 TUIToggleSwitch::TargetPosition() const {
    const Engine::RectTransform* anchor = isOn() ? _onPositionAnchor.get() : _offPositionAnchor.get();
    return anchor != nullptr ? anchor->transform()->position() : Engine::Vector3::zero;
}

void TUIToggleSwitch::UpdateTrackColor() {
    if (TUIImage* track = _background.get(); track != nullptr && ShouldStyleBackground())
        track->setColor(isOn() ? _backgroundColorActive : _backgroundColorInactive);
}

void TUIToggleSwitch::PlaceInstantly() {
    Engine::RectTransform* indicator = _stateIndicator.get();
    if (indicator == nullptr) return;
    SettleParts();
    indicator->transform()->setPosition(TargetPosition());
    UpdateTrackColor();
}

void TUIToggleSwitch::ApplyRatio(float ratio) {
    // An ease may overshoot its range; the clamp keeps the indicator between the anchors and the
    // colour between its two ends.
    ratio = std::clamp(ratio, 0.0f, 1.0f);
    // A linear blend per channel: from 0.2 inactive to 0.8 active, a ratio of 0.25 gives 0.2 + 0.6
    // * 0.25 = 0.35.
    if (TUIImage* track = _background.get(); track != nullptr && ShouldStyleBackground())
        track->setColor(_backgroundColorInactive + (_backgroundColorActive - _backgroundColorInactive) * ratio);
    Engine::RectTransform* indicator = _stateIndicator.get();
    const Engine::RectTransform* off = _offPositionAnchor.get();
    const Engine::RectTransform* on = _onPositionAnchor.get();
    // Checked after the track is tinted, so a switch lacking an anchor or indicator still blends
    // its colour.
    if (indicator == nullptr || off == nullptr || on == nullptr) return;
    SettleParts();
    indicator->transform()->setPosition(off->transform()->position() +
                                        (on->transform()->position() - off->transform()->position()) * ratio);
}

void TUIToggleSwitch::Slide() {
    // The same base pointer tags the tween here and finds it again in OnDestroy; keep the cast
    // identical in both places.
    const auto* id = static_cast<const Engine::Object*>(this);
    Tw::Tweens::Kill(id);
    // The value has already changed when this runs, so switching on goes from 0 to 1 and switching
    // off from 1 to 0.
    const float from = isOn() ? 0.0f : 1.0f;
    const float to = isOn() ? 1.0f : 0.0f;
    const Engine::Ref<TUIToggleSwitch> self(this);
    auto tween = Tw::Tweens::To<float>([from] { return from; },
                                       [self](float ratio) {
                                           // The tween holds a reference rather than a raw
                                           // pointer, so an update that comes after the switch is
                                           // gone does nothing.
                                           if (self) self->ApplyRatio(ratio);
                                       },
                                       to, _animationDuration);
    tween.SetEase(_easeType).SetTarget(id);
}

void TUIToggleSwitch::OnValueChanged(bool value) {
    // Listeners reached through the base call may destroy this switch, so the reference is tested
    // before any member is touched again.
    const Engine::Ref<TUIToggleSwitch> self(this);
    TUIToggle::OnValueChanged(value);
    if (!self) return;
    if (_isInitialized) {
        Slide();
        return;
    }
    _isInitialized = true;
    PlaceInstantly();
}

void TUIToggleSwitch::SetStyle(const std::shared_ptr<TUIStyleResource>& style) {
    TUIToggle::SetStyle(style);
    // Without a style or the Background bit, the indicator's image keeps its colour as well as the
    // track.
    if (!style || !ShouldStyleBackground()) return;
    _backgroundColorActive = style->ToggleSwitchColors().normalColor;
    _backgroundColorInactive = style->ToggleSwitchColors().disabledColor;
    if (TUIImage* knob = _foreground.get()) knob->setColor(style->NeutralColor());
    // The track still shows the old pair of colours until it is repainted.
    UpdateTrackColor();
}

void TUIToggleSwitch::Awake() {
    TUIToggle::Awake();
    _wasOnWhenCreated = isOn();
    // A group on the same object must permit switching off, or the switch could not go back to its
    // off end.
    if (Engine::GameObject* object = gameObject())
        if (auto* group = object->GetComponent<Engine::ToggleGroup>()) group->allowSwitchOff = true;
    PlaceInstantly();
}

void TUIToggleSwitch::Start() {
    TUIToggle::Start();
    // Created off and quietly set on before Start: true differs from false, so the flag stays
    // false, the parts are placed at the on end, and the next change snaps and sets the flag. With
    // an unchanged value the next change slides. This also overwrites a flag set by a change
    // before Start.
    _isInitialized = isOn() == _wasOnWhenCreated;
    // A value set quietly after creation (a stored preference shown by its
    // row) left the indicator at the other end: put it where the value says.
    if (!_isInitialized) PlaceInstantly();
}

void TUIToggleSwitch::OnDestroy() {
    // Stops the slide before the base class tears down, so no update reaches a half-destroyed
    // switch.
    Tw::Tweens::Kill(static_cast<const Engine::Object*>(this));
    TUIToggle::OnDestroy();
}

void TUIToggleSwitch::DescribeFields(Engine::FieldTable<TUIToggleSwitch>& f) {
    f.Field("_background", &TUIToggleSwitch::_background);
    f.Field("_foreground", &TUIToggleSwitch::_foreground);
    f.Field("_offPositionAnchor", &TUIToggleSwitch::_offPositionAnchor);
    f.Field("_onPositionAnchor", &TUIToggleSwitch::_onPositionAnchor);
    f.Field("_stateIndicator", &TUIToggleSwitch::_stateIndicator);
    // The ease is stored as text, unlike the other fields. The two run-time flags are left out
    // because Awake and Start work them out afresh.
    f.Text("_easeType", &TUIToggleSwitch::_easeType, &EaseToText, &EaseFromText);
    f.Field("_animationDuration", &TUIToggleSwitch::_animationDuration);
    f.Field("_backgroundColorActive", &TUIToggleSwitch::_backgroundColorActive);
    f.Field("_backgroundColorInactive", &TUIToggleSwitch::_backgroundColorInactive);
}

}  // namespace Tamsel::UI
