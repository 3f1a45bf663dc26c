/*
 * Carries a press from the button component to the sprites, sounds, response lists and observers.
 * Awake makes the component and copies the settings to its touch handler. A press handler sets the
 * component's state, raises its response list and then calls NotifyObservers, which sends that
 * state and puts it back to ButtonIdle. Responses and observers run foreign code that may destroy
 * the button, so the handlers keep a weak copy of m_LifeToken and return once it has expired. The
 * component is missing before Awake and after OnDestroy, and the methods that use it test for
 * that.
 */
#include "framework/flow_ui/buttons/UIButton.h"

#include <string>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodecs.h"
#include "framework/audio/AudioManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::UI {

UIButton::UIButton() = default;
UIButton::~UIButton() = default;

// --- Life cycle -------------------------------------------------------------

void UIButton::Awake() {
    ButtonCtrl = std::make_unique<Input::ButtonComponent>(this);
    // Registers through the touch manager's instance, which is made when
    // there is none yet: a button that wakes before the manager still hears touches.
    ButtonCtrl->RegisterTouchComponent(_touchPriority);
    Input::TouchHandler& handler = ButtonCtrl->GetTouchHandler();
    // The handler gets copies, so a later write to one of these fields alone does not reach it.
    // SetSwallowsTouches and SetCancelThreshold change both the field and the copy.
    handler.SwallowsTouches = SwallowsTouches;
    handler.HandleMultipleTouch = UseMultiTouches;
    handler.ShouldCancelPreviousTouches = CancelPreviousTouches;
    ButtonCtrl->CancelThreshold = _cancelThreshold;
}

void UIButton::Start() {
    // Presses and resets place the icon relative to this position, so IconObject has to be set,
    // and the icon at rest, before Start runs.
    if (Engine::Transform* icon = IconObject.get()) IconObjectInitialPosition = icon->localPosition();
    RefreshVisualStartState();
}

void UIButton::OnDestroy() {
    BaseTouchable::OnDestroy();
    // The component is unregistered before it is freed, while it can still take itself out. Once
    // the pointer is null, the setters and NotifyObservers leave the component alone.
    if (ButtonCtrl) ButtonCtrl->UnregisterTouchComponent();
    ButtonCtrl.reset();
}

// --- Settings -----------------------------------------------------------------

Input::ButtonComponentState UIButton::ButtonComponentState() const {
    return ButtonCtrl ? ButtonCtrl->CurrentButtonState : Input::ButtonComponentState::ButtonIdle;
}

void UIButton::SetCurrentButtonState(Input::ButtonComponentState state) {
    if (ButtonCtrl) ButtonCtrl->CurrentButtonState = state;
}

void UIButton::SetTouchPriority(Input::TouchPriority priority) {
    _touchPriority = priority;
    if (ButtonCtrl) ButtonCtrl->GetTouchHandler().SetPriority(priority);
}

Input::TouchHandler* UIButton::TouchHandler() const { return ButtonCtrl ? &ButtonCtrl->GetTouchHandler() : nullptr; }

void UIButton::SetCancelThreshold(float value) {
    _cancelThreshold = value;
    if (ButtonCtrl) ButtonCtrl->CancelThreshold = value;
}

void UIButton::SetSwallowsTouches(bool value) {
    // A priority or threshold given before Awake is stored and picked up there, but a value given
    // here is dropped. Before Awake, write the SwallowsTouches field itself.
    if (!ButtonCtrl) return;
    SwallowsTouches = value;
    ButtonCtrl->GetTouchHandler().SwallowsTouches = value;
}

// --- Looks --------------------------------------------------------------------

void UIButton::SwitchSprite(std::string_view spriteName) {
    if (Sprites::TamselSprite* face = Sprite.get(); face != nullptr && !spriteName.empty())
        face->SwitchSprite(spriteName);
}

void UIButton::SwitchIconSprite(std::string_view spriteName) {
    if (Sprites::TamselSprite* icon = IconSprite.get(); icon != nullptr && !spriteName.empty())
        icon->SwitchSprite(spriteName);
}

void UIButton::SetEnabled(bool enabled) {
    IsEnabled = enabled;
    // An empty name leaves the sprite alone: with no ButtonDisableSpriteName, a disabled button
    // keeps the face it last showed.
    SwitchSprite(enabled ? ButtonUpSpriteName : ButtonDisableSpriteName);
    SwitchIconSprite(enabled ? IconEnableSpriteName : IconDisableSpriteName);
}

