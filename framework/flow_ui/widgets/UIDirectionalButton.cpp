/*
 * Turns one touch into presses of two buttons. Start registers a touch handler; began and moved
 * touches pass through MoveTo, which turns the screen point into a world point, to
 * UpdateDirection, which picks a half of the collider. The buttons are called only when that half
 * differs from m_CurrentDirection, and SetDirection then stores it and tells the observers.
 * OnTouchEnded cancels the held button and goes back to None.
 */
#include "framework/flow_ui/widgets/UIDirectionalButton.h"

#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/cameras/CameraManager.h"

namespace Tamsel::UI {

namespace {
constexpr std::string_view kDirectionalButtonLogTag = "UIDirectionalButton";
}

UIDirectionalButton::UIDirectionalButton() = default;
UIDirectionalButton::~UIDirectionalButton() = default;

// --- Life cycle -------------------------------------------------------------

void UIDirectionalButton::Start() {
    _touchableComponent = std::make_unique<Input::TouchableComponent>(this, true);
    _touchableComponent->RegisterTouchComponent(TouchPriority);
    Input::TouchHandler& handler = _touchableComponent->GetTouchHandler();
    // The handler gets copies here, once, so changing either flag after Start does not reach it.
    handler.SwallowsTouches = SwallowsTouches;
    handler.HandleMultipleTouch = UseMultiTouches;
    // A missing button is only logged. UpdateDirection and OnTouchEnded test each button for null,
    // so the other half still works.
    if (ButtonLeft.get() == nullptr || ButtonRight.get() == nullptr)
        Debugging::Detamsel::LogErrorFormat(kDirectionalButtonLogTag, this,
                                            "[UIDirectionalButton] {0} needs both of its buttons.",
                                            gameObject()->name());
}

void UIDirectionalButton::OnDestroy() {
    BaseTouchable::OnDestroy();
    // The component is null when Start never ran. Unregistering has to come before the reset that
    // deletes it.
    if (_touchableComponent) _touchableComponent->UnregisterTouchComponent();
    _touchableComponent.reset();
}

// --- Direction --------------------------------------------------------------------

void UIDirectionalButton::UpdateDirection(Engine::Vector3 fingerWorldPosition) {
    UIButtonDirection direction = UIButtonDirection::None;
    // Without a collider the direction stays None, which cancels a button that was held.
    if (const auto* collider = GetComponent<Engine::Collider>()) {
        const Engine::Bounds bounds = collider->bounds();
        // The centre's z replaces the finger's, so only x and y decide. The x test is strict: with
        // the centre at x 2, a finger at 1.9 is Left and one at exactly 2 is Right.
        if (bounds.Contains({fingerWorldPosition.x, fingerWorldPosition.y, bounds.center.z}))
            direction = fingerWorldPosition.x < bounds.center.x ? UIButtonDirection::Left : UIButtonDirection::Right;
    }
    Engine::Debug::Log("Dir: " + std::string(Engine::EnumToString(direction)));
    // Moves inside the same half stop here, so a button gets one OnButtonDown per entry rather
    // than one per move.
    if (direction == m_CurrentDirection) return;
    UIButton* left = ButtonLeft.get();
    UIButton* right = ButtonRight.get();
    switch (direction) {
        case UIButtonDirection::Left:
            if (left) left->OnButtonDown();
            if (right) right->OnButtonCancel();
            break;
        case UIButtonDirection::Right:
            if (left) left->OnButtonCancel();
            if (right) right->OnButtonDown();
            break;
        case UIButtonDirection::None:
            if (left) left->OnButtonCancel();
            if (right) right->OnButtonCancel();
            break;
    }
    // Stored after the button calls, so during them CurrentDirection() still gives the former
    // half.
    SetDirection(direction);
}

void UIDirectionalButton::SetDirection(UIButtonDirection direction) {
    m_CurrentDirection = direction;
    NotifyObservers(direction);
}

// --- Touches ----------------------------------------------------------------------

void UIDirectionalButton::MoveTo(const Input::TouchEvent& touchEvent) {
    const Engine::Camera* camera = Cameras::CameraManager::Instance()->GUICamera();
    // With no GUI camera the touch leaves the direction as it was.
    if (camera == nullptr) return;
    UpdateDirection(camera->ScreenToWorldPoint({touchEvent.Position.x, touchEvent.Position.y, 0.0f}));
}

bool UIDirectionalButton::OnTouchBegan(const Input::TouchEvent& touchEvent) {
    MoveTo(touchEvent);
    return true;
}

void UIDirectionalButton::OnTouchMoved(const Input::TouchEvent& touchEvent) { MoveTo(touchEvent); }

void UIDirectionalButton::OnTouchEnded(const Input::TouchEvent&) {
    if (m_CurrentDirection == UIButtonDirection::Right) {
        if (UIButton* right = ButtonRight.get()) right->OnButtonCancel();
    } else if (m_CurrentDirection == UIButtonDirection::Left) {
        if (UIButton* left = ButtonLeft.get()) left->OnButtonCancel();
    }
    // Runs even when the direction is already None, so a finger that slid out and then lifts
    // reports None a second time.
    SetDirection(UIButtonDirection::None);
}

// --- Fields ---------------------------------------------------------------------

void UIDirectionalButton::DescribeFields(Engine::FieldTable<UIDirectionalButton>& f) {
    f.Field("TouchPriority", &UIDirectionalButton::TouchPriority);
    f.Field("SwallowsTouches", &UIDirectionalButton::SwallowsTouches);
    f.Field("UseMultiTouches", &UIDirectionalButton::UseMultiTouches);
    f.Field("ButtonLeft", &UIDirectionalButton::ButtonLeft);
    f.Field("ButtonRight", &UIDirectionalButton::ButtonRight);
}

}  // namespace Tamsel::UI
