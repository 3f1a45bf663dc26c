// A touch pad: finger drags over a 2D collider turn into one value, by
// default kept between 0 and 1, like a slider without a knob. A drag across
// the pad's whole world size on a counted axis changes the value by the
// sensitivity; the value persists between touches. Its owner calls
// Initialize (or the scene asks for it at start).
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Vector2.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "framework/flow_ui/widgets/RepositiontoResizeCamAxis.h"

namespace Engine {
class Collider2D;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Racing {

class TouchPad : public Engine::Behaviour, public Input::ITouchable {
public:
    TouchPad();
    ~TouchPad() override;

    float CurrentValue() const { return m_CurrentValue; }
    Engine::Vector2 ColliderSize() const { return m_ColliderSize; }
    Engine::GameObject* Owner() const { return gameObject(); }

    /// Registers its touch component, takes the collider's world size and
    /// sets the value to the start value.
    void Initialize();

    /// Claims every touch.
    bool OnTouchBegan(const Input::TouchEvent& touchEvent) override;
    /// Adds the finger's step over the pad's size, per counted axis.
    void OnTouchMoved(const Input::TouchEvent& touchEvent) override;
    void OnTouchEnded(const Input::TouchEvent& touchEvent) override;

    static void DescribeFields(Engine::FieldTable<TouchPad>& f);

protected:
    void Start() override;
    void OnDestroy() override;

    Input::TouchPriority m_TouchPriority = Input::TouchPriority::Interface6;  // priority of its touch component
    bool m_SwallowTouches = false;  // its touch component swallows the touches it claims
    float m_Sensitivity = 1.0f;     // value change for a drag across the whole pad
    bool m_Clamp = true;            // the value stays within 0..1
    UI::RepositiontoResizeCamAxis m_Axis = UI::RepositiontoResizeCamAxis::XAndY;  // which finger motion counts
    Engine::Ref<Engine::Collider2D> m_Collider;                                   // the pad's area
    float m_StartValue = 0.0f;                                                    // value after Initialize
    bool m_InitializeOnStart = false;                                 // a scene without an owner that sets it up
    std::unique_ptr<Input::TouchableComponent> m_TouchableComponent;  // made by Initialize
    float m_CurrentValue = 0.0f;                                      // the value
    Engine::Vector2 m_ColliderSize;  // the collider's world size in x and y, taken by Initialize
};

}  // namespace Tamsel::Racing