void UIButton::RefreshVisualStartState() {
    // A face that was set beforehand is kept; the search among the children runs only for an empty
    // reference.
    if (Sprite.get() == nullptr) Sprite = GetComponentInChildren<Sprites::TamselSprite>();
    SetEnabled(IsEnabled);
}

void UIButton::ResetIconPosition() {
    if (Engine::Transform* icon = IconObject.get()) icon->setLocalPosition(IconObjectInitialPosition);
}

void UIButton::PlayButtonSound(const std::shared_ptr<Engine::AudioClip>& clip) const {
    // A missing audio manager also means silence, not an error.
    if (clip == nullptr || MuteSFX) return;
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUISFX(clip, IsPlaySFXOneShot);
}

// --- Presses --------------------------------------------------------------------

bool UIButton::OnButtonDown() {
    // The refusal comes before any state, sprite or sound changes. The other handlers do not make
    // this test, so a press that began before the button was disabled can still end in up, fire or
    // cancel.
    if (!IsActive() || !IsEnabled) return false;
    // The copy lives on the stack because m_LifeToken goes with the button; reading the member
    // after a response destroyed the button would touch freed memory.
    const std::weak_ptr<const int> alive = m_LifeToken;
    SetCurrentButtonState(Input::ButtonComponentState::ButtonDown);
    State = Input::BaseTouchableState::IsActive;
    SwitchSprite(ButtonDownSpriteName);
    PlayButtonSound(ButtonDownSFX);
    ButtonDownResponse.Invoke();
    // The press was accepted even though the button is gone, so the answer is still true.
    if (alive.expired()) return true;
    // After this call the component reads ButtonIdle again, while State stays IsActive until a
    // fire or cancel sets it to IsDeactive.
    NotifyObservers();
    if (alive.expired()) return true;
    // The offset is added to the starting position, not the current one, so repeated down calls do
    // not add up: a start of y 10 with an offset of -4 gives 6 each time.
    if (Engine::Transform* icon = IconObject.get())
        icon->setLocalPosition(IconObjectInitialPosition + IconObjectDownOffset);
    return true;
}

// Leaves State as it is, since an up alone does not end the press; fire and cancel do that.
void UIButton::OnButtonUp() {
    const std::weak_ptr<const int> alive = m_LifeToken;
    SetCurrentButtonState(Input::ButtonComponentState::ButtonUp);
    SwitchSprite(ButtonUpSpriteName);
    ButtonUpResponse.Invoke();
    if (alive.expired()) return;
    ResetIconPosition();
    // Notifying comes last, so no member is used here after an observer may have destroyed the
    // button.
    NotifyObservers();
}

void UIButton::OnButtonFire() {
    const std::weak_ptr<const int> alive = m_LifeToken;
    SwitchSprite(ButtonUpSpriteName);
    // The event is logged before the response, while the node's name can still be read. A node
    // "Play" under a context "Shop" logs "Shop.Play_Tapped", and without a context "Play_Tapped".
    if (TelemetryEnabled) {
        std::string eventName;
        if (const auto context = Analytics::TamselTelemetry::GetCurrentContext())
            eventName = context->ContextName() + ".";
        eventName += gameObject()->name() + "_Tapped";
        Analytics::TamselTelemetry::LogEvent(eventName, std::nullopt, false);
    }
    // Without a component there is no response or notification, but the sound and the icon reset
    // below still happen.
    if (ButtonCtrl) {
        // Both states are set before the response, so its callbacks already see the press as fired
        // and no longer active.
        ButtonCtrl->CurrentButtonState = Input::ButtonComponentState::ButtonFire;
        State = Input::BaseTouchableState::IsDeactive;
        ButtonFiredResponse.Invoke();
        if (alive.expired()) return;
        NotifyObservers();
        if (alive.expired()) return;
    }
    // The sound and the icon both read members, so they are reached only when the button has
    // outlived its response and notification.
    PlayButtonSound(ButtonFireSFX);
    ResetIconPosition();
}

void UIButton::OnButtonCancel() {
    const std::weak_ptr<const int> alive = m_LifeToken;
    SetCurrentButtonState(Input::ButtonComponentState::ButtonCancel);
    State = Input::BaseTouchableState::IsDeactive;
    // A button that was disabled during the press keeps its current face instead of going back to
    // the up sprite.
    if (IsEnabled) SwitchSprite(ButtonUpSpriteName);
    ButtonCancelResponse.Invoke();
    if (alive.expired()) return;
    ResetIconPosition();
    NotifyObservers();
}

