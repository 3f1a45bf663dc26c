/*
 * Moves the camera's anchors and track cart in answer to touches. The handler passes a touch to
 * its context while it is enabled, the context stores it and hands it to the current state, and
 * that state either moves an anchor or cart or asks the context for another state. States share
 * the context's most recent touch, which a newly started state reads to learn which finger brought
 * it about. Initialize has to run before SetEnabled can change the state, and UpdateHandler has to
 * be called regularly, since the track camera's idle wait advances only through it.
 */
#include "game/builder/CameraModes.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "engine/rig/DollyCart.h"
#include "engine/rig/SmoothPath.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "game/framework/math/Vector3Extensions.h"

namespace Tamsel::Racing {

namespace {

// At least 1, because drags are divided by this and a zero size would give an infinite or
// undefined movement.
float ScreenWidth() { return static_cast<float>(std::max(1, Engine::Screen::width())); }
float ScreenHeight() { return static_cast<float>(std::max(1, Engine::Screen::height())); }

}  // namespace

// --- Context

void CameraModeContext::OnTouchBegan(const Input::TouchEvent& touch) {
    // Stored before the dispatch, because the state may switch during the call and the new state's
    // StartState reads this touch. It is stored even when the context is not initialised yet.
    m_MostRecentTouchEvent = touch;
    if (!IsInitialized()) return;
    if (CameraModeState* state = CurrentCameraModeState()) state->OnTouchBegan(touch);
}

void CameraModeContext::OnTouchMoved(const Input::TouchEvent& touch) {
    m_MostRecentTouchEvent = touch;
    if (!IsInitialized()) return;
    if (CameraModeState* state = CurrentCameraModeState()) state->OnTouchMoved(touch);
}

void CameraModeContext::OnTouchEnded(const Input::TouchEvent& touch) {
    m_MostRecentTouchEvent = touch;
    if (!IsInitialized()) return;
    if (CameraModeState* state = CurrentCameraModeState()) state->OnTouchEnded(touch);
}

CameraModeState* CameraModeContext::CurrentCameraModeState() const {
    // Null when there is no current state or it is not a camera mode state; the touch methods then
    // drop the touch.
    return dynamic_cast<CameraModeState*>(CurrentState());
}

void CameraModeContext::LeaveCameraMode() const {
    // An empty id means the owner has no earlier state to go back to, so the camera mode stays.
    if (MachineContext* owner = m_OwnerContext; owner != nullptr && !owner->PreviousStateID().empty())
        owner->TrySetState(owner->PreviousStateID());
}

// The owner context is not listed because it is a plain pointer that code sets through
// SetOwnerContext.
void CameraModeContext::DescribeFields(Engine::FieldTable<CameraModeContext>& fields) {
    fields.Field("m_RotationAnchor", &CameraModeContext::m_RotationAnchor);
    fields.Field("m_TargetAnchor", &CameraModeContext::m_TargetAnchor);
}

void TrackCameraModeContext::DescribeFields(Engine::FieldTable<TrackCameraModeContext>& fields) {
    fields.Field("m_SmoothPath", &TrackCameraModeContext::m_SmoothPath);
    fields.Field("m_DollyCart", &TrackCameraModeContext::m_DollyCart);
}

// --- States

void CameraModeState::Initialize(MachineContext* context) {
    MachineState::Initialize(context);
    SetStateID(eCameraModeStateID::Cast(m_CameraModeStateID).Value());
}

CameraModeContext* CameraModeState::CurrentCameraModeContext() const {
    return dynamic_cast<CameraModeContext*>(Context());
}

void CameraModeState::DescribeFields(Engine::FieldTable<CameraModeState>& fields) {
    fields.Field("m_CameraModeStateID", &CameraModeState::m_CameraModeStateID);
}

void CameraModeIdleState::StartState() {
    CameraModeState::StartState();
    if (const CameraModeContext* context = CurrentCameraModeContext())
        m_InitialTouchEvent = context->MostRecentTouchEvent();
    // Finger 0 counts as the first finger from here on: a new touch with id 0 replaces the stored
    // one, while a new touch with id 1 starts the pinch.
    m_InitialTouchEvent.FingerId = 0;
}

void CameraModeIdleState::StartPinch(const Input::TouchEvent& touch) {
    CameraModeContext* context = CurrentCameraModeContext();
    if (context == nullptr) return;
    // Copied before the switch, so the replay below does not depend on what leaving this state
    // does to the member.
    const Input::TouchEvent initial = m_InitialTouchEvent;
    context->SetState(eCameraModeStateID::PINCH_ZOOM);
    Input::TouchEvent first = initial;
    // The stored touch may come from a move or a lift, so both touches are replayed as fresh
    // landings.
    first.Phase = Engine::TouchPhase::Began;
    Input::TouchEvent second = touch;
    second.Phase = Engine::TouchPhase::Began;
    // By now the pinch state is current and receives both calls. The order matters: it measures
    // between the first two fingers in order of arrival.
    context->OnTouchBegan(first);
    context->OnTouchBegan(second);
}

void CameraModeIdleState::OnTouchBegan(const Input::TouchEvent& touch) {
    // The first finger is kept where it landed, so that a pinch it starts
    // measures from there rather than from the touch before the state began.
    if (touch.FingerId == m_InitialTouchEvent.FingerId)
        m_InitialTouchEvent = touch;
    else
        StartPinch(touch);
}

void CameraModeIdleState::OnTouchMoved(const Input::TouchEvent& touch) {
    // The limit is on the squared length, so a move must exceed about 0.32: a delta of (0.3, 0)
    // gives 0.09 and stays idle, (0.4, 0) gives 0.16 and starts the swipe. This move only causes
    // the switch; the swipe acts from the next one.
    if (touch.DeltaPosition.sqrMagnitude() > 0.1f)
        if (CameraModeContext* context = CurrentCameraModeContext()) context->SetState(eCameraModeStateID::SWIPE);
}

void CameraModeSwipeState::StartState() {
    CameraModeState::StartState();
    // Normally the move that began the swipe, so its id tells the swiping finger from a second
    // one.
    if (const CameraModeContext* context = CurrentCameraModeContext())
        m_InitialTouchEvent = context->MostRecentTouchEvent();
}

void CameraModeSwipeState::OnTouchBegan(const Input::TouchEvent& touch) {
    CameraModeContext* context = CurrentCameraModeContext();
    if (context == nullptr || touch.FingerId == m_InitialTouchEvent.FingerId) return;
    // The same handover as in the idle state: copy first, switch, then replay the first finger
    // before the new one so that the pinch knows both.
    const Input::TouchEvent initial = m_InitialTouchEvent;
    context->SetState(eCameraModeStateID::PINCH_ZOOM);
    Input::TouchEvent first = initial;
    first.Phase = Engine::TouchPhase::Began;
    context->OnTouchBegan(first);
    context->OnTouchBegan(touch);
}

void CameraModeSwipeState::OnTouchEnded(const Input::TouchEvent& /*touch*/) {
    // The finger's id is not checked, so any lift ends the swipe.
    if (CameraModeContext* context = CurrentCameraModeContext()) context->SetState(eCameraModeStateID::IDLE);
}

void CameraModeCarSwipeState::ProcessSwipeInput(const Input::TouchEvent& touch) {
    const CameraModeContext* context = CurrentCameraModeContext();
    Engine::Transform* anchor = context != nullptr ? context->RotationAnchor() : nullptr;
    if (anchor == nullptr) return;
    const Engine::Vector3 euler = anchor->localEulerAngles();
    const float y = euler.y + m_FullMotionHorizontal * touch.DeltaPosition.x / ScreenWidth();
    // With the default 60 degrees per screen height, an angle of 300 and an upward drag of a
    // quarter of the height give 315, the upper limit; a longer drag stays there. The limits must
    // be in the form localEulerAngles reports. The horizontal angle has no limit.
    const float z = std::clamp(euler.z + m_FullMotionVertical * touch.DeltaPosition.y / ScreenHeight(),
                               m_MinTopDownAngle, m_MaxTopDownAngle);
    anchor->setLocalEulerAngles(Engine::Vector3(euler.x, y, z));
}

void CameraModeCarSwipeState::DescribeFields(Engine::FieldTable<CameraModeCarSwipeState>& fields) {
    fields.Field("m_MinTopDownAngle", &CameraModeCarSwipeState::m_MinTopDownAngle);
    fields.Field("m_MaxTopDownAngle", &CameraModeCarSwipeState::m_MaxTopDownAngle);
    fields.Field("m_FullMotionHorizontal", &CameraModeCarSwipeState::m_FullMotionHorizontal);
    fields.Field("m_FullMotionVertical", &CameraModeCarSwipeState::m_FullMotionVertical);
}

// An id joins the list only once while its touch is refreshed each time, so the measured pair
// stays the same as the fingers move. A third finger is recorded but takes part only after one of
// the first two lifts.
void CameraModePinchState::Record(const Input::TouchEvent& touch) {
    if (m_ActiveTouchEventDictionary.find(touch.FingerId) == m_ActiveTouchEventDictionary.end())
        m_FingerIds.push_back(touch.FingerId);
    m_ActiveTouchEventDictionary[touch.FingerId] = touch;
}

void CameraModePinchState::OnTouchMoved(const Input::TouchEvent& touch) {
    Record(touch);
    if (m_FingerIds.size() < 2) return;
    const CameraModeContext* context = CurrentCameraModeContext();
    Engine::Transform* target = context != nullptr ? context->TargetAnchor() : nullptr;
    if (target == nullptr) return;
    // Both lookups find an entry, since the list and the map gain and lose ids together.
    const Input::TouchEvent& a = m_ActiveTouchEventDictionary[m_FingerIds[0]];
    const Input::TouchEvent& b = m_ActiveTouchEventDictionary[m_FingerIds[1]];
    const float now = (a.Position - b.Position).magnitude();
    // The earlier distance comes from taking each finger's last delta off its position, so no
    // previous distance has to be stored.
    const float before = ((a.Position - a.DeltaPosition) - (b.Position - b.DeltaPosition)).magnitude();
    const float d = (now - before) / ScreenHeight();
    const float range = m_MinZoomDistance - m_MaxZoomDistance;
    // Equal limits leave nothing to zoom and would divide by zero below.
    if (range == 0.0f) return;
    Engine::Vector3 local = target->localPosition();
    // The zoom as a fraction, 0 at the farthest and 1 at the nearest. With limits 20 and 40, x at
    // 30 and fingers spreading by a tenth of the screen height, c is 0.5 + 0.1 = 0.6 and x becomes
    // 20 + 0.4 * 20 = 28, which is nearer.
    const float c = 1.0f - (local.x - m_MaxZoomDistance) / range + d;
    if (c <= 0.0f || c >= 1.0f) return;  // a move that would reach an end is ignored
    // Movement in either direction adds up, so small tremors do not zoom at first. Steps of 0.01,
    // 0.005 and 0.01 total 0.025, so the third is the first to be applied, and only with its own
    // 0.01. Once the total is past the threshold, later steps apply directly.
    m_ThresholdPercentage += std::abs(d);
    if (m_ThresholdPercentage <= ZOOM_START_PERCENT_THRESHOLD) return;
    local.x = m_MaxZoomDistance + (1.0f - c) * range;
    target->setLocalPosition(local);
}

void CameraModePinchState::OnTouchEnded(const Input::TouchEvent& touch) {
    if (m_ActiveTouchEventDictionary.erase(touch.FingerId) > 0) std::erase(m_FingerIds, touch.FingerId);
    // With three fingers down, lifting one leaves a pair and the pinch goes on with it.
    if (m_FingerIds.size() < 2)
        if (CameraModeContext* context = CurrentCameraModeContext()) context->SetState(eCameraModeStateID::IDLE);
}

void CameraModePinchState::CancelState() {
    CameraModeState::CancelState();
    m_ActiveTouchEventDictionary.clear();
    m_FingerIds.clear();
    // After a cancel the next pinch has to pass the start threshold again.
    m_ThresholdPercentage = 0.0f;
}

void CameraModePinchState::CleanUp() {
    CameraModeState::CleanUp();
    m_ActiveTouchEventDictionary.clear();
    m_FingerIds.clear();
}

void CameraModePinchState::DescribeFields(Engine::FieldTable<CameraModePinchState>& fields) {
    fields.Field("m_MaxZoomDistance", &CameraModePinchState::m_MaxZoomDistance);
    fields.Field("m_MinZoomDistance", &CameraModePinchState::m_MinZoomDistance);
}

// --- The track camera's states

void TrackCameraModeIdleState::Initialize(MachineContext* context) {
    CameraModeIdleState::Initialize(context);
    m_Timer.SetIsHandlingPauseManager(true);
    // The callback holds this state's pointer; CleanUp clears it so that the timer cannot call
    // back afterwards.
    m_Timer.OnDone = [this] {
        if (CameraModeContext* owner = CurrentCameraModeContext()) owner->SetState(eCameraModeStateID::DOLLY);
    };
}

void TrackCameraModeIdleState::StartState() {
    CameraModeIdleState::StartState();
    CameraModeContext* context = CurrentCameraModeContext();
    if (context != nullptr && context->PreviousStateID() == eCameraModeStateID::INACTIVE.Value()) {
        context->SetState(eCameraModeStateID::DOLLY);
        // The state has already been left for the dolly, so the wait must not be started.
        return;
    }
    m_Timer.Start();
}

void TrackCameraModeIdleState::UpdateState(float deltaTime) {
    CameraModeIdleState::UpdateState(deltaTime);
    m_Timer.UpdateTimer(deltaTime);
}

void TrackCameraModeIdleState::OnTouchEnded(const Input::TouchEvent& touch) {
    // A drag has switched to the swipe before the finger lifts, and the swipe's own end returns to
    // idle. A lift of finger 0 that arrives here is therefore a tap.
    if (touch.FingerId != 0 || !IsStateActive()) return;
    if (const CameraModeContext* context = CurrentCameraModeContext()) context->LeaveCameraMode();
}

void TrackCameraModeIdleState::EndState() {
    // Stopped on leaving, here and in CancelState, so that a wait begun in idle does not start the
    // dolly in the middle of another gesture.
    m_Timer.Stop();
    CameraModeIdleState::EndState();
}

void TrackCameraModeIdleState::CancelState() {
    m_Timer.Stop();
    CameraModeIdleState::CancelState();
}

void TrackCameraModeIdleState::CleanUp() {
    m_Timer.OnDone = nullptr;
    CameraModeIdleState::CleanUp();
}

// Being an idle state as well, the dolly gives way to a drag or a second finger through the
// inherited touch methods.
void TrackCameraModeDollyState::StartState() {
    CameraModeIdleState::StartState();
    const auto* context = dynamic_cast<const TrackCameraModeContext*>(CurrentCameraModeContext());
    if (Engine::Rig::DollyCart* cart = context != nullptr ? context->DollyCart() : nullptr) cart->m_Speed = m_IdleSpeed;
}

void TrackCameraModeDollyState::OnTouchEnded(const Input::TouchEvent& /*touch*/) {
    if (!IsStateActive()) return;
    if (const CameraModeContext* context = CurrentCameraModeContext()) context->LeaveCameraMode();
}

// The speed is kept on the cart, not in this state, so both ways out must reset it or the cart
// would keep its speed during a swipe or while the camera is off.
void TrackCameraModeDollyState::StopCart() const {
    const auto* context = dynamic_cast<const TrackCameraModeContext*>(CurrentCameraModeContext());
    if (Engine::Rig::DollyCart* cart = context != nullptr ? context->DollyCart() : nullptr) cart->m_Speed = 0.0f;
}

void TrackCameraModeDollyState::EndState() {
    StopCart();
    CameraModeIdleState::EndState();
}

void TrackCameraModeDollyState::CancelState() {
    StopCart();
    CameraModeIdleState::CancelState();
}

void TrackCameraModeDollyState::DescribeFields(Engine::FieldTable<TrackCameraModeDollyState>& fields) {
    fields.Field("m_IdleSpeed", &TrackCameraModeDollyState::m_IdleSpeed);
}

void TrackCameraModeSwipeState::ProcessSwipeInput(const Input::TouchEvent& touch) {
    const auto* context = dynamic_cast<const TrackCameraModeContext*>(CurrentCameraModeContext());
    if (context == nullptr) return;
    if (Engine::Rig::DollyCart* cart = context->DollyCart()) {
        const Engine::Rig::SmoothPath* path = context->SmoothPath();
        const float length = path != nullptr ? path->PathLength() : 0.0f;
        // On a path 800 long, a drag over a quarter of the screen width moves the cart by 0.25 *
        // 800 * 0.5 = 100. Without a path the length is 0 and the cart stays put.
        cart->m_Position += touch.DeltaPosition.x / ScreenWidth() * length * WIDTH_MOTION_MULTIPLIER;
    }
    Engine::Transform* anchor = context->RotationAnchor();
    // When both ends are the same point there is no line to place the anchor on.
    if (anchor == nullptr || m_MinTopDownAngle == m_MaxTopDownAngle) return;
    const float t = Vector3Extensions::InverseLerp(m_MaxTopDownAngle, m_MinTopDownAngle, anchor->localPosition());
    // The fraction runs from 0 at the max end to 1 at the min end. From 0.5, a delta of a tenth of
    // the screen height gives 0.5 + 2 * 0.1 = 0.7, so half a screen height covers the whole range.
    // Unlike the pinch, a move past an end is held at that end.
    const float moved = Engine::Mathf::Clamp01(t + HEIGHT_MOTION_MULTIPLIER * touch.DeltaPosition.y / ScreenHeight());
    anchor->setLocalPosition(m_MaxTopDownAngle + (m_MinTopDownAngle - m_MaxTopDownAngle) * moved);
}

void TrackCameraModeSwipeState::DescribeFields(Engine::FieldTable<TrackCameraModeSwipeState>& fields) {
    fields.Field("m_MinTopDownAngle", &TrackCameraModeSwipeState::m_MinTopDownAngle);
    fields.Field("m_MaxTopDownAngle", &TrackCameraModeSwipeState::m_MaxTopDownAngle);
}

// --- Touch handler

CameraModeTouchHandler::CameraModeTouchHandler() = default;
// Defined here because the header only declares TouchableComponent, and destroying the unique_ptr
// needs the full type.
CameraModeTouchHandler::~CameraModeTouchHandler() = default;

void CameraModeTouchHandler::Initialize() {
    if (CameraModeContext* context = m_CameraModeContext.get()) context->Initialize();
    // RegisterTouchComponent replaces an existing component, so this test is what lets a repeated
    // Initialize keep the one already registered.
    if (!m_TouchComponent) RegisterTouchComponent();
    if (Engine::BoxCollider* area = m_BoxCollider.get()) area->setEnabled(false);
}

void CameraModeTouchHandler::RegisterTouchComponent() {
    // Drops an earlier registration first, so that this handler holds one at most.
    UnregisterTouchComponent();
    m_TouchComponent = std::make_unique<Input::TouchableComponent>(this, true);
    // The pinch needs the second finger's touches as well.
    m_TouchComponent->GetTouchHandler().HandleMultipleTouch = true;
    m_TouchComponent->GetTouchHandler().SetPriority(Input::TouchPriority::High);
    m_TouchComponent->RegisterTouchComponent();
}

void CameraModeTouchHandler::UnregisterTouchComponent() {
    if (!m_TouchComponent) return;
    // Unregistered while the component still exists; the reset then makes a second call do
    // nothing.
    m_TouchComponent->UnregisterTouchComponent();
    m_TouchComponent.reset();
}

// The state changes only on an initialised context, but the touch area and the flag follow in any
// case. Going from INACTIVE to IDLE is also what makes the track camera start its dolly at once.
void CameraModeTouchHandler::SetEnabled(bool enabled) {
    if (CameraModeContext* context = m_CameraModeContext.get(); context != nullptr && context->IsInitialized())
        context->SetState(enabled ? eCameraModeStateID::IDLE : eCameraModeStateID::INACTIVE);
    if (Engine::BoxCollider* area = m_BoxCollider.get()) area->setEnabled(enabled);
    m_IsEnabled = enabled;
}

void CameraModeTouchHandler::UpdateHandler(float deltaTime) {
    if (CameraModeContext* context = m_CameraModeContext.get()) context->UpdateContext(deltaTime);
}

void CameraModeTouchHandler::CleanUp() {
    if (CameraModeContext* context = m_CameraModeContext.get()) context->Cleanup();
    UnregisterTouchComponent();
    m_IsEnabled = false;
}

bool CameraModeTouchHandler::OnTouchBegan(const Input::TouchEvent& touchEvent) {
    if (!m_IsEnabled) return false;
    if (CameraModeContext* context = m_CameraModeContext.get()) context->OnTouchBegan(touchEvent);
    // The touch is claimed whatever the current state did with it, even when no context is set.
    return true;
}

void CameraModeTouchHandler::OnTouchEnded(const Input::TouchEvent& touchEvent) {
    if (!m_IsEnabled) return;
    if (CameraModeContext* context = m_CameraModeContext.get()) context->OnTouchEnded(touchEvent);
}

void CameraModeTouchHandler::OnTouchMoved(const Input::TouchEvent& touchEvent) {
    if (!m_IsEnabled) return;
    if (CameraModeContext* context = m_CameraModeContext.get()) context->OnTouchMoved(touchEvent);
}

void CameraModeTouchHandler::DescribeFields(Engine::FieldTable<CameraModeTouchHandler>& fields) {
    fields.Field("m_CameraModeContext", &CameraModeTouchHandler::m_CameraModeContext);
    fields.Field("m_BoxCollider", &CameraModeTouchHandler::m_BoxCollider);
}

}  // namespace Tamsel::Racing
