/*
 * Runs a button that flips between on and off each time it fires. Initialize sets up the touch
 * control and finds the sprites, and SetButtonOn stores the state and shows its face and icon. The
 * press methods preview or undo the on look, then pass their state to Report, which stores it and
 * notifies observers; NotifyObservers puts it back to idle afterwards. Observers may destroy the
 * button, so code that goes on after such calls checks m_LifeToken first.
 */
#include "framework/flow_ui/widgets/UIToggleButton.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodecs.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/sprites/animations/TamselAnimatedSprite.h"

namespace Tamsel::UI {

namespace {
constexpr std::string_view kToggleButtonLogTag = "UIToggleButton";
}

UIToggleButton::UIToggleButton() = default;
UIToggleButton::~UIToggleButton() = default;

// --- Life cycle -------------------------------------------------------------

void UIToggleButton::Initialize() {
    // Start and SetButtonOn both come through here, in either order, and the touch control must be
    // created and registered only once.
    if (Initialized) return;
    Initialized = true;
    ButtonCtrl = std::make_unique<Input::ButtonComponent>(this);
    ButtonCtrl->RegisterTouchComponent(TouchPriority);
    Input::TouchHandler& handler = ButtonCtrl->GetTouchHandler();
    handler.SwallowsTouches = SwallowsTouches;
    handler.HandleMultipleTouch = UseMultiTouches;
    AnimatedSprite = GetComponent<Sprites::Animations::TamselAnimatedSprite>();
    // An assigned Sprite is kept, while the animated sprite is taken from this object's own
    // components.
    if (Sprite.get() == nullptr) Sprite = GetComponent<Sprites::TamselSprite>();
    if (AnimatedSprite.get() == nullptr && Sprite.get() == nullptr)
        Debugging::Detamsel::LogErrorFormat(kToggleButtonLogTag, this,
                                            "[UIToggleButton] {0} has no sprite to show its state on.",
                                            gameObject()->name());
}

void UIToggleButton::Start() {
    // A toggle set by code before it starts keeps that state.
    if (!Initialized) SetButtonOn(ButtonOn);
    Initialize();
}

void UIToggleButton::OnDestroy() {
    BaseTouchable::OnDestroy();
    if (ButtonCtrl) ButtonCtrl->UnregisterTouchComponent();
    ButtonCtrl.reset();
    // The references and sounds are let go here, at destruction, without waiting for the
    // destructor.
    Sprite = nullptr;
    IconSprite = nullptr;
    AnimatedSprite = nullptr;
    ButtonFireSFX.reset();
    ButtonIsDownSFX.reset();
}

// --- Looks --------------------------------------------------------------------

void UIToggleButton::ShowLook(bool on) {
    // An animated sprite takes precedence: it plays the state's animation from frame 0 and the
    // sprite names are not used.
    if (auto* animated = AnimatedSprite.get()) {
        animated->PlayFromFrame(on ? ButtonOnAnimationId : ButtonOffAnimationId, 0);
        return;
    }
    const std::string& name = on ? ButtonOnSpriteName : ButtonOffSpriteName;
    // An empty name leaves the current face as it is.
    if (Sprites::TamselSprite* face = Sprite.get(); face != nullptr && !name.empty()) face->SwitchSprite(name);
}

void UIToggleButton::SwitchIcon(const std::string& name) {
    if (Sprites::TamselSprite* icon = IconSprite.get(); icon != nullptr && !name.empty()) icon->SwitchSprite(name);
}

void UIToggleButton::SetButtonOn(bool buttonOn) {
    // Code may set the state before Start runs. Without this call the sprites would not have been
    // looked up yet and the new look would not appear.
    Initialize();
    ButtonOn = buttonOn;
    ShowLook(buttonOn);
    SwitchIcon(buttonOn ? ButtonOnIconSpriteName : ButtonOffIconSpriteName);
}

// --- Presses --------------------------------------------------------------------

Input::ButtonComponentState UIToggleButton::ButtonComponentState() const {
    // Reads as idle before Initialize and after OnDestroy, when there is no control.
    return ButtonCtrl ? ButtonCtrl->CurrentButtonState : Input::ButtonComponentState::ButtonIdle;
}

void UIToggleButton::Report(Input::ButtonComponentState state) {
    // Without a control nothing is stored and observers are not told.
    if (!ButtonCtrl) return;
    // Stored before notifying, so an observer that asks ButtonComponentState() gets the state
    // being reported.
    ButtonCtrl->CurrentButtonState = state;
    NotifyObservers(state);
}

bool UIToggleButton::OnButtonDown() {
    if (!IsActive()) return false;
    // A pressed off button previews the on look, but ButtonOn itself changes only in SetButtonOn.
    // A button that is already on keeps its look while pressed.
    if (UseButtonPressState && !ButtonOn) {
        ShowLook(true);
        if (SwitchIconOnButtonPress && !ButtonOnIconSpriteName.empty()) SwitchIcon(ButtonOnIconSpriteName);
    }
    // Set before the report, so observers already see the lock. OnButtonCancel and OnButtonFire
    // clear it; OnButtonUp does not.
    if (ButtonCtrl) _isTouchLocked = true;
    Report(Input::ButtonComponentState::ButtonDown);
    return true;
}

void UIToggleButton::UndoPressedLook() {
    // Mirrors the test in OnButtonDown: if no preview was shown, there is nothing to take back.
    if (!UseButtonPressState || ButtonOn) return;
    // The press changed the face by name only when there was an on name.
    if (AnimatedSprite.get() != nullptr || !ButtonOnSpriteName.empty()) ShowLook(false);
    // Tests the on name although it switches to the off one, because the on name decided whether
    // the press changed the icon.
    if (SwitchIconOnButtonPress && !ButtonOnIconSpriteName.empty()) SwitchIcon(ButtonOffIconSpriteName);
}

void UIToggleButton::OnButtonUp() {
    UndoPressedLook();
    Report(Input::ButtonComponentState::ButtonUp);
}

void UIToggleButton::OnButtonCancel() {
    UndoPressedLook();
    if (ButtonCtrl) _isTouchLocked = false;
    Report(Input::ButtonComponentState::ButtonCancel);
}

void UIToggleButton::OnButtonFire() {
    // An on button is about to turn off.
    const std::shared_ptr<Engine::AudioClip>& sound = ButtonOn ? ButtonIsDownSFX : ButtonFireSFX;
    // Chosen and played before the flip, while ButtonOn still holds the old state: turning on
    // plays ButtonFireSFX, turning off plays ButtonIsDownSFX.
    if (sound != nullptr)
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUISFX(sound, true);
    const std::weak_ptr<const int> alive = m_LifeToken;
    SetButtonOn(!ButtonOn);
    // The button may have been destroyed during SetButtonOn; the local weak pointer can still
    // tell, whereas reading a member would touch freed memory.
    if (alive.expired()) return;
    if (ButtonCtrl) _isTouchLocked = false;
    Report(Input::ButtonComponentState::ButtonFire);
}

void UIToggleButton::CancelButton() {
    if (!ButtonCtrl) return;
    // The claims are dropped before the cancel is reported, so observers find the handler no
    // longer holding a touch.
    ButtonCtrl->GetTouchHandler().ClaimedTouches.clear();
    OnButtonCancel();
}

// --- Notifications --------------------------------------------------------------

void UIToggleButton::NotifyObservers(const std::any& args) {
    const std::weak_ptr<const int> alive = m_LifeToken;
    BaseTouchable::NotifyObservers(args);
    // An observer may have destroyed the button, or OnDestroy may have released the control. The
    // token is tested first because reading ButtonCtrl needs a live object.
    if (alive.expired() || !ButtonCtrl) return;
    // Each reported state lasts for the notification only, so after a fire the button reads as
    // idle again.
    ButtonCtrl->CurrentButtonState = Input::ButtonComponentState::ButtonIdle;
}

// --- Fields ---------------------------------------------------------------------

void UIToggleButton::DescribeFields(Engine::FieldTable<UIToggleButton>& f) {
    // Initialized, AnimatedSprite and the touch control are not listed, since Initialize sets them
    // up at run time.
    f.Field("UIButtonID", &UIToggleButton::UIButtonID);
    f.Field("ButtonFireSFX", &UIToggleButton::ButtonFireSFX);
    f.Field("ButtonIsDownSFX", &UIToggleButton::ButtonIsDownSFX);
    f.Field("ButtonOnAnimationId", &UIToggleButton::ButtonOnAnimationId);
    f.Field("ButtonOffAnimationId", &UIToggleButton::ButtonOffAnimationId);
    f.Field("ButtonOnSpriteName", &UIToggleButton::ButtonOnSpriteName);
    f.Field("ButtonOffSpriteName", &UIToggleButton::ButtonOffSpriteName);
    f.Field("TouchPriority", &UIToggleButton::TouchPriority);
    f.Field("SwallowsTouches", &UIToggleButton::SwallowsTouches);
    f.Field("UseMultiTouches", &UIToggleButton::UseMultiTouches);
    f.Field("ButtonOn", &UIToggleButton::ButtonOn);
    f.Field("IconSprite", &UIToggleButton::IconSprite);
    f.Field("ButtonOnIconSpriteName", &UIToggleButton::ButtonOnIconSpriteName);
    f.Field("ButtonOffIconSpriteName", &UIToggleButton::ButtonOffIconSpriteName);
    f.Field("UseButtonPressState", &UIToggleButton::UseButtonPressState);
    f.Field("SwitchIconOnButtonPress", &UIToggleButton::SwitchIconOnButtonPress);
    f.Field("Sprite", &UIToggleButton::Sprite);
}

}  // namespace Tamsel::UI