void UIButton::CancelButton() {
    if (!ButtonCtrl) return;
    // The touches are cleared first, so callbacks raised by the cancel already find none claimed.
    ButtonCtrl->GetTouchHandler().ClaimedTouches.clear();
    OnButtonCancel();
}

// --- Notifications --------------------------------------------------------------

void UIButton::NotifyObservers(const std::any& args) {
    // A press state passed in only selects the path below; its value is not sent. Passing
    // ButtonFire while the component reads ButtonIdle notifies with ButtonIdle. Other values are
    // forwarded and leave the component's state unchanged.
    if (args.has_value() && args.type() != typeid(Input::ButtonComponentState)) {
        BaseTouchable::NotifyObservers(args);
        return;
    }
    if (!ButtonCtrl) return;
    const std::weak_ptr<const int> alive = m_LifeToken;
    BaseTouchable::NotifyObservers(ButtonCtrl->CurrentButtonState);
    // Two things can happen during the walk: the button is gone, or OnDestroy has freed the
    // component while the object still exists. Either one rules out the write below.
    if (alive.expired() || !ButtonCtrl) return;
    ButtonCtrl->CurrentButtonState = Input::ButtonComponentState::ButtonIdle;
}

bool UIButton::IsNotification(const Patterns::Observer::ISubject* subject, const std::any& args,
                              Input::ButtonComponentState state) const {
    if (subject != static_cast<const Patterns::Observer::ISubject*>(this)) return false;
    // The pointer form of any_cast gives null for empty arguments or another type, so such a
    // notification answers false instead of throwing.
    const auto* value = std::any_cast<Input::ButtonComponentState>(&args);
    return value != nullptr && *value == state;
}

bool UIButton::IsFired(const Patterns::Observer::ISubject* subject, const std::any& args) const {
    return IsNotification(subject, args, Input::ButtonComponentState::ButtonFire);
}
bool UIButton::IsDown(const Patterns::Observer::ISubject* subject, const std::any& args) const {
    return IsNotification(subject, args, Input::ButtonComponentState::ButtonDown);
}
bool UIButton::IsUp(const Patterns::Observer::ISubject* subject, const std::any& args) const {
    return IsNotification(subject, args, Input::ButtonComponentState::ButtonUp);
}
bool UIButton::IsCanceled(const Patterns::Observer::ISubject* subject, const std::any& args) const {
    return IsNotification(subject, args, Input::ButtonComponentState::ButtonCancel);
}

// --- Fields ---------------------------------------------------------------------

void UIButton::DescribeFields(Engine::FieldTable<UIButton>& f) {
    // The settings are listed here; values made while running, such as ButtonCtrl and
    // IconObjectInitialPosition, are not.
    f.Field("Sprite", &UIButton::Sprite);
    f.Field("IconSprite", &UIButton::IconSprite);
    f.Field("IconObject", &UIButton::IconObject);
    f.Field("IsEnabled", &UIButton::IsEnabled);
    f.Field("UIButtonID", &UIButton::UIButtonID);
    f.Field("ButtonFireSFX", &UIButton::ButtonFireSFX);
    f.Field("ButtonDownSFX", &UIButton::ButtonDownSFX);
    f.Field("IsPlaySFXOneShot", &UIButton::IsPlaySFXOneShot);
    f.Field("TelemetryEnabled", &UIButton::TelemetryEnabled);
    f.Field("MuteSFX", &UIButton::MuteSFX);
    f.Field("ButtonUpSpriteName", &UIButton::ButtonUpSpriteName);
    f.Field("ButtonDownSpriteName", &UIButton::ButtonDownSpriteName);
    f.Field("ButtonDisableSpriteName", &UIButton::ButtonDisableSpriteName);
    f.Field("IconEnableSpriteName", &UIButton::IconEnableSpriteName);
    f.Field("IconDisableSpriteName", &UIButton::IconDisableSpriteName);
    f.Field("SwallowsTouches", &UIButton::SwallowsTouches);
    f.Field("UseMultiTouches", &UIButton::UseMultiTouches);
    f.Field("CancelPreviousTouches", &UIButton::CancelPreviousTouches);
    f.Field("ActionKey", &UIButton::ActionKey);
    f.Field("IconObjectDownOffset", &UIButton::IconObjectDownOffset);
    f.Field("_touchPriority", &UIButton::_touchPriority);
    f.Field("_cancelThreshold", &UIButton::_cancelThreshold);
}

}  // namespace Tamsel::UI
