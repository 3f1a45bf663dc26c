// One touch area split into a left and a right half that drives two
// buttons: the finger on the left half holds ButtonLeft down, on the right
// half ButtonRight, and moving between the halves cancels the one it left.
// Observers hear the new UIButtonDirection at every change and None when
// the finger leaves the area or lifts.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/input/BaseTouchable.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "framework/flow_ui/widgets/UIButtonDirection.h"

namespace Engine {
template <typename T>
class FieldTable;
}

namespace Tamsel::UI {

class UIButton;

class UIDirectionalButton : public Input::BaseTouchable, public Input::ITouchable {
public:
    UIDirectionalButton();
    ~UIDirectionalButton() override;

    Input::TouchPriority TouchPriority = Input::TouchPriority::Critical;  // priority of its handler
    bool SwallowsTouches = true;                                          // copied to the handler
    bool UseMultiTouches = true;                                          // copied to the handler's HandleMultipleTouch
    Engine::Ref<UIButton> ButtonLeft;                                     // held while the finger is on the left half
    Engine::Ref<UIButton> ButtonRight;                                    // held while the finger is on the right half

    UIButtonDirection CurrentDirection() const { return m_CurrentDirection; }

    bool OnTouchBegan(const Input::TouchEvent& touchEvent) override;
    void OnTouchMoved(const Input::TouchEvent& touchEvent) override;
    /// Ends and cancels: the held button is cancelled and None reported.
    void OnTouchEnded(const Input::TouchEvent& touchEvent) override;

    /// Left or right of the collider's centre while the finger is inside its
    /// bounds, else None; presses and cancels the buttons on a change.
    void UpdateDirection(Engine::Vector3 fingerWorldPosition);

    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<UIDirectionalButton>& f);

private:
    void MoveTo(const Input::TouchEvent& touchEvent);
    void SetDirection(UIButtonDirection direction);

    std::unique_ptr<Input::TouchableComponent> _touchableComponent;  // made when it starts
    UIButtonDirection m_CurrentDirection = UIButtonDirection::None;  // the half the finger is on
};

}  // namespace Tamsel::UI
