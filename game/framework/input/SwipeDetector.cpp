/*
 * Collects finger steps into one running swipe and reports it through events. FingerBegin clears
 * the state, FingerMove adds to the distance, the smoothed velocity and the step buffer, and
 * FingerEnd or FingerCancel closes the swipe. Beside that, a coroutine calls OnFrameEnd to record
 * frames without a step, so a finger that rests before release lowers the final average. The state
 * belongs to the detector, not to a single finger.
 */
#include "game/framework/input/SwipeDetector.h"

#include <cmath>
#include <limits>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "engine/render/Screen.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Racing::VehicleSelection {

namespace {

// Zero within the engine's float tolerance.
bool IsZero(float value) {
    // The relative term is smaller than any nonzero value itself, so the fixed floor of about
    // 9.4e-38 decides: a step of 0.0001 is not zero.
    return std::fabs(value) < std::fmax(1e-6f * std::fabs(value), std::numeric_limits<float>::min() * 8.0f);
}

bool IsZero(Engine::Vector2 v) { return IsZero(v.x) && IsZero(v.y); }

// 108 pixels on a screen 1080 wide give 0.1. A screen side of 0 yields 0 instead of a division by
// zero.
Engine::Vector2 ToScreenFraction(Engine::Vector2 pixels) {
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    return {w > 0 ? pixels.x / w : 0.0f, h > 0 ? pixels.y / h : 0.0f};
}

}  // namespace

void SwipeDetector::CreateTouchable() {
    // Awake and OnEnable both call this; the first call creates the touchable and later ones keep
    // it.
    if (m_Touchable) return;
    m_Touchable = std::make_unique<Input::TouchableComponent>(this, true);
    m_TouchHandler = &m_Touchable->GetTouchHandler();
    m_TouchHandler->SwallowsTouches = m_SwallowsTouches;
    m_TouchHandler->HandleMultipleTouch = m_HandleMultipleTouch;
    m_TouchHandler->Delegate = this;
}

void SwipeDetector::Awake() { CreateTouchable(); }

void SwipeDetector::OnEnable() {
    CreateTouchable();
    // Serialised fields may have been set after creation.
    m_TouchHandler->SwallowsTouches = m_SwallowsTouches;
    m_TouchHandler->HandleMultipleTouch = m_HandleMultipleTouch;
    // OnDisable clears the delegate, so it has to be set again on each enable.
    m_TouchHandler->Delegate = this;
    m_Touchable->RegisterTouchComponent(m_Priority);
    // Stopping first leaves a single watcher; two would add two zero samples for one still frame.
    StopAllCoroutines();
    StartCoroutine(WatchFrameEnds());
}

void SwipeDetector::OnDisable() {
    StopAllCoroutines();
    if (!m_Touchable) return;
    // Cancelled while this object is still the delegate, so that the open swipe can be closed
    // through FingerCancel.
    m_TouchHandler->CancelAllTouches();
    m_Touchable->UnregisterTouchComponent();
    m_TouchHandler->Delegate = nullptr;
}

void SwipeDetector::OnDestroy() {
    SwipeBegan.Clear();
    SwipeMoved.Clear();
    SwipeEnded.Clear();
    TouchEnded.Clear();
    if (m_Touchable) m_Touchable->UnregisterTouchComponent();
    // The handler belongs to the touchable, so the pointer is cleared before its owner goes;
    // IsTouching then answers false.
    m_TouchHandler = nullptr;
    m_Touchable.reset();
}

Engine::Routine SwipeDetector::WatchFrameEnds() {
    while (true) {
        co_await Engine::WaitForEndOfFrame{};
        OnFrameEnd();
        // Moves on to the next frame before waiting for a frame end again, which keeps it to one
        // sample per frame.
        co_await Engine::NextFrame{};
    }
}

void SwipeDetector::OnFrameEnd() {
    // A step of 10 pixels followed by four still frames averages 2 pixels, not 10.
    if (!m_DidTouchMove) m_DeltaScreenRatioBuffer.Enqueue(Engine::Vector2{});
    m_DidTouchMove = false;
}

bool SwipeDetector::IsTouching() const { return m_TouchHandler != nullptr && !m_TouchHandler->ClaimedTouches.empty(); }

Engine::GameObject* SwipeDetector::Owner() const { return gameObject(); }

