// A world-space slider: a value between MinValue and MaxValue kept as a
// ratio, which follows a finger along the slider's local x (or y) axis
// between two bound nodes and places the knob there; observers hear the new
// value (a float) after every change. Two optional buttons step the ratio
// down and up by ValueVelocity times the frame time on every down response
// (the press and each move of the holding finger over the button).
//
// The track runs from the minimum bound towards the maximum one along the
// axis, whichever side that lies on; a slider whose value range or whose
// bounds have no length keeps ratio 0.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "framework/core/patterns/observer/SubjectObserver.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "framework/flow_ui/input/TouchableComponent.h"

namespace Engine {
template <typename T>
class FieldTable;
}

namespace Tamsel::UI {

class UIButton;

class UISlider : public Patterns::Observer::SubjectObserver, public Input::ITouchable {
public:
    UISlider();
    ~UISlider() override;

    Engine::Ref<UIButton> MinButton;          // steps the value down
    Engine::Ref<Engine::Transform> MinBound;  // node at the minimum end
    float MinValue = 0.0f;                    // value at ratio 0
    Engine::Ref<UIButton> MaxButton;          // steps the value up
    Engine::Ref<Engine::Transform> MaxBound;  // node at the maximum end
    float MaxValue = 1.0f;                    // value at ratio 1
    float ValueVelocity = 0.4f;               // ratio change per second of frame time for a button step
    Engine::Ref<Engine::Transform> Slider;    // the knob
    Input::TouchPriority TouchPriority = Input::TouchPriority::Interface6;  // priority of its handler
    bool SwallowsTouches = true;                                            // copied to the handler
    Engine::Ref<Engine::Camera> Camera;  // converts finger positions; the GUI camera when unset
    float InitialRatio = 0.5f;           // ratio set when created
    bool IsHorizontal = true;            // along the local x axis, else the local y axis
    bool UseMultiTouches = true;         // copied to the handler's HandleMultipleTouch
    std::unique_ptr<Input::TouchableComponent> TouchableComponent;  // made when created
    Engine::Vector3 MinLocalPosition;                               // the minimum bound in the slider's space
    Engine::Vector3 MaxLocalPosition;                               // the maximum bound in the slider's space
    /// Signed length of the track along its axis: maximum minus minimum bound.
    float DistanceBetweenMinMax = 0.0f;

    float Ratio() const { return _ratio; }
    float CurrentValue() const { return _currentValue; }
    /// The ratio of the value in the range; 0 for a range of no length.
    void SetCurrentValue(float value);

    /// Clamps the ratio into [0, 1], sets the value, places the knob and
    /// tells the observers the value.
    virtual void SetRatio(float ratio);

    bool OnTouchBegan(const Input::TouchEvent& touchEvent) override;
    void OnTouchMoved(const Input::TouchEvent& touchEvent) override;
    /// Also heard on a cancel; nothing happens.
    void OnTouchEnded(const Input::TouchEvent& touchEvent) override;

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<UISlider>& f);

protected:
    /// The ratio of where the finger is along the track.
    virtual void UpdateRatio(const Input::TouchEvent& touchEvent);

private:
    float _ratio = 0.5f;
    float _currentValue = 0.5f;
};

}  // namespace Tamsel::UI
