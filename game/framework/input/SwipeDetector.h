// A scene component that turns the fingers touching its collider into swipe
// events: a begin, a per-frame move in fractions of the screen, and an end
// carrying the smoothed release velocity. It is the swipe input of the
// finger steering, the lane changes and the slot-machine reels, which
// subscribe to its events and read IsTouching. It is the delegate of its own
// touch handler, so it hears the raw finger calls.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "framework/core/collections/FixedSizedQueue.h"
#include "framework/flow_ui/input/ITouchHandler.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"
#include "framework/flow_ui/input/TouchableComponent.h"

namespace Tamsel::Racing::VehicleSelection {

class SwipeDetector : public Engine::Behaviour, public Input::ITouchHandler, public Input::ITouchable {
public:
    using TouchEvent = Input::TouchEvent;
    using StepBuffer = Types::FixedSizedQueue<Engine::Vector2>;

    static constexpr int FRAMES_BUFFER_SIZE = 5;  // frames of finger steps judged at release

    Tamsel::Event<const TouchEvent&> SwipeBegan;                   // a finger began
    Tamsel::Event<const TouchEvent&, Engine::Vector2> SwipeMoved;  // a step, in screen fractions
    Tamsel::Event<const TouchEvent&, Engine::Vector2> SwipeEnded;  // the release momentum
    Tamsel::Event<const TouchEvent&> TouchEnded;                   // every end and cancel

    /// An inactive detector refuses new fingers; held ones run to their end.
    void SetIsActive(bool value) { m_IsActive = value; }
    /// The handler holds at least one finger.
    bool IsTouching() const;
    /// Smoothed finger velocity, in screen fractions per second.
    Engine::Vector2 CurrentMomentum() const { return m_CurrentMomentum; }
    /// The swipe so far, in screen fractions.
    Engine::Vector2 DeltaScreenRatio() const { return m_DeltaScreenRatio; }

    bool FingerBegin(const TouchEvent& touchEvent) override;
    void FingerMove(const TouchEvent& touchEvent) override;
    void FingerEnd(const TouchEvent& touchEvent) override;
    void FingerCancel(const TouchEvent& touchEvent) override;
    Engine::GameObject* Owner() const override;

    bool OnTouchBegan(const TouchEvent&) override { return m_IsActive; }
    void OnTouchMoved(const TouchEvent&) override {}
    void OnTouchEnded(const TouchEvent&) override {}

    /// The sum of the buffered samples; empties the buffer. ArgumentNullException for none.
    static Engine::Vector2 GetSwipeDeltaSum(StepBuffer* buffer);

    /// Adds a (0, 0) sample when no step arrived this frame; clears the step flag.
    void OnFrameEnd();

    static void DescribeFields(Engine::FieldTable<SwipeDetector>& f);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CreateTouchable();
    Engine::Routine WatchFrameEnds();
    /// Forgets the swipe so far: ratio, step buffer and smoothing velocity.
    void ResetSwipe();

    bool m_HandleMultipleTouch = false;                                // accept a finger while others are down
    bool m_SwallowsTouches = false;                                    // swallow the claimed fingers
    Input::TouchPriority m_Priority = Input::TouchPriority::Critical;  // registration priority
    Engine::Vector2 m_SwipeThreshold{1.0f, 1.0f};                      // per axis, pixels per frame
    StepBuffer m_DeltaScreenRatioBuffer{FRAMES_BUFFER_SIZE};           // finger steps of the last frames, pixels
    Engine::Vector2 m_CurrentMomentum;                                 // smoothed velocity, fractions per second
    Engine::Vector2 m_MomentumSmoothingVelocity;                       // the smoothing's own velocity
    Engine::Vector2 m_DeltaScreenRatio;                                // the swipe so far, fractions
    bool m_DidTouchMove = false;                                       // a step arrived this frame
    bool m_IsActive = true;                                            // refuses new fingers when false
    std::unique_ptr<Input::TouchableComponent> m_Touchable;            // its touch registration
    Input::TouchHandler* m_TouchHandler = nullptr;                     // the touchable's handler
};

}  // namespace Tamsel::Racing::VehicleSelection