void SwipeDetector::ResetSwipe() {
    m_DeltaScreenRatio = Engine::Vector2{};
    m_DeltaScreenRatioBuffer.Clear();
    m_MomentumSmoothingVelocity = Engine::Vector2{};
}

bool SwipeDetector::FingerBegin(const TouchEvent& touchEvent) {
    if (!m_IsActive) return false;
    // A swipe cut short must not leak into this touch.
    ResetSwipe();
    // ResetSwipe leaves the momentum alone, so it stays readable after a release until a new
    // finger clears it here.
    m_CurrentMomentum = Engine::Vector2{};
    SwipeBegan.Invoke(touchEvent);
    return true;
}

void SwipeDetector::FingerMove(const TouchEvent& touchEvent) {
    const Engine::Vector2 step = touchEvent.DeltaPosition;
    const Engine::Vector2 fraction = ToScreenFraction(step);
    m_DeltaScreenRatio += fraction;
    const float dt = touchEvent.DeltaTime;
    // A zero time step would make the velocity infinite. With 0.01 of the screen in 0.02 seconds
    // the smoothing aims at 0.5 per second.
    if (dt > 0.0f) {
        m_CurrentMomentum = Engine::Vector2::SmoothDamp(m_CurrentMomentum, fraction / dt, m_MomentumSmoothingVelocity,
                                                        dt * 0.5f, std::numeric_limits<float>::infinity(), dt);
    }
    // Buffered in pixels, not fractions, because FingerEnd compares the average with a threshold
    // in pixels.
    m_DeltaScreenRatioBuffer.Enqueue(step);
    m_DidTouchMove = true;
    if (!IsZero(fraction)) SwipeMoved.Invoke(touchEvent, fraction);
}

void SwipeDetector::FingerEnd(const TouchEvent& touchEvent) {
    // Read before GetSwipeDeltaSum, which empties the buffer. Steps of 4, 4, 0, 0 and 2 average 2,
    // which passes a threshold of 1 and adds one more such step to the swipe; the threshold does
    // not decide whether SwipeEnded fires.
    const int count = m_DeltaScreenRatioBuffer.Count();
    if (count > 0) {
        const Engine::Vector2 average = GetSwipeDeltaSum(&m_DeltaScreenRatioBuffer) / static_cast<float>(count);
        const Engine::Vector2 fraction = ToScreenFraction(average);
        if (std::fabs(average.x) > m_SwipeThreshold.x) m_DeltaScreenRatio.x += fraction.x;
        if (std::fabs(average.y) > m_SwipeThreshold.y) m_DeltaScreenRatio.y += fraction.y;
    }
    if (!IsZero(m_DeltaScreenRatio)) SwipeEnded.Invoke(touchEvent, m_CurrentMomentum);
    TouchEnded.Invoke(touchEvent);
    // Cleared after the events, so listeners can still read DeltaScreenRatio.
    m_DeltaScreenRatio = Engine::Vector2{};
}

void SwipeDetector::FingerCancel(const TouchEvent& touchEvent) {
    // The flag is set only if a step arrived since the last frame end, so cancelling a resting
    // finger raises TouchEnded alone.
    if (m_DidTouchMove) {
        SwipeEnded.Invoke(touchEvent, m_CurrentMomentum);
        m_DidTouchMove = false;
    }
    TouchEnded.Invoke(touchEvent);
    ResetSwipe();
}

Engine::Vector2 SwipeDetector::GetSwipeDeltaSum(StepBuffer* buffer) {
    if (buffer == nullptr) throw ArgumentNullException("buffer");
    Engine::Vector2 sum;
    for (const Engine::Vector2& sample : *buffer) sum += sample;
    buffer->Clear();
    return sum;
}

void SwipeDetector::DescribeFields(Engine::FieldTable<SwipeDetector>& f) {
    f.Field("m_HandleMultipleTouch", &SwipeDetector::m_HandleMultipleTouch);
    f.Field("m_SwallowsTouches", &SwipeDetector::m_SwallowsTouches);
    f.Field("m_Priority", &SwipeDetector::m_Priority);
    f.Field("m_SwipeThreshold", &SwipeDetector::m_SwipeThreshold);
}

}  // namespace Tamsel::Racing::VehicleSelection
