// An extra touch area of a grid object: touches on it go to the object's own
// touchable, managed by the object's touch handler. A touch is claimed only
// while the area handles touches.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"

namespace Tamsel::Input {
class TouchableComponent;
}

namespace Tamsel::Racing {

class AuxiliaryTouchable : public Engine::Behaviour, public Input::ITouchable {
public:
    AuxiliaryTouchable();
    ~AuxiliaryTouchable() override;

    bool IsEnabled() const { return m_IsHandlingTouches; }
    void SetIsEnabled(bool value) { SetIsHandlingTouches(value); }

    /// Remembers the main touchable and makes the swallowing, multi-touch
    /// touch component of high priority (none: nothing happens).
    void Initialize(Input::ITouchable* mainTouchable);
    /// Registers the touch component while handling, unregisters it otherwise.
    void SetIsHandlingTouches(bool value);
    void Cleanup();

    bool OnTouchBegan(const Input::TouchEvent& touchEvent) override;
    void OnTouchMoved(const Input::TouchEvent& touchEvent) override;
    void OnTouchEnded(const Input::TouchEvent& touchEvent) override;

    Input::TouchableComponent* TouchComponent() const { return m_TouchComponent.get(); }

    static void DescribeFields(Engine::FieldTable<AuxiliaryTouchable>& fields);

private:
    Input::ITouchable* m_MainTouchable = nullptr;
    std::unique_ptr<Input::TouchableComponent> m_TouchComponent;
    bool m_IsHandlingTouches = false;
};

}  // namespace Tamsel::Racing
